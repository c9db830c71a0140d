#pragma once

#include <memory>
#include <set>

#include "data/hero_state.h"
#include "fight/units/fight_hero.h"
#include "screens/campaign/rankings/ten_row_pager.h"
#include "screens/common/kit/screen.h"
#include "screens/common/kit/selection_border.h"

namespace tolvar {

class EquipmentState;
class ScrollMenu;

/// The strongest heroes of all players with their owners, loaded ten at a time: the chosen one's figure, name, level,
/// equipment and skills, the ranks of the player's own heroes, and a friend request to the owner.
class FamousHeroLayer : public Screen {
 public:
  /// Each is keyed by rank: the first page of heroes, the player's ranked heroes, and the first page's owners.
  static FamousHeroLayer* create(engine::Dictionary* heroes, engine::Dictionary* ownHeroes,
                                 engine::Dictionary* owners) {
    return engine::makeWithInit<FamousHeroLayer>(heroes, ownHeroes, owners);
  }
  bool init(engine::Dictionary* heroes, engine::Dictionary* ownHeroes, engine::Dictionary* owners);
  void update(float dt) override;

  void menuCallback(engine::Object* item);
  void rankingMenuCallback(engine::Object* entry);
  void heroEquipmentMenuItemCallback(engine::Object* button);
  void loadRankingInfoCallback();
  void getGeneralRankCallback(int result, engine::Dictionary* heroes, engine::Dictionary* ownHeroes,
                              engine::Dictionary* owners, bool isEnd);
  void sendFriendRequestCallback(int result);

  int chosenRank() const { return chosenRank_; }
  /// The rank of the hero in the detail area.
  int shownRank() const { return showingOwnHero ? ownRankShown_ : chosenRank_; }

 private:
  void handleUpdate(int code) override;
  void handleFailure(int result) override;

  void refreshRankingMenu();
  engine::Node* createSprite(int rank) const;
  void changeHeroInfo();
  void replacePreview(HeroState* hero);
  void changeMyHeroRank();
  void showOwnHero(int rank);
  void showEquipmentInfo(bool show, const EquipmentState* equipment);
  void showSkillsInfo(bool show, const std::vector<int>& skillIds);
  void setMenuTouchEnabled(bool enabled);
  void closePopup();
  HeroState* shownHero() const;

  std::unique_ptr<Layout> layout_;
  std::unique_ptr<Layout> entryLayout_;
  engine::Retained<engine::Dictionary> heroes_;
  engine::Retained<engine::Dictionary> ownHeroes_;
  engine::Retained<engine::Dictionary> owners_;
  engine::Retained<engine::Dictionary> arrivedHeroes_;
  engine::Retained<engine::Dictionary> arrivedOwners_;
  bool arrivedLast_ = false;
  TenRowPager pager_{1};
  std::set<int> listed_;
  bool showingOwnHero = false;
  int chosenRank_ = 1;
  int ownRankShown_ = 0;
  bool firstOwnHeroPress = true;
  /// While `init` runs, `changeHeroInfo` names the hero whose figure it makes once at its end.
  bool opening_ = false;
  int openPopup_ = 0;
  float popupTimeLeft_ = 0;
  engine::Retained<FightHero> preview_;
  engine::Retained<HeroState> openingHero_;
  std::unique_ptr<SelectionBorder> border_;
  ScrollMenu* list_ = nullptr;
  engine::Menu* menu_ = nullptr;
  engine::Menu* equipment_ = nullptr;
};

}  // namespace tolvar
