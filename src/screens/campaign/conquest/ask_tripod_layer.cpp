/*
 * Shows one state in four panels: its protecting hero, a description, the soldiers for sale and a
 * formation of nine cells. Much of it depends on ownsState(): an owner can buy, change the hero
 * and rearrange cells, while others can detect the defence and go to fight. init() builds the
 * panels, and the show methods refill them from the model. Server callbacks store their answer and
 * post a code; handleUpdate() moves the stored data into the model and redraws. update() polls two
 * model flags, one of them raised by the buying dialog.
 */
#include "screens/campaign/conquest/ask_tripod_layer.h"

#include "data/game_info.h"
#include "data/language_mgr.h"
#include "data/rules/army_rules.h"
#include "engine/base/boxed.h"
#include "net/game_state.h"
#include "screens/campaign/conquest/ask_tripod_buy_soldier_layer.h"
#include "screens/campaign/conquest/ask_tripod_model.h"
#include "screens/campaign/conquest/ask_tripod_pre_fighting_layer.h"
#include "screens/campaign/conquest/ask_tripod_pre_fighting_selected_hero_layer.h"
#include "screens/common/heroes/formation_look.h"
#include "screens/common/kit/format_text.h"

namespace tolvar {
namespace {

using engine::Dictionary;
using engine::Node;
using Model = AskTripodModel3Object;

constexpr char kLayoutFile[] = "AskTripodLayerUIConfig.xml";
constexpr char kSection[] = "AskTripodLayer";
constexpr int kMenuZ = 10;
constexpr int kDialogZ = 10;
constexpr int kTopZ = 100;
constexpr int kFormationBackZ = -1;
constexpr int kStatsPerBonus = 60;
constexpr int kBonusCycle = 100;
// The hero's portrait stands a little off its cell.
constexpr engine::Point kHeroCellOffset{-8, -18};
constexpr float kCellSide = 50;

// Passed to Layout to tell apart the groups of entries, so reordering changes what each builder
// reads.
enum Set { kHeroSet, kDescriptionSet, kPurchaseSet, kFormationSet, kHintSet, kFightSet };
enum Tag {
  kToastTag = 1,
  kPortraitTag,
  kQualityTag,
  kNameTag,
  kLevelTag,
  kVitTag,
  kIntTag,
  kStrTag,
  kSkillPointTag,
  kSoldierTag,
  kCoinIconTag,
  kPriceTag,
  kAttackNameTag,
  kAttackTag,
  kSurvivalNameTag,
  kSurvivalTag,
  kDetectTag,
  kChooseTag,
  kMenuTag,
  kDescriptionBackTag,
  kDescriptionTitleTag,
  kOwnerCaptionTag,
  kOwnerTag,
  kDescriptionTag,
  kPurchaseBackTag,
  kFirstKindTag,  // Six for each kind: icon, border, frame, count, name plate, name.
  // Three kinds of six parts fill 26 to 43, the buy buttons 44 to 46 and the cells 47 to 55, with
  // 51 falling on cell 4; a longer group would run into the next one.
  kFirstBuyTag = 44,
  kFirstCellTag = 47,
  kHeroCellTag = 51,
  kFirstHintTag = 56,
  kSecondHintTag,
  kFightTag,
};
enum KindPart { kKindIcon, kKindBorder, kKindFrame, kKindCount, kKindPlate, kKindName, kKindParts };
enum CellTag { kCellBorderTag = 3, kCellNameTag = 4, kCellNamePlateTag = 5 };
enum Update { kDetected = 1, kFormationSaved, kProtectorSet, kReloaded, kHeroesForFight };

constexpr const char* kKindEntries[] = {"heavyarmedinfantry", "marksman", "palaceguard"};
// These arrays count the kinds from 0, while soldier_kind counts from 1 and keeps 0 for the empty
// cell; hence the kind + 1 in keysOf().
constexpr int kKindCodes[] = {14, 24, 34};
// Indexed by the soldier_kind number, with the picture of an empty cell at 0.
constexpr const char* kTappedPictures[] = {"u_06_13.png", "u_06_04.png", "u_06_08.png", "u_06_12.png"};
constexpr char kEmptyBorder[] = "u_01_201.png";
constexpr char kSoldierBorder[] = "u_01_203.png";

GameState& server() { return *GameState::shareState(); }
Model& model() { return conquestModel(); }
bool ownsState() { return model().GetIsOccupyTheState(); }
int stateId() { return model().getSelectStateId(); }

std::string text(const std::string& key) { return languageText(kSection, key); }

// Both operators work on whole numbers from left to right: 750 / 60 is 12, shown as "+12%". The
// remainder starts over at 100, so 6060 gives 101 and shows "+1%".
std::string bonusText(int value) { return "+" + std::to_string(value / kStatsPerBonus % kBonusCycle) + "%"; }

// Null when the record has no general_type or the game data know no such hero; the callers test
// for it.
const HeroInfo* protectingHero() {
  const std::optional<int> type = Model::GetIntValue(model().GetStateInfo(), "general_type");
  return type ? GameInfo::sharedInfo()->getHeroInfo(*type) : nullptr;
}

int soldierCodeAt(const engine::Array* codes, int cell) {
  // A missing array and a cell without an integer both give 0, the code for no soldier.
  const auto* code = codes ? codes->at<engine::Integer>(cell) : nullptr;
  return code ? code->getValue() : 0;
}

}  // namespace

bool AskTripodLayer::init() {
  addToast({kTopZ, kToastTag});
  // The menu comes before the panels because their builders put buttons in it; the tag lets the
  // model's helpers find those buttons again.
  menu_ = addTo(this, engine::Menu::createAtOrigin(), {kMenuZ, kMenuTag});
  buildHeroPanel(Layout(kLayoutFile, kSection, kHeroSet));
  buildDescription(Layout(kLayoutFile, kSection, kDescriptionSet));
  buildPurchase(Layout(kLayoutFile, kSection, kPurchaseSet));
  buildFormation(Layout(kLayoutFile, kSection, kFormationSet));
  const Layout hints(kLayoutFile, kSection, kHintSet);
  hints.caption(this, "label_phalanx_description1", "Description1", {.tag = kFirstHintTag});
  hints.caption(this, "label_phalanx_description2", "Description2", {.tag = kSecondHintTag});
  const Layout fight(kLayoutFile, kSection, kFightSet);
  fight.button(
      menu_, "mis_fight_button",
      [this] { awaitReply(server().doLoadInfoPlayerHeroList(this, &AskTripodLayer::Battle_loadInfoPlayerHeroList)); },
      "bmf_fight_button", "Fight", {.tag = kFightTag});
  showFightButton();
  return true;
}

void AskTripodLayer::setBusy(bool busy) {
  // Inside a window the busy indicator belongs to the parent, and init() adds none here; without a
  // Screen as parent the base handles the call.
  if (auto* window = dynamic_cast<Screen*>(getParent())) return window->setBusy(busy);
  Screen::setBusy(busy);
}

void AskTripodLayer::buildHeroPanel(const Layout& layout) {
  layout.add(this, "scale9sprite_bg");
  layout.sprite(this, "sprite_hero_head_icon", {.tag = kPortraitTag});
  layout.sprite(this, "sprite_color_shade", {.tag = kQualityTag});
  layout.addAll(this, {"sprite_hero_frame", "sprite_hero_name_background"});
  layout.label(this, "label_hero_name", {}, {.tag = kNameTag});
  const std::pair<const char*, const char*> captions[] = {
      {"bmf_hero_level_name", "Level"}, {"bmf_hero_con_name", "CON"},
      {"bmf_hero_int_name", "INT"},     {"bmf_hero_str_name", "STR"},
      {"bmf_hero_sp_name", "SP"},       {"bmf_hero_soldier_number_name", "SoldierNumber"}};
  for (const auto& [entry, key] : captions) layout.caption(this, entry, key);
  const std::pair<const char*, int> values[] = {
      {"bmf_hero_level_number", kLevelTag},     {"label_hero_con_number", kVitTag},
      {"label_hero_int_number", kIntTag},       {"label_hero_str_number", kStrTag},
      {"lable_hero_sp_number", kSkillPointTag}, {"label_hero_soldier_number_number", kSoldierTag}};
  for (const auto& [entry, tag] : values) layout.label(this, entry, {}, {.tag = tag});
  layout.sprite(this, "sprite_coin", {.tag = kCoinIconTag});
  layout.label(this, "label_coin_number", {}, {.tag = kPriceTag});
  layout.caption(this, "lable_soldier_atk_addition_name", "SoldierATK", {.tag = kAttackNameTag});
  layout.label(this, "lable_soldier_atk_addition_rate", {}, {.tag = kAttackTag});
  layout.caption(this, "lable_soldier_surival_name", "SoldierSurival", {.tag = kSurvivalNameTag});
  layout.label(this, "lable_soldier_survival_rate", {}, {.tag = kSurvivalTag});
  const auto detect = [this] {
    awaitReply(server().doStateDetect(stateId(), server().getPlayerId(), this, &AskTripodLayer::StateDetectCallback));
  };
  layout.button(menu_, "mis_detect", detect, "bmf_detect", "Detect", {.tag = kDetectTag});
  const auto choose = [this] { addTo(this, AskTripodPreFightingSelectedHeroLayer::create(), {kDialogZ}); };
  layout.button(menu_, "mis_selected_hero", choose, "bmf_selected_hero", "SelectedHero", {.tag = kChooseTag});
  // Filled at once, so that the labels created empty above get their values and the buttons fit
  // the owner.
  showHeroPanel(kPlain);
}

void AskTripodLayer::buildDescription(const Layout& layout) {
  layout.add(this, "scale9sprite_introduce_background", {.tag = kDescriptionBackTag});
  layout.label(this, "bmf_introduce_title", {}, {.tag = kDescriptionTitleTag});
  layout.caption(this, "lable_owner_text", "Owner", {.tag = kOwnerCaptionTag});
  layout.label(this, "lable_owner_name", {}, {.tag = kOwnerTag});
  layout.label(this, "lable_city_description", {}, {.tag = kDescriptionTag});
  showDescription();
}

void AskTripodLayer::buildPurchase(const Layout& layout) {
  layout.add(this, "scale9sprite_buy_soldier_background", {.tag = kPurchaseBackTag});
  for (int kind = 0; kind < soldier_kind::kCount; ++kind) {
    const std::string stem = kKindEntries[kind];
    // Kind 1 starts at 26 + 1 * 6 = 32 and takes the tags up to 37.
    const int first = kFirstKindTag + kind * kKindParts;
    // The marksman's name plate alone lacks "name_" in its entry.
    const std::string plate = kind == 1 ? "sprite_marksman_background" : "sprite_" + stem + "_name_background";
    layout.sprite(this, "sprite_" + stem + "_icon", {.tag = first + kKindIcon});
    layout.sprite(this, "sprite_" + stem + "_shade", {.tag = first + kKindBorder});
    layout.sprite(this, "sprite_" + stem + "_frame", {.tag = first + kKindFrame});
    layout.label(this, "bmf_" + stem + "_number", {}, {.tag = first + kKindCount});
    layout.sprite(this, plate, {.tag = first + kKindPlate});
    layout.caption(this, "lable_" + stem + "_name", soldier_kind::keysOf(kind + 1).name, {.tag = first + kKindName});
    // kind is captured by value, because the callback runs long after the loop variable is gone.
    layout.button(menu_, "mis_buy_" + stem, [this, kind] { buy(kKindCodes[kind]); }, "bmf_buy_" + stem, "Enlist",
                  {.tag = kFirstBuyTag + kind});
  }
  showPurchase(kPlain);
}

void AskTripodLayer::buildFormation(const Layout& layout) {
  layout.add(this, "scale9sprite_phalanx_background", {kFormationBackZ});
  const float x = layout.number("x");
  const float dx = layout.number("dx");
  const float y = layout.number("y");
  const float dy = layout.number("dy");
  for (int cell = 0; cell < 9; ++cell) {
    const int column = cell % 3;
    const int row = cell / 3;
    // Cells run row by row: cell 5 has column 2 and row 1. The row's share is subtracted, so later
    // rows get a smaller y.
    const engine::Point at{x + dx * static_cast<float>(column), y - dy * static_cast<float>(row)};
    // The hero's cell is a plain sprite that cannot be tapped and gets no entry in cells_; loops
    // over cells_ therefore test for null.
    if (cell == rules::kHeroCell) {
      Node* hero = layout.sprite(this, "sprite_phalanx_hero_head_icon", {.tag = kHeroCellTag});
      hero->setPosition(at + kHeroCellOffset);
      layout.sprite(hero, "sprite_phalanx_hero_color_shade", {.tag = kCellBorderTag});
      layout.sprite(hero, "sprite_phalanx_hero_frame");
      continue;
    }
    auto* item = layout.item(menu_, "mis_phalanx", {this, &AskTripodLayer::changeCell}, {.tag = kFirstCellTag + cell});
    // The user value holds the soldier kind of the cell; changeCell() steps it and
    // SaveSoldierPhalanx() sends it.
    item->setUserValue(soldier_kind::kEmpty);
    item->setAnchorPoint({0.5f, 0.5f});
    item->setPosition(at);
    layout.sprite(item, "sprite_phalanx_color_shade", {.tag = kCellBorderTag});
    layout.sprite(item, "sprite_phalanx_frame");
    layout.sprite(item, "sprite_phalanx_name_background", {.tag = kCellNamePlateTag});
    layout.label(item, "label_phalanx_name", {}, {.tag = kCellNameTag});
    // showCell() looks the item up in cells_, so it must be stored first.
    cells_[cell] = item;
    showCell(cell, kTappedPictures[0], kEmptyBorder, "");
  }
  showFormation(kPlain);
}

void AskTripodLayer::showHeroPanel(Reason reason) {
  const Dictionary* record = model().GetStateInfo();
  const HeroInfo* hero = protectingHero();
  const auto level = Model::GetIntValue(record, "general_level");
  const auto vit = Model::GetIntValue(record, "phy");
  const auto intelligence = Model::GetIntValue(record, "intelligence");
  const auto strength = Model::GetIntValue(record, "force");
  const auto skillPoints = Model::GetIntValue(record, "mp");
  const auto soldiers = Model::GetIntValue(record, "soldier_num");
  const auto price = Model::GetIntValue(record, "detect_coin");
  // One missing value is enough to leave the whole panel as it is, buttons included, and show a
  // tip instead of mixing old and new numbers.
  if (!hero || !level || !vit || !intelligence || !strength || !skillPoints || !soldiers || !price) {
    return showTip(text("OccupyHeroDataError"));
  }
  Model::SetLayerSpriteIcon(this, kPortraitTag, hero->getPicture());
  Model::SetLayerSpriteIcon(this, kQualityTag, model().GetShade());
  Model::SetLayerLabelStr(this, kNameTag, hero->getName());
  Model::SetLayerBmfStr(this, kLevelTag, *level);
  Model::SetLayerLabelStr(this, kVitTag, *vit);
  Model::SetLayerLabelStr(this, kIntTag, *intelligence);
  Model::SetLayerLabelStr(this, kStrTag, *strength);
  Model::SetLayerLabelStr(this, kSkillPointTag, *skillPoints);
  const int bought = model().getAddInfantryNumber() + model().getAddArcherNumber() + model().getAddCavalryNumber();
  // A detection reports its own number, which replaces the sum. Otherwise 500 in the record and 30
  // bought show as 530.
  Model::SetLayerLabelStr(this, kSoldierTag, reason == kDetected ? detectedCount_ : *soldiers + bought);

  const bool own = ownsState();
  // The price belongs to detecting, so icon, price and button appear for a state that the player
  // does not hold; an owner sees the bonuses and the hero choice instead.
  Model::SetLayerSpriteVisible(this, kCoinIconTag, !own);
  Model::SetLayerLabelStr(this, kPriceTag, *price);
  Model::SetLayerLabelVisible(this, kPriceTag, !own);
  Model::SetLayerLabelStr(this, kAttackTag, bonusText(*strength));
  Model::SetLayerLabelStr(this, kSurvivalTag, bonusText(*intelligence));
  for (const int tag : {kAttackNameTag, kAttackTag, kSurvivalNameTag, kSurvivalTag}) {
    if (Node* node = getChildByTag(tag)) node->setVisible(own);
  }
  Model::SetLayerMenuItemVisible(this, kMenuTag, kDetectTag, !own);
  Model::SetLayerMenuItemVisible(this, kMenuTag, kChooseTag, own);
}

void AskTripodLayer::showDescription() {
  const bool shown = !ownsState();
  for (const int tag : {kDescriptionBackTag, kDescriptionTitleTag, kOwnerCaptionTag, kOwnerTag, kDescriptionTag}) {
    if (Node* node = getChildByTag(tag)) node->setVisible(shown);
  }
  if (!shown) return;
  // Text keys count states from 0, so state 1 reads City0 and CityDescription0.
  const std::string index = std::to_string(stateId() - 1);
  Model::SetLayerBmfStr(this, kDescriptionTitleTag, text("IntroduceTitle") + text("City" + index));
  std::string owner = Model::GetStringValue(model().GetStateInfo(), "nick_name").value_or("");
  if (owner.empty()) owner = text("DefaultOwner");
  Model::SetLayerLabelStr(this, kOwnerTag, owner);
  Model::SetLayerLabelStr(this, kDescriptionTag,
                          "    " + text("CityDescription" + index) + "\n" + text("DescriptionExtend"));
}

void AskTripodLayer::showPurchase(Reason reason) {
  const bool shown = ownsState();
  if (Node* back = getChildByTag(kPurchaseBackTag)) back->setVisible(shown);
  for (int kind = 0; kind < soldier_kind::kCount; ++kind) {
    const int first = kFirstKindTag + kind * kKindParts;
    for (int part = 0; part < kKindParts; ++part) {
      if (Node* node = getChildByTag(first + part)) node->setVisible(shown);
    }
    Model::SetLayerMenuItemVisible(this, kMenuTag, kFirstBuyTag + kind, shown);
    if (!shown) continue;
    const SoldierInfo* soldier = soldierInfoOfCode(kKindCodes[kind]);
    if (soldier) {
      Model::SetLayerSpriteIcon(this, first + kKindIcon, soldier->getSoldierPicture());
      Model::SetLayerSpriteIcon(this, first + kKindBorder, soldier->getShade());
    }
    int count = Model::GetIntValue(model().GetStateInfo(), soldier_kind::keysOf(kind + 1).count).value_or(0);
    // The model's tally is added only after a purchase: 40 in the record and 5 bought show 45.
    if (reason == kBought) count += model().boughtOf(kKindCodes[kind]);
    Model::SetLayerBmfStr(this, first + kKindCount, count);
  }
  if (reason == kDetected) Model::SetLayerLabelStr(this, kSoldierTag, detectedCount_);
}

void AskTripodLayer::showCell(int cell, const std::string& picture, const std::string& border,
                              const std::string& name) {
  engine::SpriteItem* item = cells_[cell];
  // The two states of the item need a sprite each; the pressed one is darkened.
  for (const bool pressed : {false, true}) {
    engine::Sprite* image = engine::Sprite::createWithFrameName(picture);
    const float width = image->getContentSize().width;
    // A picture 100 wide is scaled by 0.5 to fit the side of 50. The test keeps a picture without
    // width from dividing by zero.
    if (width > 0) image->setScale(kCellSide / width);
    if (pressed) image->setColor({200, 200, 200});
    pressed ? item->setSelectedImage(image) : item->setNormalImage(image);
  }
  // Set on each change, so the cell keeps the side of 50 whatever the size of the picture.
  item->setContentSize({kCellSide, kCellSide});
  if (auto* shade = item->getChildByTag<engine::Sprite>(kCellBorderTag)) shade->setFrameName(border);
  if (auto* label = item->getChildByTag<engine::Label>(kCellNameTag)) label->setString(name);
  // An empty cell has no name to show on its plate.
  if (Node* plate = item->getChildByTag(kCellNamePlateTag)) plate->setVisible(!name.empty());
}

void AskTripodLayer::showFormation(Reason reason) {
  if (const HeroInfo* hero = protectingHero()) {
    Model::SetLayerSpriteIcon(this, kHeroCellTag, hero->getPicture());
    Node* heroCell = getChildByTag(kHeroCellTag);
    if (auto* shade = heroCell ? heroCell->getChildByTag<engine::Sprite>(kCellBorderTag) : nullptr) {
      shade->setFrameName(model().GetShade());
    }
  }
  const engine::Array* codes = nullptr;
  // Detection shows the formation from the server's answer, an owner sees the one in the state
  // record, and for anybody else the method ends with the cells as they were.
  if (reason == kDetected) {
    codes = model().getArrayBattlePhalanx();
  } else if (ownsState()) {
    codes = model().GetStateInfo() ? model().GetStateInfo()->get<engine::Array>("battle_array") : nullptr;
  } else {
    return;
  }
  for (int cell = 0; cell < 9; ++cell) {
    if (!cells_[cell]) continue;
    const int code = soldierCodeAt(codes, cell);
    // A detected formation is for looking at only and does not touch the user values, which hold
    // what would be saved.
    if (reason != kDetected) cells_[cell]->setUserValue(TranslateTypeToIndex(code));
    const SoldierInfo* soldier = code ? soldierInfoOfCode(code) : nullptr;
    if (!soldier) {
      showCell(cell, kTappedPictures[0], kEmptyBorder, "");
      continue;
    }
    showCell(cell, soldier->getSoldierPicture(), soldier->getShade(), soldier->getName());
  }
}

void AskTripodLayer::showFightButton() {
  const bool own = ownsState();
  Model::SetLayerMenuItemVisible(this, kMenuTag, kFightTag, !own);
  Model::SetLayerLabelVisible(this, kFirstHintTag, own);
  Model::SetLayerLabelVisible(this, kSecondHintTag, own);
}

void AskTripodLayer::changeCell(engine::Object* sender) {
  // The items exist for every state, but only an owner may change them.
  if (!ownsState()) return;
  const int cell = tagOf(sender) - kFirstCellTag;
  engine::SpriteItem* item = cells_.at(static_cast<std::size_t>(cell));
  // With three kinds this runs 1, 3, 2 and back to 1; an empty cell becomes (0 + 1) % 3 + 1 = 2.
  // The result is never 0, so tapping cannot empty a cell.
  const int kind = static_cast<int>((item->getUserValue() + 1) % soldier_kind::kCount) + 1;
  item->setUserValue(kind);
  showCell(cell, kTappedPictures[kind], kSoldierBorder, text(soldier_kind::keysOf(kind).name));
}

void AskTripodLayer::SaveSoldierPhalanx() {
  // Nine codes in cell order, joined by eight commas. The hero's cell is sent as 0, and a cell
  // without an item counts as empty, so every position keeps its place.
  std::string formation;
  for (int cell = 0; cell < 9; ++cell) {
    if (cell > 0) formation += ",";
    const int kind = cells_[cell] ? static_cast<int>(cells_[cell]->getUserValue()) : soldier_kind::kEmpty;
    formation += std::to_string(cell == rules::kHeroCell ? 0 : TranslateIndexToType(kind));
  }
  awaitReply(server().doStateChangeBattleArray(server().getPlayerId(), stateId(), formation, this,
                                               &AskTripodLayer::StateChangeBattleArrayCallback));
}

void AskTripodLayer::buy(int code) {
  // The dialog reads the kind from the model while it is created, so it has to be set first.
  model().setSelectedBuySoldierType(code);
  addTo(this, AskTripodBuySoldierLayer::create(), {kDialogZ});
}

void AskTripodLayer::StateDetectCallback(int result, int soldierCount, engine::Array* formation) {
  // The answer is stored before the code is posted, because handleUpdate() takes it from these
  // members.
  detectedCount_ = soldierCount;
  detectedFormation_ = formation;
  postReply(result, kDetected);
}

// Whatever the answer, the window closes; it tells of a failure first.
void AskTripodLayer::StateChangeBattleArrayCallback(int result) { postReply(result, kFormationSaved, true); }

void AskTripodLayer::SetStateGeneralCallback(int result) { postReply(result, kProtectorSet); }

void AskTripodLayer::Battle_loadInfoPlayerHeroList(int result, Dictionary* heroes) {
  heroes_ = heroes;
  postReply(result, kHeroesForFight);
}

void AskTripodLayer::reloadAfterNewHero() {
  // Two replies are joined under one code, and 2 has to match the number of part() callbacks
  // below. The && sends the second request only when the first call returned true.
  joinReplies(reloads_, 2, kReloaded);
  awaitReply(server().doGetStateInfo(server().getPlayerId(), stateId(), this,
                                     reloads_.part([this](Dictionary* record) { GetStateInfoCallback(record); })) &&
             server().doLoadInfoPlayerHeroList(
                 this, reloads_.part([this](Dictionary* heroes) { LoadInfoPlayerHeroListCallback(heroes); })));
}

void AskTripodLayer::update(float dt) {
  Screen::update(dt);
  if (model().GetIsNeedToUpdateMyHeroInfo()) {
    // Cleared before the request, so that the next update does not send it again.
    model().SetIsNeedToUpdateMyHeroInfo(false);
    awaitReply(server().doSetStateGeneral(server().getPlayerId(), stateId(), model().GetSelectedUuid(), this,
                                          &AskTripodLayer::SetStateGeneralCallback));
  }
  if (model().getIsNeedUpdateBuySoldierInfo()) {
    // The buying dialog raised this after it had updated the tally that both methods read.
    model().setIsNeedUpdateBuySoldierInfo(false);
    showHeroPanel(kBought);
    showPurchase(kBought);
  }
}

void AskTripodLayer::handleUpdate(int code) {
  switch (code) {
    case kDetected:
      model().setSoldierNumber(detectedCount_);
      // showFormation(kDetected) reads the array back from the model, so it is stored before
      // redrawing.
      model().setArrayBattlePhalanx(detectedFormation_);
      showHeroPanel(kDetected);
      showDescription();
      showFormation(kDetected);
      return;
    case kFormationSaved:
      // This code also arrives after a failure, as its callback posts with true; the window polls
      // the two flags and closes in either case.
      return lastResult() == result::kGameOk ? model().setIsChangeBattleArrayOK(true)
                                             : model().setIsChangeBattleArrayFaile(true);
    case kProtectorSet:
      return reloadAfterNewHero();
    case kReloaded:
      // Both show methods read the record from the model, so the fresh one goes in before they
      // redraw.
      model().SetStateInfo(record_);
      model().SetDictHeroList(heroes_);
      showHeroPanel(kPlain);
      showFormation(kPlain);
      return;
    case kHeroesForFight: {
      model().SetDictHeroList(heroes_);
      Node* window = getParent();
      Node* map = window ? window->getParent() : nullptr;
      // Without a map above the window nothing is opened and the window stays.
      if (!map) return;
      // The fight screen is added to the map because the window is about to go. The map was
      // fetched before the removal, since getParent() would no longer lead to it, and nothing
      // after the removal touches this layer.
      addTo(map, AskTripodPreFightingLayer::create(), {kDialogZ});
      window->removeFromParent();
      return;
    }
  }
}

}  // namespace tolvar
