/*
 * Shows a row of hero cards in a modal screen, together with the figures of the highlighted hero.
 * The constructor makes the figure labels and the OK button before the cards, because the first
 * card is highlighted at once and that writes to both. A card's tag is its hero's id, which leads
 * from a tapped card back to the hero in the dictionary. Taps go through highlight() to
 * showFigures(), and OK passes the last highlighted id to choose(), whose answer decides whether
 * the picker closes.
 */
#include "screens/campaign/face_off/free_hero_picker.h"

#include "screens/campaign/face_off/face_off.h"
#include "screens/common/heroes/skill_names.h"
#include "screens/common/kit/format_text.h"

namespace tolvar {
namespace {

using engine::Node;

constexpr int kCardSet = 1;
constexpr int kCardsInView = 5;
constexpr engine::Point kCardOffset{0, 28};
// The portrait is the card, so what lies on it is scaled back up; the rarity shade is larger than the portrait.
constexpr float kShadeScale = 1.65f;

// The jump to 19 leaves room for the name at 4 and for the seven figures, whose captions and
// values take 5 to 18.
enum Tag { kNamePlateTag = 1, kLeftArrowTag, kRightArrowTag, kOkTag = 19, kCloseTag, kMenuTag, kListTag };
enum CardTag { kFrameTag, kBorderTag, kCardNameTag, kLevelTag };

using FigureText = std::string (*)(const HeroState&);

// Taking the getter as a template argument gives a plain function for each one, which fits the
// table of function pointers below.
template <int (HeroState::*kValue)() const>
std::string numberText(const HeroState& hero) {
  return std::to_string((hero.*kValue)());
}

// In the order of the entries' figures.
constexpr FigureText kFigureTexts[] = {
    [](const HeroState& hero) { return ratioText(hero.getHp(), hero.getHpMax()); },
    [](const HeroState& hero) { return ratioText(hero.getSoldierCount(), hero.getSoldierCountMax()); },
    numberText<&HeroState::getStr>,
    numberText<&HeroState::getInt>,
    numberText<&HeroState::getVit>,
    numberText<&HeroState::getLead>,
    skillNames,
};
// Runs in step with kFigureTexts and with the entries' figures: the same index must mean the same
// figure in all three.
constexpr const char* kFigureKeys[] = {"Life", "SoldierNum", "Str", "Int", "Vit", "Lead", "Skill"};
constexpr char kCaptionSection[] = "PreFightingSelectedHeroLayer";

}  // namespace

Node* FreeHeroPicker::createCard(const Layout& layout, const HeroState& hero) const {
  const float scale = entries_.portraitScale > 0 ? entries_.portraitScale : layout.number("scale");
  // Undoes the card's scale for its children: on a portrait scaled to 0.5 they get 2 and come out
  // at 1, and the shade gets 3.3 and comes out at 1.65.
  const float onPortrait = 1 / scale;
  Node* card = layout.icon(nullptr, entries_.portrait, hero.getPicture());
  card->setScale(scale);
  // With the anchor at the origin, the position set later is that of the card's corner, not of its
  // middle.
  card->setAnchorPoint({});
  layout.icon(card, entries_.shade, hero.getShade())->setScale(kShadeScale * onPortrait);
  layout.sprite(card, entries_.frame, {.tag = kFrameTag})->setScale(onPortrait);
  Node* border = layout.add(card, entries_.border, {.tag = kBorderTag});
  border->setScale(onPortrait);
  border->setVisible(false);
  layout.sprite(card, entries_.cardNamePlate)->setScale(onPortrait);
  Node* name = layout.label(card, entries_.cardName, hero.getName(), {.tag = kCardNameTag});
  name->setScale(onPortrait);
  name->setColor(hero.getColor());
  layout.label(card, entries_.level, "Lv" + std::to_string(hero.getLv()), {.tag = kLevelTag});
  return card;
}

FreeHeroPicker::FreeHeroPicker(const std::string& name, engine::Dictionary* heroes,
                               const std::vector<HeroState*>& shown, const PickerEntries& entries)
    : entries_(entries), heroes_(heroes) {
  const std::string file = name + "UIConfig.xml";
  const Layout layout(file, kCaptionSection);
  addShade();
  for (const char* background : entries.backgrounds) layout.add(this, background);
  addFigures(layout);

  auto* menu = addTo(this, engine::Menu::createAtOrigin(), {.tag = kMenuTag});
  ok_ = layout.button(menu, entries.ok, {this, &FreeHeroPicker::OkMenuItemCallback}, "OKBMF", "OK", {.tag = kOkTag});
  // Has to come before the cards are made: the first card shows OK again, and with no cards it
  // stays hidden.
  if (entries.okOnlyWhileHighlighted) ok_->setVisible(false);
  close_ = layout.button(menu, entries.close, {this, &FreeHeroPicker::CloseMenuItemCallback}, {.tag = kCloseTag});

  const int count = static_cast<int>(shown.size());
  auto* list = addTo(this, createSlideList(layout, 1, kCardsInView, count, false), {.tag = kListTag});
  list->setDelegate(this);
  CreateSlideList(Layout(file, kCaptionSection, kCardSet), list, shown);
  // At opening the left arrow is as the layout has it, and the right one too unless one page holds every card.
  Node* left = layout.sprite(this, entries.leftArrow, {entries.arrowZ, kLeftArrowTag});
  Node* right = layout.sprite(this, entries.rightArrow, {entries.arrowZ, kRightArrowTag});
  // Five cards fit on one page and need no arrows; the sixth makes the list scroll.
  const bool scrolls = count > kCardsInView;
  setArrows(left, right,
            {left->isVisible(), scrolls && right->isVisible(), scrolls ? kArrowsFollowList : kArrowsHidden});
  makeModal();
}

void FreeHeroPicker::addFigures(const Layout& layout) {
  layout.add(this, entries_.namePlate, {.tag = kNamePlateTag});
  name_ = layout.label(this, entries_.name, {}, {.tag = kNameTag});
  for (std::size_t index = 0; index < entries_.figures.size(); ++index) {
    // The caption's tag is one below that of its value: 5 and 6 for the first figure, 17 and 18
    // for the last.
    layout.caption(this, entries_.figures[index].first, kFigureKeys[index], {.tag = figureTag(index) - 1});
    figures_.push_back(layout.label(this, entries_.figures[index].second, {}, {.tag = figureTag(index)}));
  }
}

void FreeHeroPicker::CreateSlideList(const Layout& cardLayout, SelectedSoldierSlideLayer* list,
                                     const std::vector<HeroState*>& shown) {
  int index = 0;
  for (const HeroState* hero : shown) {
    Node* card = addTo(list->getLayerForChild(), createCard(cardLayout, *hero), {.tag = hero->getUuid()});
    card->setPosition(list->cellPosition(index) + kCardOffset);
    // Only the first card goes on from here, so the picker opens with that one highlighted.
    if (index++ > 0) continue;
    // This card is highlighted without a tap, so the list has to be told which cell counts as
    // tapped.
    list->setTappedCell(card);
    // A picker that writes its figures its own way is not built yet: it writes them again once it is.
    FreeHeroPicker::showFigures(highlight(card, true));
  }
}

void FreeHeroPicker::OkMenuItemCallback() {
  if (choose(highlightedId_)) close();
}

void FreeHeroPicker::CloseMenuItemCallback() { close(); }

void FreeHeroPicker::SetSelectedSpriteMsg(Node* card, bool on) { showFigures(highlight(card, on)); }

// A card whose id is not in the dictionary is treated like one that is not highlighted: no border,
// no OK and a null result.
const HeroState* FreeHeroPicker::highlight(Node* card, bool on) {
  const HeroState* hero = on ? heroes_->get<HeroState>(card->getTag()) : nullptr;
  card->getChildByTag(kBorderTag)->setVisible(hero != nullptr);
  ok_->setVisible(hero != nullptr);
  // Kept when a card loses its highlight, so the id alone does not tell whether a card is
  // highlighted now.
  if (hero) highlightedId_ = card->getTag();
  return hero;
}

const HeroState* FreeHeroPicker::highlightedHero() const {
  // The visibility of OK serves as the sign that a card is highlighted, because highlight() sets
  // the two together.
  return ok_->isVisible() ? heroes_->get<HeroState>(highlightedId_) : nullptr;
}

void FreeHeroPicker::showFigures(const HeroState* hero) {
  name_->setString(orEmpty(hero, &HeroState::getName));
  for (std::size_t index = 0; index < figures_.size(); ++index) {
    figures_[index]->setString(hero ? kFigureTexts[index](*hero) : "");
  }
  // Without a hero the label is empty, so its old color can stay.
  if (hero) name_->setColor(hero->getColor());
}

}  // namespace tolvar
