/*
 * Lets a new player choose a gender, a portrait and a nickname, and sends the choice to the game
 * server. The state is gender_ and portraitTag_; the cells, their marks and the preview are
 * redrawn from these, and one set of eight cells serves both genders by swapping pictures.
 * Choosing a gender resets the portrait to the first cell. While the screen is in the scene, the
 * title's menu is disabled, and a successful reply opens the loading screen in this one's place.
 */
#include "screens/entry/player_creation_layer.h"

#include "data/player_state.h"
#include "engine/actions/timed_actions.h"
#include "net/game_state.h"
#include "screens/common/models/before_game_model.h"
#include "screens/common/routes.h"
#include "screens/entry/title_layer.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/cursor_text_field.h"

namespace tolvar {
namespace {

enum Tag {
  kTagMenu = 5,
  kTagPreview,
  kTagMale,
  kTagFemale,
  kTagStart,
  kTagRandomName = 14,
  kTagInputBackground,
  kTagInput,
  kTagToast,
  kTagBusy,
  kTagList,
  kTagFirstCell = 21,
  kTagLeftArrow = 23,
  kTagRightArrow,
};
// The role items in the menu, and the pictures that the preview takes from them.
enum RoleTag { kTagFirstRole = 1, kTagLastRole = 4, kTagFirstRolePicture = 10 };
// These numbers also occur in Tag, but the marks are children of a cell and are looked up from
// that cell, so they do not meet the tags of the screen's own children.
enum CellTag { kTagNormalMark = 21, kTagSelectedMark };

constexpr char kSection[] = "PlayerCreationLayer";
constexpr int kPortraitsPerGender = 8, kPortraitsShown = 4;
constexpr float kCellScale = 0.4857f, kMarkScale = 1.25f;
constexpr float kRewindSeconds = 0.5f;
constexpr int kMaxNicknameUnits = 8;
constexpr float kInputFontSize = 24, kInputTouchShare = 0.8f;
constexpr engine::Point kInputPlace{170, 138};

// Portraits 0 to 7 are female and 8 to 15 male, while the cells' tags run from 21 to 28 for both.
// Tag 23 is thus portrait 2 for a female and 23 - 21 + 8 = 10 for a male.
int portraitNumber(int tag, Gender gender) {
  return tag - kTagFirstCell + (gender == Gender::Male ? kPortraitsPerGender : 0);
}

}  // namespace

std::string PlayerCreationLayer::getNickNameByTagAndGender(int tag, Gender gender) {
  return avatarPicture(portraitNumber(tag, gender));
}

std::string PlayerCreationLayer::getNickNameIndexByTagAndGender(int tag, Gender gender) {
  return std::to_string(portraitNumber(tag, gender));
}

PlayerCreationLayer::PlayerCreationLayer() {
  const Layout layout("PlayerCreationLayerUIConfig.xml", kSection);
  addShade();
  layout.addAll(this, {"scale9SpriteBg", "scale9SpriteTop"});
  layout.caption(this, "TitleBMF", "Title");
  leftArrow_ = layout.sprite(this, "sprLeft", {.tag = kTagLeftArrow});
  setArrows(leftArrow_, layout.sprite(this, "sprRight", {.tag = kTagRightArrow}), kArrowsFollowList);
  addPortraitList(layout);
  addMenu(layout);
  preview_ = layout.sprite(this, "sprShowSprite", {.tag = kTagPreview});
  // The frame has the same tag as the preview, which is why the code reaches the preview through
  // preview_ and not by its tag.
  layout.sprite(this, "sprShowSpriteFrame", {.tag = kTagPreview});
  layout.caption(this, "tipLabel", "Tip");
  addNicknameInput(layout);
  addToastAndBusyIndicator(kTagToast, kTagBusy);
  // Must follow the list and the preview, since it sets the marks of the cells and the preview's
  // picture.
  choosePortrait(kTagFirstCell);
}

void PlayerCreationLayer::addPortraitList(const Layout& layout) {
  list_ = addTo(this, createSlideList(layout, 1, kPortraitsShown, kPortraitsPerGender, false), {.tag = kTagList});
  list_->setDelegate(this);
  // All eight cells are made at once although four are shown at a time; the rest are reached by
  // sliding the list.
  for (int index = 0; index < kPortraitsPerGender; ++index) {
    const int tag = kTagFirstCell + index;
    auto* cell =
        layout.icon(list_->getLayerForChild(), "sprRole", getNickNameByTagAndGender(tag, gender_), {.tag = tag});
    // Multiplies the scale that the icon already has instead of replacing it.
    cell->setScale(cell->getScale() * kCellScale);
    cell->setAnchorPoint({0, 0});
    cell->setPosition(list_->cellPosition(index));
    centered(layout.sprite(cell, "sprNormal", {.tag = kTagNormalMark}))->setScale(kMarkScale);
    centered(layout.sprite(cell, "sprSelected", {.tag = kTagSelectedMark}))->setScale(kMarkScale);
    // Kept so that a change of gender or portrait can go through the cells without searching the
    // list.
    cells_.push_back(cell);
  }
}

void PlayerCreationLayer::selectedRole(engine::Object* item) {
  auto* menu = getChildByTag<engine::Menu>(kTagMenu);
  const int role = tagOf(item);
  // Accepts only items tagged 1 to 4; for other tags the selection, the preview and role_ stay as
  // they are.
  if (!menu || role < kTagFirstRole || role > kTagLastRole) return;
  for (int tag = kTagFirstRole; tag <= kTagLastRole; ++tag) {
    auto* each = menu->getChildByTag<engine::MenuItem>(tag);
    if (!each) continue;
    if (tag == role) {
      each->selected();
    } else {
      each->unselected();
    }
  }
  // Role n takes the picture tagged 10 + n - 1, so role 3 uses the child tagged 12. If that child
  // does not exist, the preview keeps its picture, but the role is still recorded.
  if (auto* picture = getChildByTag<engine::Sprite>(kTagFirstRolePicture + role - kTagFirstRole)) {
    preview_->setTexture(picture->getTexture());
  }
  role_ = role;
  gender_ = femaleItem_->isSelected() ? Gender::Female : Gender::Male;
}

// The icons come before the menu, which holds the items in this order.
void PlayerCreationLayer::addMenu(const Layout& layout) {
  layout.addAll(this, {"sprMaleIcon", "sprFeMaleIcon"});
  engine::Menu* menu = addTo(this, engine::Menu::createAtOrigin(), {.tag = kTagMenu});
  maleItem_ = layout.item(menu, "mitMale", [this] { chooseGender(Gender::Male); }, {.tag = kTagMale});
  femaleItem_ = layout.item(menu, "mitFemale", [this] { chooseGender(Gender::Female); }, {.tag = kTagFemale});
  layout.caption(maleItem_, "MaleBMF", "Male");
  layout.caption(femaleItem_, "FeMaleBMF", "FeMale");
  layout.button(menu, "mitBeginGame", {this, &PlayerCreationLayer::startGame}, "BeginGameBMF", "StartGame",
                {.tag = kTagStart});
  layout.button(menu, "mitRandomButton", {this, &PlayerCreationLayer::drawNickname}, {.tag = kTagRandomName});
}

void PlayerCreationLayer::addNicknameInput(const Layout& layout) {
  const engine::Node* background = layout.sprite(this, "sprNickNameInput", {.tag = kTagInputBackground});
  nickname_ = CursorTextField::textFieldWithPlaceHolder("", "Thonburi", kInputFontSize, false, false);
  nickname_->setMaxSize(kMaxNicknameUnits);
  // The input's rectangle has 0.8 of the background's width and height, while keepInside gets the
  // background's full box.
  nickname_->setRect({{}, background->getContentSize() * kInputTouchShare});
  nickname_->setAnchorPoint({0, 0});
  nickname_->setPosition(kInputPlace);
  nickname_->keepInside(background->getBoundingBox());
  nickname_->setColor(engine::kBlack);
  addTo(this, nickname_, {.tag = kTagInput});
}

void PlayerCreationLayer::onEnter() {
  EntryScreen::onEnter();
  // Paired with the call in onExit: the title's menu is off exactly between entering and leaving,
  // so a new way out of this screen must still pass through onExit.
  EnableTitleLayerThreeButton(false);
}

void PlayerCreationLayer::onExit() {
  EnableTitleLayerThreeButton(true);
  EntryScreen::onExit();
}

void PlayerCreationLayer::EnableTitleLayerThreeButton(bool enabled) {
  // The title is looked up among this screen's siblings, so both must share a parent. Without a
  // parent, a title or its menu, the call does nothing.
  const engine::Node* title = getParent() ? getParent()->getChildByTag(TitleLayer::kTagInScene) : nullptr;
  if (auto* menu = title ? title->getChildByTag<engine::Menu>(TitleLayer::kTagMenu) : nullptr)
    menu->setEnabled(enabled);
}

void PlayerCreationLayer::update(float dt) {
  // Sets the look from gender_ on each update, because a touch on an item changes its look without
  // changing the choice.
  showSelected(maleItem_, gender_ == Gender::Male);
  showSelected(femaleItem_, gender_ == Gender::Female);
  EntryScreen::update(dt);
}

void PlayerCreationLayer::chooseGender(Gender gender) {
  if (gender == Gender::Female) leftArrow_->setVisible(false);
  // Stores the new gender and compares the old one in a single step. A tap on the current gender
  // ends here, so it keeps the chosen portrait and the list's position.
  if (std::exchange(gender_, gender) == gender) return;
  list_->getLayerForChild()->runAction(engine::MoveTo::create(kRewindSeconds, {0, 0}));
  // The cells keep their tags and change only their pictures: going from male to female, the cell
  // tagged 21 turns from portrait 8 into portrait 0.
  for (engine::Sprite* cell : cells_) cell->setFrameName(getNickNameByTagAndGender(cell->getTag(), gender));
  // Relies on gender_ being updated above, since the preview's picture is chosen by it.
  choosePortrait(kTagFirstCell);
}

void PlayerCreationLayer::selected2(engine::Object* cell) {
  playButtonSound();
  choosePortrait(tagOf(cell));
}

// Compares every cell's tag with the chosen one, so the old mark goes out in the same pass that
// lights the new one.
void PlayerCreationLayer::choosePortrait(int tag) {
  portraitTag_ = tag;
  for (engine::Sprite* cell : cells_) cell->getChildByTag(kTagSelectedMark)->setVisible(cell->getTag() == tag);
  preview_->setFrameName(getNickNameByTagAndGender(tag, gender_));
}

void PlayerCreationLayer::drawNickname() {
  const std::string nickname = _radomNickName();
  // An empty draw leaves whatever the player has typed.
  if (nickname.empty()) return;
  nickname_->setInputText(nickname);
  nickname_->setString(nickname);
}

// Only an empty name is refused here; the game server judges every other, and its refusal shows as its error text.
void PlayerCreationLayer::startGame() {
  const std::string& nickname = nickname_->getInputText();
  if (nickname.empty()) return showTip(kSection, "NickNameIsNoEmpty");
  // The portrait travels as its number in text, not as the picture's name: the first male portrait
  // is sent as "8".
  awaitReply(GameState::shareState()->doSetNicknamePhoto(nickname,
                                                         getNickNameIndexByTagAndGender(portraitTag_, gender_), this,
                                                         &PlayerCreationLayer::SetNicknamePhotoCallback));
}

void PlayerCreationLayer::handleUpdate(int code) {
  if (code != kCreated) return;
  BeforeGameModel3Object::CountRegister();
  // The loading screen is added while this one is still in the scene, because openOverScene reads
  // its place there; only then may it close.
  openOverScene(routes().loading());
  close();
}

}  // namespace tolvar
