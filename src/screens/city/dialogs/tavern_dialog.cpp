/*
 * Runs the tavern, where the player looks over the heroes on offer, recruits one for coin, or
 * renews the offers by a refresh, a card or waiting. Buttons and questions lead to requests, whose
 * replies post an update code; handleUpdate then brings the display up to date for that code.
 * refreshTavernHeroMenu rebuilds the grid from the building's record and selects the first offer,
 * and refreshHeroInfo shows the selected hero. Meanwhile update counts down to the next renewal
 * and requests it by itself, with renewing_ keeping a second request from following the first.
 */
#include "screens/city/dialogs/tavern_dialog.h"

#include <algorithm>

#include "data/game_info.h"
#include "data/rules/city_rules.h"
#include "net/game_state.h"
#include "platform/audio_manager.h"
#include "screens/city/dialogs/card_face.h"
#include "screens/city/dialogs/dialog_rules.h"
#include "screens/common/heroes/select_hero_view_state.h"
#include "screens/common/kit/format_text.h"
#include "screens/common/mailboxes/city_mailbox.h"
#include "screens/common/routes.h"
#include "screens/common/tutorial/tutorial.h"
#include "ui/widgets/common_bar_node.h"

namespace tolvar {
namespace {

constexpr const char* kSection = "tavernBuilding";
// An offer with any other availability is shown locked.
constexpr int kAvailable = 1;
/// A refresh that would send away a hero this rare asks first.
constexpr int kPreciousRarity = 4;
constexpr float kPictureScale = 0.43f;
constexpr int kPictureZ = 6;
// The well of a cell: behind the hero's picture, or one step nearer in a cell without an offer.
constexpr int kOfferedCellZ = -3, kEmptyCellZ = -2;
/// The server's clock may be a moment behind, and then renews nothing yet.
constexpr float kSecondsBetweenRenewals = 1;

}  // namespace

// The calls at the end fill in what the lines before them create. The grid needs the detail side
// too, because refreshTavernHeroMenu ends by showing the selected hero.
TavernDialog::TavernDialog(PlayerState* player, BuildingState* tavern, engine::Dictionary* heroes)
    : OfferDialog("TavernDialog", kSection, Backdrop::Shaded, tavern, player,
                  {"pRecruitMenuItem", "pBMFontRecruitButton", "recruitButton", dialog_tag::kRecruit}),
      heroes_(heroes) {
  useViewState(TavernDialogViewState::shareViewState());
  heroCount_ = addValue("pBMFontHeroCountTip", "PlayerHeroCount", "pBMFontHeroCount", dialog_tag::kHeroCount);
  countdown_ = addValue("pBMFontRefreshTimeTip", "refreshTime", "pBMFontRefreshTime", dialog_tag::kCountdown);
  grid_ = layout_.menu(this, "pHeroMenu", {dialog_z::kMenu, dialog_tag::kHeroGrid});
  addDetailSide();

  showRefreshTerms(player_->getRefreshHeroCount());
  showHeroCount();
  restartCountdown();
  refreshTavernHeroMenu();
}

void TavernDialog::addDetailSide() {
  // "Vit" stands for the entries pTtfVitMark, the caption, and pTtfVit, the value.
  const auto attribute = [this](const std::string& entry, const std::string& key, int tag) {
    return addValue("pTtf" + entry + "Mark", key, "pTtf" + entry, tag);
  };
  hitPoints_ = addValue("pTtfHpMark", "HP", "pTtfHp", dialog_tag::kHitPoints);
  // refreshHeroInfo fills these by position, so its values must keep the same order: vitality,
  // leadership, strength, intelligence.
  attributes_ = {attribute("Vit", "vit", dialog_tag::kVitality), attribute("Lead", "lead", dialog_tag::kLeadership),
                 attribute("Str", "str", dialog_tag::kStrength), attribute("Int", "int", dialog_tag::kIntelligence)};
  layout_.sprite(this, "sprHeroNameBG");
  name_ = layout_.label(this, "pTtfName", "", {dialog_z::kPopUp, dialog_tag::kHeroName});
  picture_ = layout_.sprite(this, "sprIcon", {kPictureZ, dialog_tag::kHeroPicture});
  picture_->setScale(kPictureScale);
  skill_ = addValue("pTtfSkill", "skill", "pTtfSkillDescription", dialog_tag::kSkillName);
  price_ = layout_.label(this, "pTtfPrice", "", {dialog_z::kValue, dialog_tag::kPrice});
}

// Returns a copy, empty when the building has no list yet; every cell is then closed.
TavernOffers TavernDialog::offers() const {
  const auto offers = building_->get(building_property::kGeneralIdList);
  return offers ? *offers : TavernOffers{};
}

void TavernDialog::refreshTavernHeroMenu() {
  // The border must let go of its cell before the grid's children are removed.
  border_.clear();
  grid_->removeAllChildren();
  selectedHero_ = nullptr;
  const TavernOffers offered = offers();
  for (int index = 0; index < kCellCount; ++index) {
    auto* cell = addCell(grid_, {{115, 276}, {107, 133}}, index, {this, &TavernDialog::tavernHeroCallback});
    // With four offers, the cells at index 4 and 5 are closed here and never reach the selection
    // below.
    if (index >= std::ssize(offered)) {
      layout_.sprite(cell, "sprHeroBG", {kEmptyCellZ});
      closeCell(cell, index, "sprNameBG", "pBMFontLimitLv", "tip8", "tip9");
      continue;
    }
    layout_.sprite(cell, "sprHeroBG", {kOfferedCellZ});
    const auto [heroId, availability] = offered[index];
    const HeroInfo* hero = GameInfo::sharedInfo()->getHeroInfo(heroId);
    // The tag is the hero's id, from which tavernHeroCallback finds him again.
    cell->setTag(heroId);
    CardFace::of(hero).shortened().addTo(cell, layout_, {"sprHeroIcon", "sprShade", "sprNameBG", "pTtfHeroName"});
    if (availability != kAvailable) {
      cell->setEnabled(false);
      centered(layout_.sprite(cell, "sprLock"));
    }
    // Without offers this is not reached: selectedHero_ stays null, and the details below are
    // blanked.
    if (index == 0) {
      border_.moveTo(cell);
      selectedHero_ = hero;
    }
  }
  refreshHeroInfo();
}

// Also serves for no hero: a stock picture, a price of 0 and empty texts replace what the previous
// selection left behind.
void TavernDialog::refreshHeroInfo() {
  const CardFace face = CardFace::of(selectedHero_);
  picture_->setFrameName(selectedHero_ ? face.picture : "u_06_00.png");
  name_->setString(face.name);
  name_->setColor(face.color);
  const SkillInfo* skill =
      selectedHero_ ? GameInfo::sharedInfo()->getSkillInfo(selectedHero_->getBaseSkillId()) : nullptr;
  skill_->setString(skill ? skill->getName() : "");
  showNumber(price_, selectedHero_ ? selectedHero_->getPrice() : 0);

  std::array<int, 4> values{};
  // The bare caption stands in for the number and is overwritten when there is a hero.
  hitPoints_->setString(layout_.text("HP"));
  if (selectedHero_) {
    // The values come from the preview of a recruit, not directly from the hero's table entry.
    const RecruitPreview preview(*selectedHero_);
    values = {preview.vitality, preview.leadership, preview.strength, preview.intelligence};
    showNumber(hitPoints_, preview.hitPoints);
  }
  for (std::size_t index = 0; index < values.size(); ++index) {
    attributes_[index]->setString(selectedHero_ ? std::to_string(values[index]) : "");
  }
}

void TavernDialog::showHeroCount() {
  heroCount_->setString(ratioText(player_->getHeroCount(), player_->getHeroCountMax()));
}

void TavernDialog::tavernHeroCallback(engine::Object* cell) {
  // A second tap on the selected hero changes nothing.
  if (cell == border_.cell()) return;
  border_.moveTo(static_cast<engine::Node*>(cell));
  selectedHero_ = GameInfo::sharedInfo()->getHeroInfo(tagOf(cell));
  refreshHeroInfo();
}

void TavernDialog::onButton(int tag) {
  if (tag == dialog_tag::kRefresh) return askToRefresh();
  if (tag == dialog_tag::kRecruit) return recruitSelectedHero();
  // What remains is the card button. The player's items are loaded first, and the list of cards
  // opens when kItemsArrived comes in.
  awaitReply(GameState::shareState()->doLoadInfoPlayerItemList(this, &TavernDialog::loadInfoPlayerItemListCallback));
}

void TavernDialog::onClose() {
  postToCity(city_code::kContinueTutorial);
  close();
}

void TavernDialog::askToRefresh() {
  // Looks at every offer, including those that are locked. One hero of rarity 4 or more is enough
  // for the question; otherwise the same code is posted at once, so both ways meet in
  // refreshOffers.
  const bool precious = std::ranges::any_of(offers(), [](const auto& offer) {
    const HeroInfo* hero = GameInfo::sharedInfo()->getHeroInfo(offer.first);
    return hero && hero->getBaseRarity() >= kPreciousRarity;
  });
  precious ? ask(kSection, "tip11", {this, &TavernDialog::refreshHeroConfirmCallback}) : postUpdate(kRefreshConfirmed);
}

void TavernDialog::refreshHeroConfirmCallback(engine::Object*) { answered(kRefreshConfirmed); }
void TavernDialog::dismissConfirmCallback(engine::Object*) { answered(kDismissConfirmed); }

void TavernDialog::refreshOffers() {
  // Cash matters only when no free refresh is left, and an amount equal to the price suffices.
  if (player_->getRefreshHeroCount() <= 0 && player_->getCash() < rules::kOfferRefreshPrice) {
    return showTip("commonTips", "notEnoughCash");
  }
  awaitReply(
      GameState::shareState()->doTavernRefresh(building_->getUuid(), this, &TavernDialog::tavernRefreshCallback));
}

// Coin is tested before room, so the player is asked to dismiss a hero only when he can pay for
// the new one.
void TavernDialog::recruitSelectedHero() {
  if (!selectedHero_) return;
  if (player_->getCoin() < selectedHero_->getPrice()) return showTip("commonTips", "notEnoughCoin");
  if (player_->getHeroCount() >= player_->getHeroCountMax()) {
    return ask("confirmDialog", "tip_1_1", {this, &TavernDialog::dismissConfirmCallback});
  }
  // Kept for the success tip, since the selection may be another by the time the tip is shown.
  recruitName_ = selectedHero_->getName();
  awaitReply(GameState::shareState()->doAddHero(selectedHero_->getId(), building_->getUuid(), this,
                                                &TavernDialog::addHeroCallback));
}

void TavernDialog::addHeroCallback(int result) { postReply(result, kRecruited); }
void TavernDialog::tavernRefreshCallback(int result) { postReply(result, kRefreshed); }
void TavernDialog::buildingHarvestCallback(int result) { postReply(result, kRenewed); }

void TavernDialog::welcomeRecruit() {
  kvo::AudioManager::sharedAudioManager()->playSE("music/SuccessButton");
  postToCity(city_code::kRefreshPanel);
  showTip(layout_.text("recruitSuccess1") + recruitName_ + layout_.text("recruitSuccess2"));
  refreshTavernHeroMenu();
  tutorial::advance(step::kRecruit, step::kCloseTavern, this);
  // The picker for a dismissal works on heroes_, which lacks the recruit until this list arrives;
  // the hero count is updated with it.
  awaitReply(GameState::shareState()->doLoadInfoPlayerHeroList(this, &TavernDialog::loadInfoPlayerHeroCallback));
}

// Reads the server's clock once; from then on elapsed_ adds up the frames' times. After a renewal
// this must run again to take up the new start time.
void TavernDialog::restartCountdown() {
  remaining_ = secondsToRenewal();
  elapsed_ = 0;
  countdown_->setString(countdownText(static_cast<int>(remaining_)));
}

void TavernDialog::renewOffers() {
  // Set before the request goes out and cleared by kRenewed. Until then update sends no other
  // request and holds the display at 0.
  renewing_ = true;
  GameState* state = GameState::shareState();
  awaitReply(state->doBuildingHarvest({building_->getUuid()}, state->getPlayerId(), this,
                                      &TavernDialog::buildingHarvestCallback));
}

void TavernDialog::update(float dt) {
  elapsed_ += dt;
  OfferDialog::update(dt);
  const double left = remaining_ - elapsed_;
  countdown_->setString(countdownText(renewing_ ? 0 : static_cast<int>(left)));
  // The display cuts off fractions, so a value below 1 already reads as 0, and the request goes
  // out at that moment. It waits for a later frame while slot() is occupied.
  if (left < 1 && !renewing_ && slot().empty()) renewOffers();
}

void TavernDialog::handleUpdate(int code) {
  switch (code) {
    case kRecruited:
      return welcomeRecruit();
    case kDismissConfirmed:
      // Opens the list of the player's heroes to pick the one to dismiss; the recruiting itself is
      // not resumed here.
      addTo(this, routes().heroPicker(heroes_, kPickToDismiss, {}, 0), {dialog_z::kPopUp, dialog_tag::kDismissList});
      return;
    case kRefreshConfirmed:
      return refreshOffers();
    case kRefreshed:
      postToCity(city_code::kRefreshPanel);
      showRefreshTerms(player_->getRefreshHeroCount());
      return refreshTavernHeroMenu();
    case kRenewed:
      renewing_ = false;
      restartCountdown();
      // Keeps at least 2 seconds on the countdown. If the record is still overdue, say at -3, the
      // next request follows after about one second, when less than 1 is left; without this, each
      // reply would set off another request at once.
      remaining_ = std::max<double>(remaining_, 1 + kSecondsBetweenRenewals);
      return refreshTavernHeroMenu();
    case kCardUsed:
      showTip(kSection, "tip6");
      tutorial::advance(step::kUseHeroCard, step::kRecruit, this);
      return refreshTavernHeroMenu();
    case kItemsArrived:
      // The tutorial moves on only if the list of cards has really opened.
      if (!offerCards(treasures_)) return showTip(kSection, "tip7");
      tutorial::advance(step::kOpenHeroCards, step::kUseHeroCard, this);
      return;
    case kHeroesChanged:
      setBusy(false);
      return showHeroCount();
  }
}

void TavernDialog::loadInfoPlayerHeroCallback(int result, engine::Dictionary* heroes) {
  // After a failure the earlier list stays in use.
  if (result == result::kGameOk) heroes_ = heroes;
  postReply(result, kHeroesChanged);
}

void TavernDialog::loadInfoPlayerItemListCallback(int result, engine::Dictionary*, engine::Dictionary*,
                                                  engine::Dictionary* treasures) {
  // Stored before the code is posted, because the handler of kItemsArrived reads treasures_.
  if (result == result::kGameOk) treasures_ = treasures;
  postReply(result, kItemsArrived);
}

}  // namespace tolvar
