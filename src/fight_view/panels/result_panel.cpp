/*
 * Holds what the two result panels share: keeping the fight, leaving it, reloading the heroes for
 * the next tower fight, and the pieces of layout that both show. A panel calls keepFight first and
 * addMenu before any button. For the tower, loadHeroes sends the request, its reply stores the
 * heroes and posts the code chosen by the caller, and the panel's own handler then calls
 * openTowerSelection.
 */
#include "fight_view/panels/result_panel.h"

#include "data/game_info.h"
#include "data/hero_state.h"
#include "data/ids.h"
#include "data/settlement_state.h"
#include "engine/base/random.h"
#include "engine/scene/director.h"
#include "fight/fight_params.h"
#include "fight/fight_state.h"
#include "net/game_state.h"
#include "screens/common/routes.h"

namespace tolvar {
namespace {

constexpr int kMenuTag = 7;
constexpr int kSelectionZ = 999;

}  // namespace

// Stores nothing when it fails, so the caller must give up the panel: params() would dereference
// null.
bool ResultPanel::keepFight(FightState* fight) {
  if (!fight || !fight->fightParams()) return false;
  fight_ = fight;
  params_ = fight->fightParams();
  stayOnLostSession();
  return true;
}

void ResultPanel::enableLayer(bool enabled) {
  enabled_ = enabled;
  // Needs the menu, so addMenu has to come before the first call.
  menu_->setEnabled(enabled);
}

void ResultPanel::leave() {
  // The first call finds false and pops; later ones find true and do nothing. Without this a
  // second press could pop the scene underneath as well.
  if (!std::exchange(left_, true)) engine::Director::shared().popScene();
}

void ResultPanel::loadHeroes(int code) {
  // Set before the request, since the reply reads it. There is one slot, so a second request
  // before the reply replaces the code of the first.
  heroesCode_ = code;
  awaitReply(GameState::shareState()->doLoadInfoPlayerHeroList(this, &ResultPanel::loadInfoPlayerHeroList));
}

void ResultPanel::loadInfoPlayerHeroList(int result, engine::Dictionary* heroes) {
  // Kept before the code is posted, because the handler of that code opens the selection with
  // these heroes.
  heroes_ = heroes;
  postReply(result, heroesCode_);
}

void ResultPanel::openTowerSelection(int level, bool fightAgain, int tag) {
  // The z of 999 puts the selection above the panel's own feedback at 100.
  addTo(this, routes().nextTowerFight(heroes_, level, fightAgain), {kSelectionZ, tag});
}

void ResultPanel::addFrame(const Layout& layout, const std::string& prefix, int sliceCount) {
  layout.caption(this, "lbTitle", "Title", {1});
  // The first slice carries no number: csBg with a count of 4 adds csBg, csBg2, csBg3 and csBg4.
  for (int slice = 1; slice <= sliceCount; ++slice)
    layout.add(this, slice == 1 ? prefix : prefix + std::to_string(slice));
}

void ResultPanel::addMenu(const Layout& layout) { menu_ = layout.menu(this, "menu", {2, kMenuTag}); }

void ResultPanel::addButton(const Layout& layout, const char* item, int tag, const char* caption, const char* key,
                            engine::MenuCallback callback) {
  layout.button(menu_, item, std::move(callback), {.tag = tag});
  // The menu lies at z 2, so 3 keeps the caption over its button.
  layout.caption(this, caption, key, {3});
}

// The owner goes into the middle of each entry name: "My" gives sprMyHeroHead and lbMyHeroName, ""
// gives sprHeroHead and lbHeroName. Every set used with it needs these entries.
engine::Label* ResultPanel::addHero(const Layout& layout, const std::string& owner, const HeroState& hero,
                                    bool withShade, std::optional<int> nameTag) {
  layout.icon(this, "spr" + owner + "HeroHead", hero.getPicture(), {1});
  if (withShade) layout.icon(this, "spr" + owner + "HeroHeadShade", hero.getShade(), {1});
  layout.label(this, "lb" + owner + "HeroLevel", "Lv" + std::to_string(hero.getLv()), {2});
  layout.sprite(this, "spr" + owner + "PortraitBg", {1});
  layout.sprite(this, "spr" + owner + "HeroNameBg", {1});
  return layout.label(this, "lb" + owner + "HeroName", hero.getName(), {2, nameTag});
}

void ResultPanel::addWords(const Layout& layout, const std::string& words) {
  layout.label(this, "lbWords", words, {1});
}

std::string ResultPanel::randomWords(const Layout& layout, const std::string& prefix, int count) {
  // The remainder runs from 0 to count - 1, so count must not be 0.
  return layout.text(prefix + std::to_string(engine::nextRandom() % count));
}

engine::Label* ResultPanel::addGain(const Layout& layout, const std::string& name, const char* key, int value, int z,
                                    std::optional<int> tag) {
  layout.caption(this, name + "Text", key, {z});
  return layout.label(this, name, std::to_string(value), {z, tag});
}

engine::Label* ResultPanel::addItem(const Layout& layout, int itemId) {
  // An unknown id gives null; the border and name background are then still added, with empty
  // names for the icon, the shade and the text.
  const BaseItemInfo* item = GameInfo::sharedInfo()->getBaseItemInfo(itemId);
  layout.icon(this, "sprItem", item ? item->getIcon() : "", {1});
  layout.icon(this, "sprShade", item ? item->getShade() : "", {2});
  layout.sprite(this, "sprItemBorder", {3});
  layout.sprite(this, "sprItemNameBg", {0});
  return layout.label(this, "lbItemName", item ? item->getName() : "", {1});
}

void ResultPanel::addAppraisal(const Layout& layout, int grade) {
  static constexpr const char* kFrames[] = {"u_01_80.png", "u_01_79.png", "u_01_78.png", "u_01_77.png", "u_01_76.png"};
  layout.caption(this, "lbAppraiseTitle", "AppraiseTitle", {1});
  // Grades count from 1 and the frames run downwards: grade 3 takes index 2, u_01_78.png. A grade
  // outside 1 to 5 leaves the title without a picture.
  if (grade >= 1 && grade <= std::ssize(kFrames)) layout.icon(this, "sprAppraise", kFrames[grade - 1], {1});
}

void ResultPanel::addConquestGains(const Layout& layout, const AskTripodSettlementState& settlement) {
  // The count only decides whether the steel is shown; the number itself does not appear.
  if (settlement.getItemCount() > 0) {
    engine::Label* name = addItem(layout, treasure_id::kSteel);
    if (const auto* steel = GameInfo::sharedInfo()->getBaseItemInfo(treasure_id::kSteel))
      name->setColor(steel->getColor());
  }
  addGain(layout, "lbMoney", "Money", settlement.getMoney());
  addGain(layout, "lbFoodGained", "Food", settlement.getAddFood());
  addGain(layout, "lbPlayerPrestige", "Pretige", settlement.getPrestige());
  addGain(layout, "lbHeroExp", "HeroExp", settlement.getGeneralExp());
  layout.caption(this, "lbMySoldierCountTitle", "soldierCountTitle", {1});
  layout.label(this, "lbMySoldierCount", std::to_string(settlement.getPlayerSoldierNum()), {1});
  layout.caption(this, "lbEnemySoldierCountTitle", "soldierCountTitle", {1});
  layout.label(this, "lbEnemySoldierCount", std::to_string(settlement.getStateSoldierNum()), {1});
}

}  // namespace tolvar
