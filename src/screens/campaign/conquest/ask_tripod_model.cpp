/*
 * Holds the data that the conquest screens share and gives them helpers for reading replies and
 * changing child nodes. Setting a hero list also derives the key list and the free-hero count,
 * which the queries use until the next list arrives. Purchases are kept per soldier kind,
 * addressed by code, and dropped when a state record is set. The static helpers at the end look up
 * a child by tag and type and do nothing when it is not found, so a screen may call them for parts
 * it has not built.
 */
#include "screens/campaign/conquest/ask_tripod_model.h"
#include "net/player_scope.h"

#include <array>

#include "engine/base/boxed.h"
#include "engine/widgets/bitmap_label.h"
#include "engine/widgets/menu.h"
#include "engine/widgets/menu_item.h"
#include "engine/widgets/nine_slice.h"
#include "engine/widgets/sprite.h"
#include "screens/campaign/face_off/face_off.h"
#include "ui/dialogs/lite_loading_bar.h"
#include "ui/dialogs/simple_tip_dialog.h"

namespace tolvar {
namespace {

using engine::Dictionary;
using engine::Node;

// The index is the soldier kind, and slot 0 stands for the empty cell. Both translations read this
// table, so its order must follow the kind constants.
constexpr int kKindCodes[] = {0, 14, 24, 34};
// By rarity grade 1 to 5.
constexpr std::array<const char*, 5> kShades{"u_01_201.png", "u_01_202.png", "u_01_200.png", "u_01_203.png",
                                             "u_01_199.png"};

template <class T>
T* childOf(Node* node, int tag) {
  // Only a layer is searched: a plain node gives null even if it has a child with that tag. The
  // cast also turns a null node into null.
  if (!dynamic_cast<engine::Layer*>(node)) return nullptr;
  return dynamic_cast<T*>(node->getChildByTag(tag));
}

// A text label is any label but a bitmap one.
engine::Label* textLabelOf(Node* node, int tag) {
  auto* label = childOf<engine::Label>(node, tag);
  // A bitmap label passes the first cast too, since it is a kind of label, so it has to be ruled
  // out by a second one.
  return dynamic_cast<engine::BitmapLabel*>(label) ? nullptr : label;
}

void showText(engine::Label* label, const std::string& text) {
  if (!label) return;
  // Setting text also reveals the label, so a caller that wants it hidden must hide it after the
  // text is set, not before.
  label->setVisible(true);
  label->setString(text);
}

void showNode(Node* node, bool visible) {
  if (node) node->setVisible(visible);
}

}  // namespace

namespace soldier_kind {
// The count and price keys say archer for marksmen and cavalry for palace guards, so they cannot
// be built from the name key.
Keys keysOf(int kind) {
  switch (kind) {
    case kInfantry:
      return {"HeavyArmedInfantry", "infantry", "infantry_price"};
    case kMarksman:
      return {"Marksman", "archer", "archer_price"};
    case kPalaceGuard:
      return {"PalaceGuard", "cavalry", "cavalry_price"};
  }
  return {"", "", ""};
}
}  // namespace soldier_kind

int TranslateTypeToIndex(int code) {
  // Code 24 differs from 14 at kind 1 and matches at kind 2, which is returned; code 15 matches
  // nothing and ends as the empty kind.
  for (int kind = 1; kind <= soldier_kind::kCount; ++kind) {
    if (kKindCodes[kind] == code) return kind;
  }
  return soldier_kind::kEmpty;
}

// The range test comes before the lookup and keeps a kind such as 4 or -1 from reading outside the
// table.
int TranslateIndexToType(int kind) { return kind >= 1 && kind <= soldier_kind::kCount ? kKindCodes[kind] : 0; }

AskTripodModel3Object* SharedAskTripodModel3Object() { return PerPlayer<AskTripodModel3Object>::get(); }

void AskTripodModel3Object::SetStateInfo(Dictionary* record) {
  stateInfo_ = record;
  addInfantryNumber_ = addArcherNumber_ = addCavalryNumber_ = 0;
}

void AskTripodModel3Object::SetDictHeroList(Dictionary* heroes) {
  dictHeroList_ = heroes;
  // The old keys and count go before the null test, so a null list leaves no heroes behind. The
  // selected id is not touched here and may name a hero missing from the new list.
  vectorHeroListKeys_.clear();
  availableHeroNumber_ = 0;
  if (!heroes) return;
  for (const auto& [key, hero] : heroes->entries<HeroState>()) {
    vectorHeroListKeys_.push_back(key);
    // Counted once per call: a hero who changes state later is not recounted until the list is set
    // again.
    if (hero->getState() == hero_state::kFree) ++availableHeroNumber_;
  }
}

bool AskTripodModel3Object::IsTheHeroExist(int heroId) const {
  return std::ranges::find(vectorHeroListKeys_, heroId) != vectorHeroListKeys_.end();
}

HeroState* AskTripodModel3Object::hero(int heroId) const {
  // Id 0 means no hero and is never looked up.
  return dictHeroList_ && heroId != 0 ? dictHeroList_->get<HeroState>(heroId) : nullptr;
}

int AskTripodModel3Object::GetAvaiableHeroUuid() {
  // Dropping the old choice first makes 0 both the stored and the returned value when no hero is
  // free.
  selectedUuid_ = 0;
  const std::vector<HeroState*> free = freeHeroes(dictHeroList_.get());
  if (!free.empty()) selectedUuid_ = free.front()->getUuid();
  return selectedUuid_;
}

int AskTripodModel3Object::CaculateAndReturnSelectedUuid() {
  // With no preferred hero the returned id is the earlier choice, so a nonzero result does not
  // prove that this hero is free.
  if (const HeroState* chosen = preferredHero(dictHeroList_.get())) selectedUuid_ = chosen->getUuid();
  return selectedUuid_;
}

int AskTripodModel3Object::boughtOf(int code) const {
  switch (TranslateTypeToIndex(code)) {
    case soldier_kind::kInfantry:
      return addInfantryNumber_;
    case soldier_kind::kMarksman:
      return addArcherNumber_;
    case soldier_kind::kPalaceGuard:
      return addCavalryNumber_;
  }
  return 0;
}

// Takes a code, not a kind: with 10 marksmen bought, addBought(24, 5) stores 15, which
// boughtOf(24) then returns. An unknown code changes nothing.
void AskTripodModel3Object::addBought(int code, int count) {
  switch (TranslateTypeToIndex(code)) {
    case soldier_kind::kInfantry:
      return setAddInfantryNumber(addInfantryNumber_ + count);
    case soldier_kind::kMarksman:
      return setAddArcherNumber(addArcherNumber_ + count);
    case soldier_kind::kPalaceGuard:
      return setAddCavalryNumber(addCavalryNumber_ + count);
  }
}

std::string AskTripodModel3Object::GetShade() const {
  const std::optional<int> quality = GetIntValue(stateInfo_.get(), "general_quality");
  if (!quality) return {};
  // Two qualities share a grade: 3 and 4 both give 2, hence the second shade. Qualities 1 to 10
  // cover the five grades; 0 gives grade 0 and 11 gives 6, and both end as an empty name.
  const int grade = (*quality + 1) / 2;
  return grade >= 1 && grade <= static_cast<int>(kShades.size()) ? kShades[grade - 1] : "";
}

std::optional<int> AskTripodModel3Object::GetIntValue(const Dictionary* dictionary, const std::string& key) {
  const auto* value = dictionary ? dictionary->get<engine::Integer>(key) : nullptr;
  // The empty optional lets a caller tell a missing value from a stored 0 and pick its own
  // default.
  return value ? std::optional(value->getValue()) : std::nullopt;
}

std::optional<std::string> AskTripodModel3Object::GetStringValue(const Dictionary* dictionary, const std::string& key) {
  const auto* value = dictionary ? dictionary->get<engine::Text>(key) : nullptr;
  return value ? std::optional(value->getValue()) : std::nullopt;
}

void AskTripodModel3Object::SetLayerLabelStr(Node* node, int tag, int number) {
  SetLayerLabelStr(node, tag, std::to_string(number));
}

// Reaches text labels only; a bitmap label under the tag is left alone and needs SetLayerBmfStr.
void AskTripodModel3Object::SetLayerLabelStr(Node* node, int tag, const std::string& text) {
  showText(textLabelOf(node, tag), text);
}

void AskTripodModel3Object::SetLayerLabelVisible(Node* node, int tag, bool visible) {
  showNode(textLabelOf(node, tag), visible);
}

void AskTripodModel3Object::SetLayerBmfStr(Node* node, int tag, int number) {
  SetLayerBmfStr(node, tag, std::to_string(number));
}

void AskTripodModel3Object::SetLayerBmfStr(Node* node, int tag, const std::string& text) {
  showText(childOf<engine::BitmapLabel>(node, tag), text);
}

void AskTripodModel3Object::SetLayerBmfVisible(Node* node, int tag, bool visible) {
  showNode(childOf<engine::BitmapLabel>(node, tag), visible);
}

void AskTripodModel3Object::SetLayerSpriteIcon(Node* node, int tag, const std::string& frame) {
  auto* sprite = childOf<engine::Sprite>(node, tag);
  if (!sprite) return;
  sprite->setVisible(true);
  sprite->setFrameName(frame);
}

void AskTripodModel3Object::SetLayerSpriteVisible(Node* node, int tag, bool visible) {
  showNode(childOf<engine::Sprite>(node, tag), visible);
}

void AskTripodModel3Object::SetLayerMenuItemIcon(Node* node, int menuTag, int itemTag, const std::string& frame) {
  auto* menu = childOf<engine::Menu>(node, menuTag);
  auto* item = menu ? dynamic_cast<engine::SpriteItem*>(menu->getChildByTag(itemTag)) : nullptr;
  if (!item) return;
  // Each look gets its own sprite, so the item can show and hide them independently. Unlike the
  // text and sprite setters, this one leaves the item's visibility as it was.
  item->setNormalImage(engine::Sprite::createWithFrameName(frame));
  item->setSelectedImage(engine::Sprite::createWithFrameName(frame));
}

void AskTripodModel3Object::SetLayerMenuItemVisible(Node* node, int menuTag, int itemTag, bool visible) {
  auto* menu = childOf<engine::Menu>(node, menuTag);
  // Accepts every kind of menu item, while the icon setter needs a sprite item. A missing menu
  // passes null on, which showNode ignores.
  showNode(menu ? dynamic_cast<engine::MenuItem*>(menu->getChildByTag(itemTag)) : nullptr, visible);
}

void AskTripodModel3Object::SetLayerScale9SpriteVisible(Node* node, int tag, bool visible) {
  showNode(childOf<engine::NineSlice>(node, tag), visible);
}

void AskTripodModel3Object::SetLayerSimpleTipDialog(Node* node, int tag, const std::string& text) {
  if (auto* tip = childOf<SimpleTipDialog>(node, tag)) tip->showWithTips(text);
}

// A number here is an error code for the dialog to present, not text to print as in the number
// overloads for labels.
void AskTripodModel3Object::SetLayerSimpleTipDialog(Node* node, int tag, int code) {
  if (auto* tip = childOf<SimpleTipDialog>(node, tag)) tip->showWithErrorCode(code);
}

void AskTripodModel3Object::SetLayerLoadingBarVisible(Node* node, int tag, bool visible) {
  auto* bar = childOf<LiteLoadingBar>(node, tag);
  if (!bar) return;
  // Goes through the bar's own show and hide instead of setVisible, unlike the other visibility
  // helpers.
  visible ? bar->show() : bar->hide();
}

}  // namespace tolvar
