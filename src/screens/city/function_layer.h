#pragma once

#include <optional>
#include <vector>

#include "engine/base/array.h"
#include "engine/base/dictionary.h"
#include "net/request_types.h"
#include "screens/common/kit/screen.h"

namespace tolvar {

class HeroState;
class PlayerState;

/// The city's door to every feature: a button either asks the city to act, or loads a screen's data and opens it.
class FunctionLayer : public Screen {
 public:
  static FunctionLayer* create() { return engine::makeWithInit<FunctionLayer>(); }
  bool init();

 private:
  struct Button {
    const char* entry;
    /// The feature whose level opens it; none for a button that is always open.
    std::optional<int> function;
    /// The only steps at which it works while the tutorial runs.
    std::vector<int> tutorialSteps;
    /// What it posts to the city, or else what it loads.
    int cityCode = 0;
    void (FunctionLayer::*load)() = nullptr;
  };
  using Held = engine::Retained<engine::Dictionary>;

  static const std::vector<Button>& buttons();
  static int openLevelOf(const Button& button);
  void addButton(const Layout& layout, engine::Menu* menu, const Button& button);
  void press(const Button& button, engine::MenuItem* item);
  void menuCloseCallback(engine::Object* sender);
  /// The end of the closing.
  void moveDoneFunction(engine::Node* panel);
  void menuShopCallback(engine::Object* sender);
  void menu91PlatformCallback(engine::Object* sender);
  void menu18183BBSCallback(engine::Object* sender);
  void menuUserFeedbackCallback(engine::Object* sender);
  /// Opens the platform binding over the running scene; no button of the panel leads to it.
  void menuMutiInviteCallback(engine::Object* sender);

  void loadHeroes();
  void loadCampaign();
  void loadArena();
  void loadBag();
  void loadMap();
  void loadAchievements();
  void loadConquest();
  void logInForSettings();
  void loadBindings();
  void postServiceReply(int result, int code);
  /// The callback of a request whose reply counts as arrived whatever its result: the request layer's cache stands in
  /// for a failed one.
  template <class... Args>
  auto arrivingWhateverResult(void (FunctionLayer::*callback)(int, Args...)) {
    return replies_.partWhateverResult(
        [this, callback](auto&&... data) { (this->*callback)(result::kGameOk, data...); });
  }

  // Each keeps what its reply brings, on the request's worker; the join of the button's requests posts its code.
  void loadInfoPlayerHeroList(int result, engine::Dictionary* heroes);
  void loadInfoPlayerSoldierList(int result, SoldierCounts* counts);
  void loadInfoPlayerCallback(int result, PlayerState* player);
  void loadInfoPlayerPhalanxCallback(int result, PhalanxMap* phalanxes);
  void Battle_loadInfoPlayerHeroList(int result, engine::Dictionary* heroes);
  void Battle_loadInfoPlayerCallback(int result, PlayerState* player);
  void GetBattleInfo(int result, engine::Dictionary* battles);
  void GetRankBattleCallback(int result, engine::Dictionary* standing, engine::Array* left, engine::Array* right,
                             HeroState* hero);
  void loadInfoPlayerItemListCallback(int result, engine::Dictionary* items, engine::Dictionary* equipment,
                                      engine::Dictionary* treasures);
  void LoadInfoPlayerCallback(int result, PlayerState* player);
  void loadWorldMapCallback(int result, engine::Array* world);
  void GetAchievementCompleteListCallback(int result, engine::Dictionary* completed);
  void GetAchievementCountListCallback(int result, engine::Array* counters);
  void GetAllStateInfoCallback(int result, engine::Dictionary* states);
  void loadInfoPlayerHeroListInAskTripod(int result, engine::Dictionary* heroes);
  // These post a code themselves.
  void LoginCallback(int result, const std::string& token);
  void ThirdPartLoginCallback(int result, const std::string& token, const std::string& userId,
                              const std::string& userName, const std::string& platform, const std::string& session);
  void ThirdPartRefreshTokenCallback(int result, const std::string& token, const std::string& accessToken,
                                     const std::string& refreshToken);
  void GetBindingDomainList(int result, DomainMap* bindings);
  void handleUpdate(int code) override;
  void open(engine::Node* screen, Place place = {});
  void push(engine::Scene* scene);

  /// Serves every button, since a tap ends the attempt of the one before.
  ReplyJoin replies_;
  Held heroes_, items_, equipment_, treasures_, battles_, achievements_, states_, standing_;
  engine::Retained<engine::Array> counters_, world_, leftRivals_, rightRivals_;
  engine::Retained<PlayerState> player_;
  engine::Retained<HeroState> arenaHero_;
  SoldierCounts* soldierCounts_ = nullptr;
  PhalanxMap* phalanxes_ = nullptr;
  DomainMap bindings_;
  std::string token_;
};

}  // namespace tolvar
