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
  DomainMap* bindings_ = nullptr;
  std::string token_;
};

}  // namespace tolvar
