/*
 * Turns drags of skill books onto the current hero's slots into one study request. The choices
 * live in heroModel(), not here: a drop checks the book, writes it to the model and lowers its
 * count, and the list and slots are then brought into line with the model. Study sends the
 * choices; its reply starts a reload of the hero list, and handleUpdate stores that list and
 * closes, or shows a tip if the reload failed. Cells in the list carry their book's uuid as tag,
 * by which the callbacks find the book again.
 */
#include "screens/heroes/learn_or_replace_skill_layer.h"

#include <utility>

#include "data/game_info.h"
#include "data/ids.h"
#include "data/uuid_mapping_table.h"
#include "net/game_state.h"
#include "platform/ui_utilities.h"
#include "screens/common/kit/format_text.h"
#include "screens/heroes/hero_model.h"
#include "screens/heroes/skill_text.h"
#include "ui/widgets/buttons.h"

namespace tolvar {
namespace {

// The tags with First in their names begin a run with one tag per slot. Backgrounds run from 2 and
// shades from 6, names from 15 and kTagName is 19, so there is room for four slots before the runs
// meet.
enum Tag {
  kTagLeftArrow = 0,
  kTagRightArrow = 1,
  kTagFirstSlotBackground = 2,
  kTagFirstShade = 6,
  kTagDraggedBook = 10,
  kTagIcon = 11,
  kTagBooksCaption = 12,
  kTagSkillsCaption = 13,
  kTagIntroduction = 14,
  kTagFirstSlotName = 15,
  kTagName = 19,
  kTagFirstSlot = 20,
  kTagStudy = 24,
  kTagReplace = 25,
  kTagBack = 26,
  kTagMenu = 27,
  kTagList = 28,
  kTagToast = 33,
  kTagBusy = 34,
};

enum BookTag { kTagBorder = 0, kTagBookCount = 30, kTagBookPlate = 31, kTagBookName = 32 };

constexpr int kVisibleBooks = 4;
constexpr int kPassiveSlot = rules::kSkillSlots - 1;
constexpr int kDraggedZ = 100;
constexpr int kNameZ = 101;
constexpr int kMenuZ = 1;
// The length that book and skill names are cut to.
constexpr int kShortName = 5;
constexpr engine::Point kBookOffset{6, 13};

// Searches the treasure map, not the list on show, from which a drop removes a book once its last
// copy is used. The result is null when there is no map.
const TreasureState* bookWithUuid(int uuid) {
  const engine::Dictionary* treasures = heroModel().getMapTreasureList();
  return treasures ? treasures->get<TreasureState>(uuid) : nullptr;
}

/// The skill that a slot will hold once the choices are studied.
int plannedSkill(int slot) {
  // The model counts slots from 1 and this code from 0, so the choice for slot 0 is under key 1.
  // Without a choice, or with a book that can't be found, the hero's present skill stands.
  const std::map<int, int> chosen = heroModel().getChosenBooks();
  const TreasureState* book = chosen.contains(slot + 1) ? bookWithUuid(chosen.at(slot + 1)) : nullptr;
  return book ? book->getSkillId() : heroModel().getCurrentHeroSkillId(slot);
}

/// The language key of what speaks against this book in this slot; null when nothing does.
const char* refusal(const TreasureState& book, int slot) {
  const int type = book.getTreasureType();
  if (slot == kPassiveSlot && type != treasure_type::kPassiveSkillBook) return "OnlyAllowToSetPassiveSkill";
  if (slot != kPassiveSlot && type != treasure_type::kActiveSkillBook) return "OnlyAllowToSetActiveSkill";
  // Compares with the planned skills, this slot's included. If slot 0 holds skill 7 and a book of
  // skill 9 is chosen for it, a book of 7 no longer counts as a duplicate, while a second book of
  // 9 is refused in whichever slot it is dropped.
  for (int other = 0; other < rules::kSkillSlots; ++other) {
    if (plannedSkill(other) == book.getSkillId()) return "ThisSkillHasExist";
  }
  return nullptr;
}

}  // namespace

std::string LearnOrReplaceSkillLayer::getProperString(const std::string& text, int n) {
  return kvo::UIUtilities::getProperString(text, n);
}

bool LearnOrReplaceSkillLayer::init() {
  layout_.addAll(this, {"scale9SpriteBg", "scale9SpriteLeftTop", "scale9SpriteLeftBottom", "scale9SpriteRight",
                        "scale9SpriteRightInside"});
  auto* left = layout_.add(this, "LeftArrowSprite", {.tag = kTagLeftArrow});
  auto* right = layout_.add(this, "RightArrowSprite", {.tag = kTagRightArrow});
  layout_.add(this, "nameBackgroundSprite");
  draggedBook_ = layout_.sprite(this, "newSprite", {kDraggedZ, kTagDraggedBook});
  // The list opens at its left end, so the left arrow starts hidden; the right one shows from five
  // books on.
  setArrows(left, right, {false, heroModel().getSkillBookArrayCopy()->count() > kVisibleBooks});
  addList();

  layout_.caption(this, "tipLabel", "Tip");
  layout_.caption(this, "SkillBookLabel", "SkillBook", {.tag = kTagBooksCaption});
  layout_.caption(this, "HaveStudySkillLabel", "HaveLearnSkill", {.tag = kTagSkillsCaption});
  layout_.add(this, "picBgSprite");
  icon_ = layout_.sprite(this, "sprIcon", {.tag = kTagIcon});
  name_ = layout_.label(this, "nameLabel", "", {kNameZ, kTagName});
  introduction_ = layout_.label(this, "SkillIntroduceLabel", "", {.tag = kTagIntroduction});
  addSlotsAndButtons();
  _updateSkill();
  addToastAndBusyIndicator(kTagToast, kTagBusy);
  return true;
}

void LearnOrReplaceSkillLayer::addList() {
  list_ = addTo(this, createSlideList(layout_, 1, kVisibleBooks, heroModel().getSkillBookArrayCopy()->count(), false),
                {.tag = kTagList});
  // The four drop areas adjoin, as 104 + 86 = 190 and 190 + 82 = 272. Their order must be that of
  // the slots, because the drop handler is given a slot number and no point.
  list_->setAllowPull(true, {{104, 134, 86, 60}, {190, 134, 82, 60}, {272, 134, 84, 60}, {356, 134, 82, 60}},
                      {this, &LearnOrReplaceSkillLayer::SelectCustomfunctino2},
                      {this, &LearnOrReplaceSkillLayer::SelectCustomfunctino3});
  list_->setDelegate(this);
  _createSkillBookList();
}

// The slot pictures come after the menu, so the menu lies above them.
void LearnOrReplaceSkillLayer::addSlotsAndButtons() {
  using Self = LearnOrReplaceSkillLayer;
  auto* menu = addTo(this, engine::Menu::createAtOrigin(), {kMenuZ, kTagMenu});
  slots_.addButtons(layout_, menu, kTagFirstSlot, [this](int slot) { _setSkillIntroduce(slot); });
  layout_.button(menu, "misStudyMenuItem", {this, &Self::study}, "StudyBMF", "Study", {.tag = kTagStudy});
  layout_.button(menu, "misReplaceMenuItem", {this, &Self::replace}, "ReplaceBMF", "Replace", {.tag = kTagReplace});
  layout_.button(menu, "misBackMenuItem", {this, &Self::close}, "backBMF", "Back", {.tag = kTagBack});
  layout_.button(menu, "misCloseMenuItem", {this, &Self::close});
  slots_.addFrames(layout_, this, kTagFirstShade);
  for (int slot = 0; slot < rules::kSkillSlots; ++slot) {
    layout_.add(this, "Skill" + std::to_string(slot + 1) + "BgSprite", {.tag = kTagFirstSlotBackground + slot});
  }
  for (int slot = 0; slot < rules::kSkillSlots; ++slot) {
    slotNames_[slot] =
        layout_.label(this, "Skill" + std::to_string(slot + 1) + "Label", "", {.tag = kTagFirstSlotName + slot});
  }
}

// Adds cells without clearing old ones. A cell's place is its index in the model's list, so the
// books after a removed one move up when the list is rebuilt.
void LearnOrReplaceSkillLayer::_createSkillBookList() {
  int index = 0;
  for (const auto* book : heroModel().getSkillBookArrayCopy()->all<TreasureState>()) {
    addBook(*book, list_->cellPosition(index++) + kBookOffset);
  }
}

// Where the player has slid the list to stays where it is.
void LearnOrReplaceSkillLayer::_reCreateSkillBookList() {
  Node* books = list_->getLayerForChild();
  const engine::Point slidTo = books->getPosition();
  books->removeAllChildren();
  _createSkillBookList();
  books->setPosition(slidTo);
}

void LearnOrReplaceSkillLayer::addBook(const TreasureState& book, engine::Point position) {
  Node* cell = layout_.icon(list_->getLayerForChild(), "SkillBookIconSprite", book.getIcon(), {.tag = book.getUuid()});
  cell->setPosition(position);
  layout_.icon(cell, "spriteShade", book.getShade());
  layout_.add(cell, "SkillBookIconFrameSprite");
  layout_.add(cell, "selectSprite", {.tag = kTagBorder});
  layout_.label(cell, "NumLabel", std::to_string(heroModel().getMapSkillBookNum().at(book.getUuid())),
                {.tag = kTagBookCount});
  layout_.add(cell, "SkillBookBgSprite", {.tag = kTagBookPlate});
  layout_.label(cell, "SkillBookNameLabel", getProperString(book.getName(), kShortName), {.tag = kTagBookName})
      ->setColor(book.getColor());
}

void LearnOrReplaceSkillLayer::_updateSkill() {
  for (int slot = 0; slot < rules::kSkillSlots; ++slot) {
    const SkillInfo* skill = GameInfo::sharedInfo()->getSkillInfo(plannedSkill(slot));
    slots_.show(slot, plannedSkill(slot));
    slotNames_[slot]->setString(skill ? getProperString(skill->getName(), kShortName) : "?");
    slotNames_[slot]->setColor(skill ? skill->getColor() : engine::kWhite);
  }
}

void LearnOrReplaceSkillLayer::selected(engine::Object* cell) {
  playButtonSound();
  static_cast<Node*>(cell)->getChildByTag(kTagBorder)->setVisible(true);
  if (const TreasureState* book = bookWithUuid(tagOf(cell))) _setSkillBookIntroduce(*book);
}

void LearnOrReplaceSkillLayer::_setSkillBookIntroduce(const TreasureState& book) {
  introduce(book.getIcon(), book.getName(), book.getColor(), withLineBreaks(book.getDescribe()));
}

// After a drop has rebuilt the list, its next notice names the book that the drop used up, which is no longer shown.
void LearnOrReplaceSkillLayer::unselected(engine::Object* cell) {
  if (!std::exchange(unselectArmed, true)) return;
  static_cast<Node*>(cell)->getChildByTag(kTagBorder)->setVisible(false);
}

// Called as a book is pulled: the cell stays in the list, and a single sprite takes on its picture
// and moves to the given point.
void LearnOrReplaceSkillLayer::SelectCustomfunctino2(engine::Object* cell, engine::Point point) {
  draggedBook_->setFrame(static_cast<engine::Sprite*>(cell)->getFrame());
  draggedBook_->setPosition(point);
  draggedBook_->setVisible(true);
}

void LearnOrReplaceSkillLayer::SelectCustomfunctino3(engine::Object* cell, int slot) {
  // Hidden before any test, so that a missed or refused drop leaves no picture behind.
  draggedBook_->setVisible(false);
  HeroModel3Object& model = heroModel();
  const TreasureState* book = cell && slot >= 0 ? bookWithUuid(tagOf(cell)) : nullptr;
  if (!book) return;
  // Has to come before the choice is stored; afterwards plannedSkill would report this very book's
  // skill, and refusal would take it for a duplicate.
  if (const char* key = refusal(*book, slot)) return showTip(layout_.text(key));

  model.pushSkillBookData(slot + 1, book->getUuid());
  // Of two copies one is left, so the label changes to 1; with the last copy gone the whole list
  // is rebuilt.
  if (const int left = model.decreaseMapSkillBookNum(book->getUuid()); left > 0) {
    // The count goes to the book's cell on the shelf: Replace, pressed by another finger during the pull, may have
    // rebuilt the shelf, and the pulled cell is then no longer on it.
    if (Node* shown = list_->getLayerForChild()->getChildByTag(book->getUuid())) {
      shown->getChildByTag<engine::Label>(kTagBookCount)->setString(std::to_string(left));
    }
  } else {
    // The rebuild reads this list, so the book must leave it first.
    model.removeObjectFromSkillBookArrayCopy(book);
    _reCreateSkillBookList();
    unselectArmed = false;
  }
  _updateSkill();
  playButtonSound();
}

// Describes the planned skill, so a slot tapped after a drop tells of the new book's skill before
// it is studied.
void LearnOrReplaceSkillLayer::_setSkillIntroduce(int slot) {
  const SkillInfo* skill = GameInfo::sharedInfo()->getSkillInfo(plannedSkill(slot));
  if (!skill) return introduce({}, {}, engine::kWhite, {});
  introduce(skill->getIcon(), skill->getName(), skill->getColor(),
            skillIntroduction(*skill, heroModel().hero(), "", NumberStyle::Decimal));
}

void LearnOrReplaceSkillLayer::introduce(const std::string& icon, const std::string& name, engine::Color3 color,
                                         const std::string& text) {
  icon_->setFrameName(icon);
  icon_->setVisible(!icon.empty());
  name_->setString(name);
  name_->setColor(color);
  introduction_->setString(text);
}

void LearnOrReplaceSkillLayer::replace() {
  // The reset comes first because both redraws read the model.
  heroModel().resetData();
  _reCreateSkillBookList();
  _updateSkill();
}

void LearnOrReplaceSkillLayer::study() {
  std::string books;
  // Slot and book alternate in one comma-separated text, with the local uuid turned into its
  // 64-bit form: choices for slots 1 and 3 whose books map to 9001 and 9002 give "1,9001,3,9002".
  for (const auto& [slot, book] : heroModel().getChosenBooks()) {
    if (!books.empty()) books += ",";
    books += std::to_string(slot) + "," + std::to_string(UuidMappingTable::sharedMappingTable()->toUuid64(book));
  }
  GameState* state = GameState::shareState();
  awaitReply(
      state->doLearnSkill(state->getPlayerId(), heroModel().getCurrentHeroUuid(), books, this, replyWith(kStudied)));
}

void LearnOrReplaceSkillLayer::handleFailure(int result) {
  errorCode_ = result;
  HeroScreen::handleFailure(getErrorCode());
}

void LearnOrReplaceSkillLayer::heroListCallback(int result, engine::Dictionary* heroes) {
  // The member holds the dictionary for handleUpdate, which is given nothing but a code. A failed
  // reload gets a code of its own, so that it is told apart from a failed study.
  reloadedHeroes_ = heroes;
  postReply(result, result == result::kGameOk ? kHeroesReloaded : kReloadFailed, true);
}

void LearnOrReplaceSkillLayer::handleUpdate(int code) {
  switch (code) {
    case kStudied:
      return awaitReply(
          GameState::shareState()->doLoadInfoPlayerHeroList(this, &LearnOrReplaceSkillLayer::heroListCallback));
    case kHeroesReloaded:
      heroModel().setHeroList(reloadedHeroes_);
      heroModel().setIsNeedUpdateSkill(true);
      return close();
    case kReloadFailed:
      // The books are already studied at this point; what failed is the reload, so the dialog
      // stays open with a tip.
      return showTip(layout_.text("UpdateHeroSkillFailed"));
  }
}

}  // namespace tolvar
