/*
 * Shows the city's defence beside a card for the defending hero and a scrolling list of idle
 * heroes, and previews what a change of defender would bring. refreshHeroMenu rebuilds the cards
 * from heroes_ and sets defender_ and candidate_, from which the comparison labels are filled.
 * Requests answer through callbacks that store their data and post an update code, and
 * handleUpdate then redraws or starts the next request. A change of defender thus reloads the
 * heroes first and the city's defence after them.
 */
#include "screens/city/dialogs/garrison_dialog.h"

#include <algorithm>

#include "data/rules/city_rules.h"
#include "net/game_state.h"
#include "screens/city/dialogs/card_face.h"
#include "screens/common/kit/bar_percent.h"
#include "screens/common/kit/format_text.h"
#include "screens/common/mailboxes/city_mailbox.h"
#include "ui/widgets/common_bar_node.h"
#include "ui/widgets/scroll_menu.h"

namespace tolvar {
namespace {

constexpr const char* kSection = "palaceBuilding";

std::string soldiersOf(const HeroState& hero) { return ratioText(hero.getSoldierCount(), hero.getSoldierCountMax()); }
std::string levelOf(const HeroState& hero) { return "Lv" + std::to_string(hero.getLv()); }

/// The defender's card and the idle heroes' share the name's entry; each card holds its plate at its own height.
void placeNamePlate(engine::Node* card, const char* plate, float plateY) {
  // Both nodes are centred on the card, with the name 2 units above its plate: a plate at -18 puts
  // the name at -16. A node that the card lacks is skipped.
  const float middle = card->getContentSize().width / 2;
  for (auto [name, y] : {std::pair{plate, plateY}, std::pair{"pTtfHeroName", plateY + 2}}) {
    if (engine::Node* node = card->findByName(name)) node->setPosition({middle, y});
  }
}

}  // namespace

GarrisonDialog::GarrisonDialog(int palaceId, engine::Dictionary* heroes, PlayerState* player, CityDefence defence)
    : BuildingDialog("GarrisonDialog", kSection, Backdrop::Clear),
      heroes_(heroes),
      player_(player),
      palaceId_(palaceId),
      defence_(defence) {
  addFrame();
  changeButton_ = addButton("pChangeDefendMenuItem", "pBMFontChangeDef", "buttonTip2", dialog_tag::kChangeDefender);
  reinforceButton_ = addButton("pFirmMenuItem", "pBMFontFirm", "buttonTip1", dialog_tag::kReinforce);

  soldiers_ = addValue("pBMFontSoldierCount", "soldierCount", "pTtfSoldierCount", dialog_tag::kSoldierCount);
  layout_.sprite(this, "sprCoinIcon", {.tag = dialog_tag::kReinforceCoin});
  price_ = layout_.label(this, "pTtfCoin", "", {.tag = dialog_tag::kReinforcePrice});
  layout_.add(this, "pCityDefBarBG");
  bar_ = layout_.bar(this, "pCityDefBar", {.tag = dialog_tag::kCityDefenceBar});
  strength_ = addValue("pBMFontCityDef", "citydef", "pTtfCityDef", dialog_tag::kCityDefence);
  bonus_ = addValue("pBMFontAtkAndDefCount", "atkAndDef", "pTtfAtkAndDefCount", dialog_tag::kDefenceBonus);

  layout_.caption(this, "pBMFontChangeDefine", "changeDefine");
  layout_.caption(this, "pBMFontSelectGarrisonHero", "garrisonHero");
  layout_.caption(this, "pBMFontGarrisonHero", "myHero");
  nameChange_ = addValue("pBMFontDefineHeroName", "defineHero", "pTtfDefineHeroName", dialog_tag::kNameChange);
  limitChange_ = addValue("pBMFontDefineLimit", "defineLimit", "pTtfDefineLimit", dialog_tag::kLimitChange);
  soldiersChange_ = addValue("pBMFontDeFineSoldierCount", "defineSoldierCount", "pTtfDefineSoldierCount",
                             dialog_tag::kSoldiersChange);

  list_ = layout_.scrollMenu(this, "pHeroMenu", {dialog_z::kMenu, dialog_tag::kHeroList});
  // A list that cannot scroll hides its right arrow and leaves the left one as laid out.
  addRowArrows(layout_, list_, "sprArrowLeft", "sprArrowRight", ScrollArrows::Unscrolled::kStartLeft);
  // This comes last because it writes to the labels, the bar and the buttons created above.
  refreshHeroMenu();
}

engine::Color3 GarrisonDialog::changeColor(int a, int b) {
  if (a == b) return {0, 0, 0};
  return a > b ? engine::Color3{0, 0, 255} : engine::Color3{255, 0, 0};
}

void GarrisonDialog::setArrowState(engine::Sprite* arrow, int a, int b) {
  arrow->setVisible(a != b);
  arrow->setColor(changeColor(a, b));
  arrow->setFlipY(a > b);
}

void GarrisonDialog::refreshHeroMenu() {
  // Both heroes are reset before the loop, which relies on null to mean "not found yet": the first
  // defending hero becomes the defender and the first idle one the candidate.
  defender_ = nullptr;
  candidate_ = nullptr;
  border_.clear();
  list_->removeAllChildren();
  // The defender's card sits in menu_, not in list_, so clearing the list does not remove it.
  // Without this line each refresh would stack another card on the old one.
  if (engine::Node* item = menu_->getChildByTag(dialog_tag::kDefender)) item->removeFromParent();
  // A null dictionary counts as an empty one, which leaves no cards, no defender and no candidate.
  // Heroes in other states than defending or free are not shown.
  for (HeroState* hero : heroes_ ? heroes_->all<HeroState>() : std::vector<HeroState*>{}) {
    if (hero->getState() == hero_state::kDefending && !defender_) addDefender(hero);
    if (hero->getState() == hero_state::kFree) addIdleHero(hero);
  }
  setButtonEnabled(changeButton_, candidate_ != nullptr);
  changeHeroInfo();
  refreshCityDefence();
}

void GarrisonDialog::addDefender(HeroState* hero) {
  defender_ = hero;
  auto* item = layout_.item(menu_, "pDefendHeroMenuItem", {this, &GarrisonDialog::heroCallback},
                            {dialog_z::kItem, dialog_tag::kDefender});
  // The card is a menu item only for its looks and place; disabled, it takes no taps, so the
  // defender cannot be picked as the candidate.
  item->setEnabled(false);
  CardFace::of(hero).addTo(item, layout_,
                           {"sprDefendHeroIcon", "sprDefendHeroShade", "sprDefendHeroNameBG", "pTtfHeroName"});
  placeNamePlate(item, "sprDefendHeroNameBG", -18);
  layout_.label(item, "pDefendHeroFontLv", levelOf(*hero));
}

void GarrisonDialog::addIdleHero(HeroState* hero) {
  // The hero's uuid serves as the cell's tag, and heroCallback looks the hero up in heroes_ by
  // that tag, so the dictionary must be keyed by uuid.
  auto* item =
      layout_.button(list_, "pHeroMenuItem", {this, &GarrisonDialog::heroCallback}, {dialog_z::kItem, hero->getUuid()});
  CardFace::of(hero).addTo(item, layout_, {"sprHeroIcon", "sprShade", "sprHeroNameBG", "pTtfHeroName"});
  placeNamePlate(item, "sprHeroNameBG", -15);
  layout_.label(item, "pFontHeroLv", levelOf(*hero));
  // Only the first idle hero gets past this line, which preselects it and puts the border on its
  // cell, so the comparison has a candidate before any tap.
  if (candidate_) return;
  candidate_ = hero;
  border_.moveTo(item);
}

void GarrisonDialog::heroCallback(engine::Object* item) {
  border_.moveTo(static_cast<engine::Node*>(item));
  candidate_ = heroes_->get<HeroState>(tagOf(item));
  changeHeroInfo();
}

// Without a defender there is nothing to compare, so the labels are blank even when a candidate is
// selected. With both heroes, each label shows the defender's value, the arrow and the candidate's
// value.
void GarrisonDialog::changeHeroInfo() {
  if (!defender_) {
    for (engine::Label* label : {nameChange_, limitChange_, soldiersChange_}) label->setString("");
  } else if (!candidate_) {
    showNumber(nameChange_, defender_->getLv());
    showNumber(limitChange_, defence_.cityDefenceMax);
    showNumber(soldiersChange_, defender_->getSoldierCountMax());
  } else {
    // Both limits are worked out by the same rule at the same palace level, so the difference
    // shown comes from the heroes' level and rarity alone.
    const auto limitWith = [this](const HeroState& hero) {
      return rules::cityDefenceLimit(player_->getPalaceLevel(), hero.getLv(), hero.getRarity());
    };
    nameChange_->setString(changeText(defender_->getName(), candidate_->getName()));
    limitChange_->setString(changeText(limitWith(*defender_), limitWith(*candidate_)));
    soldiersChange_->setString(changeText(soldiersOf(*defender_), soldiersOf(*candidate_)));
  }
}

void GarrisonDialog::refreshCityDefence() {
  // A cost of zero disables the button, as there is nothing to pay for.
  setButtonEnabled(reinforceButton_, defence_.neededCoin != 0);
  soldiers_->setString(defender_ ? soldiersOf(*defender_) : "");
  showNumber(price_, defence_.neededCoin);
  bar_->setPercentage(barPercent(defence_.cityDefence, defence_.cityDefenceMax));
  strength_->setString(ratioText(defence_.cityDefence, defence_.cityDefenceMax));
  // The effect is held in hundredths of a percent and the division drops the rest: 1250 shows as
  // "12%".
  bonus_->setString(std::to_string(defence_.effect / 100) + "%");
}

void GarrisonDialog::onButton(int tag) {
  GameState* state = GameState::shareState();
  if (tag == dialog_tag::kReinforce) {
    if (player_->getCoin() <= defence_.neededCoin) return showTip("commonTips", "notEnoughCoin");
    awaitReply(state->doReinforceCityDefence(this, &GarrisonDialog::reinforceCityDefence));
  } else if (candidate_ && candidate_->getState() == hero_state::kFree) {
    awaitReply(state->doSetBuildingHero(state->getPlayerId(), palaceId_, candidate_->getUuid(), this,
                                        &GarrisonDialog::setBuildingHeroCallback));
  }
}

void GarrisonDialog::loadCityDefence() {
  awaitReply(GameState::shareState()->doGetCityDefence(this, &GarrisonDialog::loadCityDefenceCallback));
}

void GarrisonDialog::setBuildingHeroCallback(int result) { postReply(result, kDefenderChanged); }

void GarrisonDialog::handleUpdate(int code) {
  switch (code) {
    case kDefenderChanged:
      // First step of a chain: this reply posts kHeroesLoaded, which rebuilds the cards and
      // requests the defence, whose reply posts kDefenceLoaded and redraws the figures.
      awaitReply(GameState::shareState()->doLoadInfoPlayerHeroList(this, &GarrisonDialog::loadInfoPlayerHeroCallback));
      return showTip(kSection, "setDefenceHeroSuccess");
    case kHeroesLoaded:
      refreshHeroMenu();
      return loadCityDefence();
    case kReinforced:
      // The reinforcement's reply carries only the new strength, so the price, the limit and the
      // bonus are fetched again. The city's panel is told to refresh as well.
      loadCityDefence();
      postToCity(city_code::kRefreshPanel);
      return showTip(kSection, "reinforceCitySuccess");
    case kDefenceLoaded:
      return refreshCityDefence();
  }
}

void GarrisonDialog::reinforceCityDefence(int result, int cityDefence) {
  // On failure the old value stays, and the result still goes to postReply.
  if (result == result::kGameOk) defence_.cityDefence = cityDefence;
  postReply(result, kReinforced);
}

void GarrisonDialog::loadCityDefenceCallback(int result, CityDefence defence) {
  if (result == result::kGameOk) defence_ = defence;
  postReply(result, kDefenceLoaded);
}

// Replacing the dictionary does not invalidate the selection, since defender_ and candidate_
// retain their heroes until refreshHeroMenu picks new ones.
void GarrisonDialog::loadInfoPlayerHeroCallback(int result, engine::Dictionary* heroes) {
  if (result == result::kGameOk) heroes_ = heroes;
  postReply(result, kHeroesLoaded);
}

}  // namespace tolvar
