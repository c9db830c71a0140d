/*
 * Shows the tower's records, the defender and rewards of one level, and the way into a fight
 * there. send() starts a request; its callback stores the data, posts the result and raises
 * resultReady. update() takes the reply in a later frame, and handleUpdate() or handleFailure()
 * deals with it. After a handled reply updateSkyLevelInfo() redraws everything, while moving the
 * selection redraws only the level's part through updateLevelInfo(). runLevel_ decides between the
 * two modes: at 1 the player may choose a level, above 1 the selection is fixed to the run.
 */
#include "screens/campaign/tower/sky_level_layer.h"

#include <algorithm>

#include "data/game_info.h"
#include "data/item_info.h"
#include "engine/widgets/slider.h"
#include "net/game_state.h"
#include "screens/campaign/arena/portrait_tile.h"
#include "screens/campaign/arena/ranking_battle_model.h"
#include "screens/campaign/road/battle_model.h"
#include "screens/campaign/tower/add_challenge_chance_dialog.h"
#include "screens/common/kit/format_text.h"
#include "screens/common/mailboxes/city_mailbox.h"
#include "screens/common/routes.h"
#include "ui/layout/ui_config.h"
#include "ui/widgets/common_control_slider.h"

namespace tolvar {
namespace {

using engine::Node;

constexpr char kLayoutFile[] = "SkyLevelLayer.xml";
constexpr char kSection[] = "SkyLevelLayer";
// Bounds the run level, the reachable level and the search for extra rewards.
constexpr int kTopLevel = 100;
constexpr int kRetries = 3;
constexpr int kLevelPrice = 3;
constexpr int kRewardPairs = 3;
constexpr int kExtraSlots = 3;
// These two ids among the extra rewards have a fixed picture and a text from the layout; other ids
// are looked up in the item table.
constexpr int kCashExtra = 1;
constexpr int kSpiritExtra = 2;
constexpr char kCashFrame[] = "u_07_84_00.png";
constexpr char kSpiritFrame[] = "u_07_87_00.png";
constexpr int kSelectionZ = 999;
constexpr int kDialogZ = 99;
constexpr int kTopZ = 100;

// Tags that begin with kFirst are bases to which an index from 0 to 2 is added, so the two values
// after each must stay free. kFirstExtraIconTag is 17, its third slot 19, and the colours start at
// 20. A higher kRewardPairs or kExtraSlots would make the runs overlap.
enum Tag {
  kBestNameTag = 1,
  kBestLevelTag,
  kOwnBestTag,
  kRemainTag,
  kSelectedLevelTag,
  kHeroIconTag,
  kHeroLevelTag,
  kHeroNameTag,
  kForceTag,
  kFirstRewardTag,            // 10 to 12
  kFirstRewardTitleTag = 13,  // 13 to 15
  kExtraTitleTag = 16,
  kFirstExtraIconTag,         // 17 to 19
  kFirstExtraColourTag = 20,  // 20 to 22
  kFirstExtraNameTag = 23,    // 23 to 25
  kCostTag = 26,
  kCostCaptionTag,
  kMoneyIconTag,
  kPreviousTag,
  kNextTag,
  kSliderTag,
  kStartTag,
  kStartCaptionTag,
  kMenuTag,
  kDialogTag,
  kSelectionTag,
  kSliderLeftTag,
  kSliderRightTag,
  kBusyTag,
  kToastTag,
};

// Pairs a getter of the level with the key of its title, so showRewards() can walk all kinds of
// reward in one loop.
struct Reward {
  int (SkyLevelInfo::*amount)() const;
  const char* title;
};

// In the order in which they take the three places.
constexpr Reward kRewards[] = {{&SkyLevelInfo::getRewardMoney, "reward_money_title"},
                               {&SkyLevelInfo::getRewardFood, "reward_food_title"},
                               {&SkyLevelInfo::getRewardPlayerExp, "reward_player_exp_title"},
                               {&SkyLevelInfo::getRewardHeroExp, "reward_hero_exp_title"},
                               {&SkyLevelInfo::getRewardPrestige, "reward_prestige_title"}};

GameState& server() { return *GameState::shareState(); }

}  // namespace

bool SkyLevelLayer::init() {
  // Kept in a member, because later redraws still take their texts from it.
  layout_ = std::make_unique<Layout>(kLayoutFile, kSection);
  const Layout& layout = *layout_;

  layout.add(this, "s9sBestRecordBg");
  layout.caption(this, "lbBestRecordPlayerTitle", "best_record_player_title");
  layout.label(this, "lbBestRecordPlayerName", {}, {.tag = kBestNameTag});
  layout.caption(this, "lbBestRecordTitle", "best_record_title");
  layout.label(this, "lbBestRecord", {}, {.tag = kBestLevelTag});
  layout.add(this, "s9sPlayerRecordBg");
  layout.caption(this, "lbPlayerRecordTitle", "player_record_title");
  layout.label(this, "lbPlayerRecord", {}, {.tag = kOwnBestTag});
  layout.caption(this, "lbRemainTitle", "remain_title");
  layout.label(this, "lbRemain", {}, {.tag = kRemainTag});

  layout.addAll(this, {"s9sLevelInfoBg", "s9sLevelForceBg"});
  layout.label(this, "lbSelectedLevel", {}, {.tag = kSelectedLevelTag});
  layout.sprite(this, "sprHeroIcon", {.tag = kHeroIconTag});
  layout.sprite(this, "sprHeroBorder");
  layout.label(this, "lbHeroLevel", {}, {.tag = kHeroLevelTag});
  layout.sprite(this, "sprHeroNameBg");
  layout.label(this, "lbHeroName", {}, {.tag = kHeroNameTag});
  layout.caption(this, "lbLevelForceTitle", "level_force_title");
  layout.label(this, "lbLevelForce", {}, {.tag = kForceTag});

  layout.add(this, "s9sLevelRewardBg");
  layout.caption(this, "lbLevelRewardTitle", "level_reward_title");
  // Layout names count from 1 and tags from 0: pair 0 is lbRewardTitle1 with tag 13 and lbReward1
  // with tag 10.
  for (int pair = 0; pair < kRewardPairs; ++pair) {
    const std::string number = std::to_string(pair + 1);
    layout.label(this, "lbRewardTitle" + number, {}, {.tag = kFirstRewardTitleTag + pair});
    layout.label(this, "lbReward" + number, {}, {.tag = kFirstRewardTag + pair});
  }

  layout.add(this, "s9sExRewardBg");
  layout.label(this, "lbExRewardTitle", {}, {.tag = kExtraTitleTag});
  // Only the icon, colour and name of a slot change later, so only they carry tags. Slot 2 has
  // sprRewardItemIcon3 with tag 19.
  for (int slot = 0; slot < kExtraSlots; ++slot) {
    const std::string number = std::to_string(slot + 1);
    layout.sprite(this, "sprRewardItemBg" + number);
    layout.sprite(this, "sprRewardItemIcon" + number, {.tag = kFirstExtraIconTag + slot});
    layout.sprite(this, "sprRewardItemColor" + number, {.tag = kFirstExtraColourTag + slot});
    layout.sprite(this, "sprRewardItemBorder" + number);
    layout.sprite(this, "sprRewardItemNameBg" + number);
    layout.label(this, "lbRewardItemName" + number, {}, {.tag = kFirstExtraNameTag + slot});
  }

  layout.caption(this, "lbSelectLevelCostBg", "select_level_cost_title", {.tag = kCostCaptionTag});
  layout.label(this, "lbSelectLevelCost", {}, {.tag = kCostTag});
  layout.sprite(this, "sprMoneyIcon", {.tag = kMoneyIconTag});
  menu_ = layout.menu(this, "menu", {.tag = kMenuTag});
  layout.button(menu_, "itmPreLevel", [this] { preLevelCallback(); }, {.tag = kPreviousTag});
  layout.button(menu_, "itmNextLevel", [this] { nextLevelCallback(); }, {.tag = kNextTag});
  slider_ = layout.config().createCommonControlSliderByXml("ccsSelectLevel", layout.sprite(nullptr, "sprSlider1"),
                                                           layout.sprite(nullptr, "sprSlider2"),
                                                           layout.sprite(nullptr, "sprSliderButton"));
  // The rest of the class uses slider_ without a test, so a plain slider stands in when the layout
  // yields none.
  if (!slider_) slider_ = engine::Slider::create(nullptr, nullptr, nullptr);
  addTo(this, slider_, {.tag = kSliderTag});
  // The range is 1 to 1 until updateSkyLevelInfo() sets the real maximum. The callback is attached
  // after it, so these two calls cannot reach changeLevelCallback().
  slider_->setMinimumValue(1);
  slider_->setMaximumValue(1);
  slider_->setValueChangedCallback([this](engine::Object* slider) { changeLevelCallback(slider); });
  layout.sprite(this, "sprSliderLeft", {.tag = kSliderLeftTag});
  layout.sprite(this, "sprSliderRight", {.tag = kSliderRightTag});
  layout.item(menu_, "itmStartLevel", [this] { startLevelCallback(); }, {.tag = kStartTag});
  layout.caption(this, "lbStartLevel", "start_button", {.tag = kStartCaptionTag});

  addBusyIndicator({kTopZ, kBusyTag});
  addToast({kTopZ, kToastTag});
  scheduleUpdate();
  // Draws the screen from the members' initial values, so that it is not blank until the reply to
  // the request below arrives.
  updateSkyLevelInfo();
  send(kChallengeInfo);
  return true;
}

// One above the player's best, within the tower.
int SkyLevelLayer::bestReachable() const { return std::clamp(playerMaxLevel_ + 1, 1, kTopLevel); }

void SkyLevelLayer::send(Request request) {
  // Remembered so that handleFailure() can send the same request again.
  pendingRequest = request;
  GameState& state = server();
  const int playerId = state.getPlayerId();
  int started = 0;
  switch (request) {
    case kChallengeInfo:
      started = state.doGetPlayerChallengeInfo(playerId, this, &SkyLevelLayer::getSkyLevelInfoCallback);
      break;
    case kHeroList:
      started = state.doLoadInfoPlayerHeroList(this, &SkyLevelLayer::loadInfoPlayerHeroList);
      break;
    case kBuyChallenge:
      started = state.doAddChallengeChance(playerId, this, &SkyLevelLayer::addChallengeChanceCallback);
      break;
    case kNone:
      return;
  }
  awaitReply(started);
  // A request that could not start has queued its failure, which the next frame takes as it would a reply.
  if (!started) resultReady = true;
}

// The data is stored before the reply is posted, since handleUpdate() reads info_ when it takes
// that reply.
void SkyLevelLayer::getSkyLevelInfoCallback(int result, engine::Dictionary* info) {
  info_ = info;
  postReply(result, kChallengeInfo);
  resultReady = true;
}

void SkyLevelLayer::loadInfoPlayerHeroList(int result, engine::Dictionary* heroes) {
  heroes_ = heroes;
  postReply(result, kHeroList);
  resultReady = true;
}

void SkyLevelLayer::addChallengeChanceCallback(int result) {
  // Posted whatever the result is, so the city reloads the player after a failed purchase too.
  postToCity(city_code::kReloadPlayer);
  postReply(result, kBuyChallenge);
  resultReady = true;
}

// The three known codes go on to the redraw and the refill of the retries below the switch; any
// other code returns without touching either.
void SkyLevelLayer::handleUpdate(int code) {
  switch (code) {
    case kChallengeInfo:
      bestRecordLevel_ = intOf(info_, "highest_level");
      bestRecordName_ = textOf(info_, "highest_nickname");
      playerMaxLevel_ = intOf(info_, "player_max_level");
      challengeCount_ = intOf(info_, "challenge_count");
      bagPlaces_ = intOf(info_, "backpack_lattice");
      // A level that the tables lack would have no defender to show.
      runLevel_ = challengeCount_ != 0 ? std::clamp(intOf(info_, "player_current_level"), 1, kTopLevel) : 1;
      break;
    case kBuyChallenge:
      // The bought challenge is counted here, without asking the server for the challenge info
      // again.
      ++challengeCount_;
      removeChildByTag(kDialogTag);
      break;
    case kHeroList:
      // Must come before the redraw below, which sets selectedLevel_ back to runLevel_. A player
      // who chose level 5 would otherwise get the hero selection for level 1.
      addTo(this, routes().heroSelection(nullptr, nullptr, heroes_, FightType::SkyLevel, nullptr, selectedLevel_),
            {kSelectionZ, kSelectionTag});
      battleModel().setIsNeedSkyTab(false);
      // Lets update() notice when the selection has gone.
      heroSelectionOpen = true;
      break;
    default:
      return;
  }
  updateSkyLevelInfo();
  retriesLeft = kRetries;
}

// An unreachable server is tried again three times before its tip shows.
void SkyLevelLayer::handleFailure(int result) {
  // With three retries the tip appears at the fourth unreachable answer in a row. Other failures
  // show theirs at once.
  if (result == result::kUnreachable && retriesLeft > 0) {
    --retriesLeft;
    return send(pendingRequest);
  }
  // Refilled so that the next request starts with its full number of retries.
  retriesLeft = kRetries;
  Screen::handleFailure(result);
}

void SkyLevelLayer::update(float dt) {
  // The hero selection does not report its end here; its missing child tells it. The challenge
  // info is then requested afresh, so that the records, the run level and the remaining challenges
  // are up to date.
  if (heroSelectionOpen && !getChildByTag(kSelectionTag)) {
    heroSelectionOpen = false;
    battleModel().setIsNeedSkyTab(true);
    send(kChallengeInfo);
  }
  // Each callback queues its reply before it raises the flag, so a raised flag always finds one to take.
  if (!resultReady.exchange(false)) return;
  Screen::update(dt);
  // Two replies within one frame raise the flag once; the second is taken in the next frame.
  if (!slot().empty()) resultReady = true;
}

// Text and colour are written together, so the colour of an earlier item does not stay on a label
// that is reused. A tag without a label is ignored.
void SkyLevelLayer::setLabel(int tag, const std::string& text, engine::Color3 colour) {
  if (auto* label = dynamic_cast<engine::Label*>(getChildByTag(tag))) {
    label->setString(text);
    label->setColor(colour);
  }
}

void SkyLevelLayer::setShown(int tag, bool shown) {
  // The tag may belong to a child of the layer or of the menu; the layer is searched first.
  if (Node* node = getChildByTag(tag) ? getChildByTag(tag) : menu_->getChildByTag(tag)) node->setVisible(shown);
}

void SkyLevelLayer::updateSkyLevelInfo() {
  const Layout& layout = *layout_;
  setLabel(kBestNameTag, bestRecordName_);
  setLabel(kBestLevelTag, formatText(layout.text("level"), {bestRecordLevel_}));
  setLabel(kOwnBestTag, formatText(layout.text("level"), {playerMaxLevel_}));
  setLabel(kRemainTag, std::to_string(challengeCount_));
  // The maximum is raised before updateLevelInfo() moves the slider, so that the value fits the
  // range.
  slider_->setMaximumValue(static_cast<float>(bestReachable()));
  // Each full redraw drops the player's choice and returns to the run's level.
  selectedLevel_ = runLevel_;
  // A run at level 7, for example, shows the continue text and hides the price, the slider and the
  // arrow buttons.
  const bool choosing = runLevel_ == 1;
  if (auto* caption = dynamic_cast<engine::Label*>(getChildByTag(kStartCaptionTag))) {
    caption->setString(layout.text(choosing ? "start_button" : "continue_button"));
  }
  for (const int tag : {kPreviousTag, kNextTag}) {
    if (auto* button = dynamic_cast<engine::MenuItem*>(menu_->getChildByTag(tag))) {
      setButtonEnabled(button, choosing);
      button->setVisible(choosing);
    }
  }
  slider_->setEnabled(choosing);
  for (const int tag : {kCostCaptionTag, kCostTag, kMoneyIconTag, kSliderTag, kSliderLeftTag, kSliderRightTag}) {
    setShown(tag, choosing);
  }
  updateLevelInfo();
}

void SkyLevelLayer::updateLevelInfo() {
  const Layout& layout = *layout_;
  const int level = selectedLevel_;
  // Compared as whole numbers, so a slider dragged to 4.7 while level 4 is selected stays where it
  // is and does not jump back to 4.0.
  if (static_cast<int>(slider_->getValue()) != level) slider_->setValue(static_cast<float>(level));
  // The first level is free and each further one costs 3 more: level 1 gives 3 - 3 = 0, level 5
  // gives 15 - 3 = 12.
  setLabel(kCostTag, std::to_string(kLevelPrice * level - kLevelPrice));
  setLabel(kSelectedLevelTag, formatText(layout.text("level"), {level}));
  // Without an entry for the level the defender's name is empty, and the hero id, hero level and
  // soldier count fall back to 0.
  const SkyLevelInfo* info = GameInfo::sharedInfo()->getSkyLevelInfo(level);
  const HeroInfo* defender = info ? GameInfo::sharedInfo()->getHeroInfo(info->getHeroId()) : nullptr;
  if (auto* icon = dynamic_cast<engine::Sprite*>(getChildByTag(kHeroIconTag))) {
    icon->setFrameName(heroPictureOf(info ? info->getHeroId() : 0));
  }
  setLabel(kHeroNameTag, defender ? defender->getName() : "");
  setLabel(kHeroLevelTag, formatText(layout.text("hero_level"), {info ? info->getHeroLevel() : 0}));
  setLabel(kForceTag, std::to_string(info ? info->getSoldierCount() : 0));
  showRewards();
  showExtraRewards();
}

// The first three of the level's rewards that are above 0.
void SkyLevelLayer::showRewards() {
  const SkyLevelInfo* info = GameInfo::sharedInfo()->getSkyLevelInfo(selectedLevel_);
  int pair = 0;
  for (const Reward& reward : kRewards) {
    const int amount = info ? (info->*reward.amount)() : 0;
    // Rewards of 0 take no place. With money 0, food 50, player experience 20, hero experience 0
    // and prestige 5, the three places show food, player experience and prestige.
    if (amount <= 0 || pair >= kRewardPairs) continue;
    setLabel(kFirstRewardTitleTag + pair, layout_->text(reward.title));
    setLabel(kFirstRewardTag + pair, std::to_string(amount));
    ++pair;
  }
  // Empties the places that are left over, which may still hold rewards of the level shown before.
  for (; pair < kRewardPairs; ++pair) {
    setLabel(kFirstRewardTitleTag + pair, "");
    setLabel(kFirstRewardTag + pair, "");
  }
}

// Shows the extra rewards of the nearest level, from the selected one upwards, that has some.
void SkyLevelLayer::showExtraRewards() {
  const GameInfo& tables = *GameInfo::sharedInfo();
  int level = 0;
  // The search ends at the first match, because level is then no longer 0. With extras at levels
  // 15 and 20, a selection of 12 finds 15 and one of 16 finds 20; if none follows, level stays 0.
  for (int candidate = selectedLevel_; candidate <= kTopLevel && level == 0; ++candidate) {
    const SkyLevelInfo* info = tables.getSkyLevelInfo(candidate);
    if (info && info->hasExReward()) level = candidate;
  }
  // Neighbouring levels often lead to the same extras, and these need no redraw.
  if (level == shownExtraLevel_) return;
  shownExtraLevel_ = level;
  // An empty frame name hides the sprite and leaves its old frame in place.
  const auto show = [this](int tag, const std::string& frame) {
    auto* sprite = dynamic_cast<engine::Sprite*>(getChildByTag(tag));
    if (!sprite) return;
    if (!frame.empty()) sprite->setFrameName(frame);
    sprite->setVisible(!frame.empty());
  };
  // All slots are cleared first, since the new level may have fewer extras than the one shown
  // before.
  for (int slot = 0; slot < kExtraSlots; ++slot) {
    show(kFirstExtraIconTag + slot, "");
    show(kFirstExtraColourTag + slot, "");
    setLabel(kFirstExtraNameTag + slot, "");
  }
  if (level != 0) {
    // The entry exists here, because the search sets level only after finding it.
    const std::vector<int>& extras = tables.getSkyLevelInfo(level)->getVecExReward();
    // Extras beyond the third are not shown, and fewer leave the last slots hidden.
    for (int slot = 0; slot < kExtraSlots && slot < static_cast<int>(extras.size()); ++slot) {
      const int id = extras[slot];
      if (id == kCashExtra || id == kSpiritExtra) {
        show(kFirstExtraIconTag + slot, id == kCashExtra ? kCashFrame : kSpiritFrame);
        setLabel(kFirstExtraNameTag + slot, layout_->text("item_name_" + std::to_string(id)));
      } else if (const BaseItemInfo* item = tables.getBaseItemInfo(id)) {
        // An id that the item table lacks does not get this far, and its slot stays cleared.
        show(kFirstExtraIconTag + slot, item->getIcon());
        show(kFirstExtraColourTag + slot, item->getShade());
        setLabel(kFirstExtraNameTag + slot, item->getName(), item->getColor());
      }
    }
  }
  setLabel(kExtraTitleTag, formatText(layout_->text("ex_reward_title"), {level}));
}

void SkyLevelLayer::preLevelCallback() {
  if (selectedLevel_ <= 1) return;
  --selectedLevel_;
  updateLevelInfo();
}

void SkyLevelLayer::nextLevelCallback() {
  // Stops one above the player's best: with a best of 7, level 8 is the last that can be selected.
  if (selectedLevel_ >= bestReachable()) return;
  ++selectedLevel_;
  updateLevelInfo();
}

void SkyLevelLayer::changeLevelCallback(engine::Object*) {
  // The slider moves in fractions, and the cast cuts them off: 4.7 counts as level 4.
  const int value = static_cast<int>(slider_->getValue());
  const int level = value <= kTopLevel ? std::clamp(value, 1, bestReachable()) : kTopLevel;
  // Moves within one level end here without a redraw. This also ends the round trip when
  // updateLevelInfo() itself sets the slider, as selectedLevel_ already has that value.
  if (level == selectedLevel_) return;
  selectedLevel_ = level;
  updateLevelInfo();
}

void SkyLevelLayer::startLevelCallback() {
  // Without a challenge left, and with no run above level 1 to continue, the purchase is offered
  // and no heroes are loaded.
  if (challengeCount_ < 1 && runLevel_ == 1) {
    addTo(this,
          AddChallengeChanceDialog::create([this](Node* dialog) { cancelCallback(dialog); },
                                           [this](Node* dialog) { confirmCallback(dialog); }),
          {kDialogZ, kDialogTag});
    return;
  }
  // Each press starts with the full number of retries, whatever earlier requests have used up.
  retriesLeft = kRetries;
  send(kHeroList);
}

// The dialog stays until the purchase succeeds.
void SkyLevelLayer::confirmCallback(Node*) {
  resultReady = false;
  retriesLeft = kRetries;
  send(kBuyChallenge);
}

void SkyLevelLayer::cancelCallback(Node*) { removeChildByTag(kDialogTag); }

}  // namespace tolvar
