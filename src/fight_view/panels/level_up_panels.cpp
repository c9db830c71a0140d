/*
 * Decides after a settlement which level-up panels are due, and builds them. The old values come
 * from the fight's parameters and the new ones from the settlement, so levelUpPanels has to run
 * before the old records are brought up to date. Each panel is made by a static create that adds
 * the frame, then the texts, then the button. The panels never remove themselves: the button only
 * calls the callback that the owner passed in.
 */
#include "fight_view/panels/level_up_panels.h"

#include "data/hero_state.h"
#include "data/language_mgr.h"
#include "data/player_state.h"
#include "data/settlement_state.h"
#include "engine/actions/actions.h"
#include "fight/fight_params.h"
#include "fight_view/hero_dressing.h"
#include "screens/common/kit/format_text.h"
#include "skeleton/skeleton_managers.h"
#include "ui/layout/ui_config.h"

namespace tolvar {
namespace {

using std::to_string;

constexpr engine::Point kFigureFeet{295, 194};
constexpr float kFigureScale = 0.5f;
// The change from cheering to standing goes by this time and not by the end of the animation, so
// the two have to be kept in step.
constexpr float kCheerSeconds = 1.6f;

// Joins what the player has gained into one sentence; zero means that there is nothing to tell.
// With salary 500, no build level and reached level 12, it gives the salary text, the comma and
// the text level_12, if that exists, and then the period. With no entries the "null" text follows
// the heading instead.
std::string newContentText(const Layout& layout, int reachedLevel, int salary, int buildLevelMax) {
  std::string list;
  // Skipping empty entries keeps the separator from standing at the start or twice in a row.
  const auto append = [&](const std::string& entry) {
    if (!entry.empty()) list += (list.empty() ? "" : layout.text("comma")) + entry;
  };
  if (salary != 0) append(formatText(layout.text("salary"), {salary}));
  if (buildLevelMax != 0) append(formatText(layout.text("buildLevelMax"), {buildLevelMax}));
  const std::string opened = "level_" + to_string(reachedLevel);
  // Not every level need have a text, so it is looked up first. The section name must be the one
  // that the layout was made with.
  if (reachedLevel != 0 && LanguageMgr::sharedLanguageMgr()->hasText("FightPlayerUpgradeLayer", opened))
    append(layout.text(opened));
  return layout.text("newContent") + list + layout.text(list.empty() ? "null" : "period");
}

// Only a real rise counts: from level 9 to 10 gives a panel, from 9 to 9 none. A panel is also
// null when its layout cannot be read, so callers have to test both pointers.
LevelUps panelsFor(const FightParams& params, const SettledLevels& settlement, int newRank,
                   engine::Callback<> playerClosed, engine::Callback<> heroClosed) {
  LevelUps panels;
  const PlayerState* player = params.getPlayerState();
  if (player && (player->getLv() < settlement.getPlayerLevel() || player->getIntRank() < newRank)) {
    panels.player = FightPlayerUpgradeLayer::create(
        player->getSquarePicture(), player->getLv(), settlement.getPlayerLevel(), player->getIntRank(), newRank,
        settlement.getSalary(), settlement.getBuildLevelMax(), playerClosed);
  }
  // The player may be missing, but the hero must be there: it is used without a test.
  HeroState* hero = params.getMyHeroState();
  if (hero->getLv() < settlement.getHeroLevel()) {
    panels.hero =
        FightHeroUpgradeLayer::create(hero, settlement.getHeroLevel(), settlement.getHeroStr(), settlement.getHeroInt(),
                                      settlement.getHeroVit(), settlement.getHeroLead(), heroClosed);
  }
  return panels;
}

}  // namespace

bool LevelUpPanel::addFrame(const Layout& layout, engine::Callback<> closed) {
  // The button's entry is tested before anything is added, because a panel without its button
  // could not be closed.
  if (layout.config().entryType("item").empty()) return false;
  closed_ = std::move(closed);
  layout.addAll(this, {"csBg1", "csBg2"});
  layout.caption(this, "lbTitle", "title");
  return true;
}

void LevelUpPanel::addButton(const Layout& layout) {
  // The owner's call alone: no button sound.
  layout.item(layout.menu(this, "menu"), "item", {this, &LevelUpPanel::menuCallback});
  layout.caption(this, "lbItemText", "button");
}

FightPlayerUpgradeLayer* FightPlayerUpgradeLayer::create(const std::string& portraitFrameName, int oldLevel,
                                                         int newLevel, int oldRank, int newRank, int salary,
                                                         int buildLevelMax, engine::Callback<> closed) {
  const Layout layout("FightPlayerUpgradeLayer.xml", "FightPlayerUpgradeLayer");
  auto* panel = engine::make<FightPlayerUpgradeLayer>();
  if (!panel->addFrame(layout, closed)) return nullptr;
  layout.sprite(panel, "sprPortraitBg");
  layout.icon(panel, "sprPortrait", portraitFrameName);

  const std::string arrow = layout.text("arrow");
  const std::string none = layout.text("null");
  // Level and rank rise independently, and either one opens the panel. If only the rank rose, the
  // level line shows the "null" text and newContentText gets 0, so the level's news is not told
  // again.
  const bool levelRose = oldLevel < newLevel;
  layout.label(panel, "lbLevel",
               layout.text("level") + (levelRose ? to_string(oldLevel) + arrow + to_string(newLevel) : none));
  layout.label(panel, "lbGrade",
               layout.text("grade") + (oldRank < newRank ? rankTitle(oldRank) + arrow + rankTitle(newRank) : none));
  layout.label(panel, "lbNewContent", newContentText(layout, levelRose ? newLevel : 0, salary, buildLevelMax));
  panel->addButton(layout);
  return panel;
}

// The four new values are plain ints in the order str, int, vit, lead, which is not the order of
// the lines on the panel. The compiler will not notice a swap.
FightHeroUpgradeLayer* FightHeroUpgradeLayer::create(HeroState* hero, int newLevel, int newStr, int newInt, int newVit,
                                                     int newLead, engine::Callback<> closed) {
  const Layout layout("FightHeroUpgradeLayer.xml", "FightHeroUpgradeLayer");
  auto* panel = engine::make<FightHeroUpgradeLayer>();
  if (!panel->addFrame(layout, closed)) return nullptr;
  layout.label(panel, "lbMessage", formatText(layout.text("message"), {hero->getName(), newLevel}));

  // Shows both values even if they are equal: from 40 to 43 gives the name, 40, the arrow and 43.
  const auto rise = [&](const char* key, int from, int to) {
    return layout.text(key) + to_string(from) + layout.text("arrow") + to_string(to);
  };
  layout.label(panel, "lbStr", rise("str", hero->getStr(), newStr) + " ");
  layout.label(panel, "lbVit", rise("vit", hero->getVit(), newVit));
  layout.label(panel, "lbInt", rise("int", hero->getInt(), newInt));
  layout.label(panel, "lbLead", rise("lead", hero->getLead(), newLead));
  panel->addFigure(hero);
  panel->addButton(layout);
  return panel;
}

void FightHeroUpgradeLayer::addFigure(HeroState* hero) {
  skeletonName_ = hero->getSkeleton();
  figure_ = addTo(this, SkeletonManager::sharedManager()->skeletonWithName(skeletonName_), {2});
  // Without a skeleton the panel still works, but shows no figure and starts no cheer.
  if (!figure_) return;
  figure_->setPosition(kFigureFeet);
  figure_->setScale(kFigureScale);
  Skin* skin = SkinManager::sharedManager()->skinWithName(skeletonName_ + "_default", skeletonName_);
  dressHero(skin, hero);
  figure_->setSkin(skin);

  // Played once; the sequence below then calls actionCallback, which starts the standing loop.
  play("charm", false);
  runAction(engine::Sequence::create(engine::Delay::create(kCheerSeconds),
                                     engine::Call::create(this, &FightHeroUpgradeLayer::actionCallback)));
}

void FightHeroUpgradeLayer::play(const char* animation, bool loop) {
  if (!figure_) return;
  figure_->stopAnimation();
  figure_->runAnimation(AnimationManager::sharedManager()->animationWithName(animation, skeletonName_), loop);
}

LevelUps levelUpPanels(const FightParams& params, const FightSettlementState& settlement,
                       engine::Callback<> playerClosed, engine::Callback<> heroClosed) {
  return panelsFor(params, settlement, settlement.getPlayerGrade(), playerClosed, heroClosed);
}

// A campaign battle earns no prestige, so its reply has no rank.
LevelUps levelUpPanels(const FightParams& params, const BattleSettlementState& settlement,
                       engine::Callback<> playerClosed, engine::Callback<> heroClosed) {
  // A new rank of 0 is not above any rank from 0 up, so here only a higher level brings up the
  // player's panel.
  return panelsFor(params, settlement, 0, playerClosed, heroClosed);
}

}  // namespace tolvar
