/*
 * Sets which soldiers, and how many, stand in one cell of the current hero's formation. The list
 * offers the kinds to pick from, choose shows a kind's figures and sets the slider's range for it,
 * and the Add button writes kind and count to heroModel() before closing. limits_ is taken from
 * the model once at opening and tells what the cell held then, which both the slider's range and
 * the give-back on Add depend on. What has changed is marked by flags in the model, not redrawn
 * from here.
 */
#include "screens/heroes/selected_soldier_layer.h"

#include "data/soldier_info.h"
#include "engine/scene/director.h"
#include "screens/common/tutorial/tutorial.h"
#include "screens/heroes/hero_model.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/common_control_slider.h"

namespace tolvar {
namespace {

using engine::Sprite;

// The numbers 5, 7, 9 and 11 are not free: the captions take them, as addFigures tags each one
// below its value.
enum Tag {
  kTagBorder = 0,
  kTagUpperArrow = 1,
  kTagLowerArrow = 2,
  kTagName = 3,
  kTagNoSoldiers = 4,
  kTagHp = 6,
  kTagAttack = 8,
  kTagDefence = 10,
  kTagAvailable = 12,
  kTagCount = 13,
  kTagMinus = 14,
  kTagPlus = 15,
  kTagMaximum = 16,
  kTagAdd = 17,
  kTagClose = 19,
  kTagMenu = 20,
  kTagSlider = 21,
  kTagList = 22,
  kTagToast = 23,
  kTagBusy = 24,
};

constexpr int kListSide = 2;
constexpr int kArrowZ = 1;
constexpr int kMapColumns = 3;
constexpr engine::Point kAboveNamePlate{0, 27};
constexpr float kTutorialSoldiers = 200;

}  // namespace

bool SelectedSoldierLayer::init() {
  const HeroModel3Object& model = heroModel();
  limits_ = {model.getCurrentEditPhalanxType(), model.getCurrentEditPhalanxNum(), model.getCurrentHeroPlacedSoldiers(),
             model.hero().getSoldierCountMax()};
  const std::vector<int> codes = listedCodes();

  layout_.addAll(this, {"scale9SpriteBg", "scale9SpriteLeft", "scale9SpriteRight", "scale9SpriteRightInside"});
  addList(codes);
  addFormationMap();
  layout_.add(this, "InputBackgroudSprite");
  name_ = layout_.label(this, "NameLabel", "", {.tag = kTagName});
  layout_.caption(this, "NoEnoughEditSoldierLabel", "NoEnoughEditSoldier", {.tag = kTagNoSoldiers})
      ->setVisible(codes.empty());
  addFigures();
  addButtons();
  // Beneath the menu, as the layout places them.
  layout_.addAll(this, {"sprLeftBG", "sprRightBG"});
  addSlider();
  addToastAndBusyIndicator(kTagToast, kTagBusy);
  // A manned cell opens on its own soldiers, an empty one on the first kind listed, and code 0
  // stands for no kind at all. The call comes this late because choose writes to the list, the
  // figures and the slider.
  choose(limits_.cellCount > 0 ? limits_.cellCode : codes.empty() ? 0 : codes.front());

  if (tutorial::advance(step::kFirstCell, step::kFirstSoldiers, this) ||
      tutorial::advance(step::kSecondCell, step::kSecondSoldiers, this)) {
    // Set after choose, which puts the slider back to the cell's own count.
    slider_->setValue(kTutorialSoldiers);
  }
  return true;
}

std::vector<int> SelectedSoldierLayer::listedCodes() const {
  std::vector<int> codes;
  for (int type = 1; type <= kSoldierTypeCount; ++type) {
    for (int rank = 1; rank <= kSoldierRankCount; ++rank) {
      const int code = soldierCode(static_cast<SoldierType>(type), rank);
      // A kind with none available is still listed if the cell holds some, so that they can be
      // kept, reduced or taken out.
      if (heroModel().getSoldierNum(code) > 0 || limits_._getInitCurValue(code) > 0) codes.push_back(code);
    }
  }
  return codes;
}

void SelectedSoldierLayer::addList(const std::vector<int>& codes) {
  const int count = static_cast<int>(codes.size());
  // A list that fits its cells shows its upper arrow until it reports its end or its middle, and then neither arrow.
  constexpr ArrowSteps kFitting{
      {ArrowMove::kKeep, ArrowMove::kKeep}, {ArrowMove::kHide, ArrowMove::kHide}, {ArrowMove::kHide, ArrowMove::kHide}};
  // Four entries fit in the two by two view, so scrolling begins with the fifth.
  const bool scrolls = count > kListSide * kListSide;
  auto* upper = layout_.add(this, "sprLeft", {kArrowZ, kTagUpperArrow});
  auto* lower = layout_.add(this, "sprRight", {kArrowZ, kTagLowerArrow});
  setArrows(upper, lower, {true, scrolls, scrolls ? kArrowsFollowList : kFitting});
  list_ = addTo(this, createSlideList(layout_, kListSide, kListSide, count, true), {.tag = kTagList});
  list_->setDelegate(this);

  for (int index = 0; index < count; ++index) {
    const SoldierInfo* soldier = soldierInfoOfCode(codes[index]);
    // The code serves as the entry's tag: selected reads the choice from it, and choose finds the
    // entry to mark by it.
    Sprite* entry = layout_.icon(list_->getLayerForChild(), "soldier",
                                 orEmpty(soldier, &SoldierInfo::getSoldierPicture), {.tag = codes[index]});
    entry->setPosition(list_->cellPosition(index) + kAboveNamePlate);
    layout_.icon(entry, "sprShade", orEmpty(soldier, &SoldierInfo::getShade));
    layout_.add(entry, "sprFrame");
    layout_.add(entry, "soldierSelected", {.tag = kTagBorder});
    layout_.add(entry, "sprTypeSoldierBg");
    layout_.label(entry, "label", orEmpty(soldier, &SoldierInfo::getName));
  }
}

void SelectedSoldierLayer::addFormationMap() {
  const HeroModel3Object& model = heroModel();
  for (int cell = 0; cell < rules::kFormationCells; ++cell) {
    const bool manned = cell != rules::kHeroCell && model.getCurrentHeroPhalanxNPlaceNum(cell) > 0;
    const bool edited = cell == model.getCurrentEditPhalanxIndex();
    // The edited cell is tested first, so it keeps its own picture even when soldiers stand in it.
    Sprite* mark = addTo(this, Sprite::createWithFrameName(edited   ? "u_01_373.png"
                                                           : manned ? "u_01_375.png"
                                                                    : "u_01_374.png"));
    mark->setAnchorPoint({0, 0});
    // Cells count along the rows from the top: cell 5 is in column 2 of row 1, and a higher row is
    // drawn lower because its step is subtracted.
    const int column = cell % kMapColumns;
    const int row = cell / kMapColumns;
    mark->setPosition(layout_.number("sprIcon_x") + layout_.number("sprIcon_dx") * column,
                      layout_.number("sprIcon_y") - layout_.number("sprIcon_dy") * row);
  }
}

void SelectedSoldierLayer::addFigures() {
  // A caption's tag is the one before its value's.
  for (const auto& [key, tag] :
       {std::pair{"HP", kTagHp}, {"ATK", kTagAttack}, {"DEF", kTagDefence}, {"SoldierNum", kTagAvailable}}) {
    // For HP this makes "HPNameLabel" with tag 5.
    layout_.caption(this, key + std::string("NameLabel"), key, {.tag = tag - 1});
  }
  layout_.caption(this, "SelectedNameLabel", "Edit");
  hp_ = layout_.label(this, "HPNumLabel", "", {.tag = kTagHp});
  attack_ = layout_.label(this, "ATKNumLabel", "", {.tag = kTagAttack});
  defence_ = layout_.label(this, "DEFNumLabel", "", {.tag = kTagDefence});
  available_ = layout_.label(this, "SoldierNumNumLabel", "", {.tag = kTagAvailable});
  count_ = layout_.label(this, "SelectedNumLabel", "", {.tag = kTagCount});
}

void SelectedSoldierLayer::addButtons() {
  using Self = SelectedSoldierLayer;
  auto* menu = addTo(this, engine::Menu::createAtOrigin(), {.tag = kTagMenu});
  layout_.button(menu, "misSliderLeftMenuItem", {this, &Self::menuSliderLeftMenuItemCallback}, {.tag = kTagMinus});
  layout_.button(menu, "misSliderRightMenuItem", {this, &Self::menuSliderRightMenuItemCallback}, {.tag = kTagPlus});
  // The button carries its word.
  layout_.button(menu, "misMaxMenuItem", {this, &Self::menuMaxMenuItemCallback}, {.tag = kTagMaximum});
  layout_.button(menu, "misbianruMenuItem", {this, &Self::menubianruMenuItemCallback}, "bianruBFM", "Add",
                 {.tag = kTagAdd});
  layout_.button(menu, "miscloseMenuItem", {this, &Self::menucloseMenuItemCallback}, {.tag = kTagClose});
}

void SelectedSoldierLayer::addSlider() {
  Sprite* track = Sprite::createWithFrameName("u_01_325.png");
  track->setColor(kSliderTrackTint);
  slider_ = CommonControlSlider::create(track, Sprite::createWithFrameName("u_01_325.png"),
                                        Sprite::createWithFrameName("u_01_28.png"));
  slider_->setAnchorPoint({0, 0});
  slider_->setPosition(layout_.number("slider_x"), layout_.number("slider_y"));
  // By now addFigures has made count_, which this callback writes to.
  slider_->setValueChangedCallback({this, &SelectedSoldierLayer::sliderActionCallBack});
  addChild(slider_, 0, kTagSlider);
}

void SelectedSoldierLayer::choose(int code) {
  HeroModel3Object& model = heroModel();
  model.setHasSelectedSoldier(true);
  // menubianruMenuItemCallback takes the kind from here, not from the list.
  model.setCurrentSelectedSoldierType(code);
  for (Node* entry : list_->getLayerForChild()->getChildren()) {
    entry->getChildByTag(kTagBorder)->setVisible(entry->getTag() == code);
  }

  const SoldierInfo* soldier = soldierInfoOfCode(code);
  const int free = code == 0 ? 0 : model.getSoldierNum(code);
  // Dividing by 10 drops the rank digit, so code 23 gives 2; getSoldierType then converts that to
  // the type number the figures are looked up by.
  const int type = getSoldierType(code / 10);
  const int rank = soldierRankOfCode(code);
  name_->setString(orEmpty(soldier, &SoldierInfo::getName));
  hp_->setString(HeroModel3Object::getSoldierInfo_HP(type, rank));
  attack_->setString(HeroModel3Object::getSoldierInfo_Atk(type, rank));
  defence_->setString(HeroModel3Object::getSoldierInfo_Def(type, rank));
  available_->setString(std::to_string(limits_._getCurAllowEditSoldierNum(code, free)));
  // The range goes first; set the other way round, the value would meet the maximum of the kind
  // chosen before.
  slider_->setMaximumValue(static_cast<float>(limits_._getMaxValue(code, free)));
  slider_->setValue(static_cast<float>(limits_._getInitCurValue(code)));
}

void SelectedSoldierLayer::selected(engine::Object* entry) {
  playButtonSound();
  choose(tagOf(entry));
  // Choosing a kind is what lets a running tutorial move on.
  if (tutorial::isRunning()) tutorial::allowNext();
}

int SelectedSoldierLayer::getSoldierType(int type) { return HeroModel3Object::getSoldierTypeInt(type); }

void SelectedSoldierLayer::menucloseMenuItemCallback() { close(); }

int SelectedSoldierLayer::chosenCount() const { return static_cast<int>(slider_->getValue()); }
void SelectedSoldierLayer::sliderActionCallBack() { count_->setString(std::to_string(chosenCount())); }
void SelectedSoldierLayer::menuSliderLeftMenuItemCallback() {
  // Steps from the whole count, so 7.6 goes to 6, and at 0 nothing happens.
  if (const int count = chosenCount(); count >= 1) slider_->setValue(count - 1.0f);
}
void SelectedSoldierLayer::menuSliderRightMenuItemCallback() {
  // With a maximum of 8, 7.6 goes to 8, and there the stepping ends.
  if (const int count = chosenCount(); slider_->getMaximumValue() > count) slider_->setValue(count + 1.0f);
}

void SelectedSoldierLayer::menuMaxMenuItemCallback() {
  slider_->setValue(slider_->getMaximumValue());
  tutorial::advance(step::kSecondCell, step::kSecondSoldiers, this);
}

void SelectedSoldierLayer::menubianruMenuItemCallback() {
  HeroModel3Object& model = heroModel();
  const int count = chosenCount();
  // The cell's former soldiers are given back, and the cell is taken out of the count of filled
  // cells, before the new ones go in. Changing 50 to 80 therefore lowers and raises that count,
  // leaving it as it was; changing 50 to 0 lowers it and writes kind 0.
  if (limits_.cellCount != 0) {
    model.returnSoldierToSoldierCount();
    model.deIncreaseAlreadyEditPhalanxNum();
  }
  if (count != 0) model.increaseAlreadyEditPhalanxNum();
  model.updateCurrentHeroPhalanx(count != 0 ? model.getCurrentSelectedSoldierType() : 0, count);
  model.setHasEditingThePhalanx(true);

  model.setIsNeedUpdateHero(true);
  model.setIsNeedUpdatePhalanxNum(true);
  model.setIsNeedUpdateHeroPhalanx(true);
  model.setIsNeedUpdatePhalanxText(true);
  // Assigned on every Add, so outside these two tutorial steps it is set to false.
  model.setIsNeedUpdateNewPlayer(tutorial::isAt(step::kFirstSoldiers) || tutorial::isAt(step::kSecondSoldiers));
  close();
}

void SelectedSoldierLayer::loadInfoPlayerHeroList(int result, engine::Dictionary* heroes) {
  // Kept in a member because handleUpdate receives a code and no dictionary.
  reloadedHeroes_ = heroes;
  postUpdate(result == result::kGameOk ? kClose : kRefreshAndClose);
}

// Either outcome leaves by popScene. After a failure the list in the model is not replaced, and
// the hero is marked for a redraw.
void SelectedSoldierLayer::handleUpdate(int code) {
  if (code == kClose) {
    heroModel().setHeroList(reloadedHeroes_);
  } else {
    showTip(layout_.text("SoldierNumUpdateFailed"));
    heroModel().setIsNeedUpdateHero(true);
  }
  engine::Director::shared().popScene();
}

}  // namespace tolvar
