#include "screens/campaign/face_off/free_hero_picker.h"

#include "data/game_info.h"
#include "screens/campaign/face_off/face_off.h"
#include "screens/common/kit/format_text.h"

namespace tolvar {
namespace {

using engine::Node;

constexpr int kCardSet = 1;
constexpr int kCardsInView = 5;
constexpr engine::Point kCardOffset{0, 28};
// The portrait is the card, so what lies on it is scaled back up.
constexpr float kPortraitScale = 0.643f;
constexpr float kOnPortraitScale = 1.5552f;
constexpr float kShadeScale = 2.566f;

enum Tag {
  kNamePlateTag = 1,
  kLeftArrowTag,
  kRightArrowTag,
  kNameTag,
  kFirstFigureTag,
  kOkTag = 19,
  kCloseTag,
  kMenuTag,
  kListTag
};
enum CardTag { kFrameTag, kBorderTag, kCardNameTag, kLevelTag };

std::string skillNames(const HeroState& hero) {
  std::string names;
  for (const int skillId : hero.getVecSkillId()) {
    const SkillInfo* skill = skillId ? GameInfo::sharedInfo()->getSkillInfo(skillId) : nullptr;
    if (skill) names += skill->getName() + " ";
  }
  return names;
}

struct Figure {
  const char* captionEntry;
  const char* key;
  const char* valueEntry;
  std::string (*text)(const HeroState&);
};

template <int (HeroState::*kValue)() const>
std::string numberText(const HeroState& hero) {
  return std::to_string((hero.*kValue)());
}

constexpr Figure kFigures[] = {
    {"label_life_name", "Life", "label_life_number",
     [](const HeroState& hero) { return ratioText(hero.getHp(), hero.getHpMax()); }},
    {"Label_soldier_number_name", "SoldierNum", "label_soldier_number_number",
     [](const HeroState& hero) { return ratioText(hero.getSoldierCount(), hero.getSoldierCountMax()); }},
    {"label_str_name", "Str", "label_str_number", numberText<&HeroState::getStr>},
    {"label_int_name", "Int", "label_int_number", numberText<&HeroState::getInt>},
    {"label_vit_name", "Vit", "label_vit_number", numberText<&HeroState::getVit>},
    {"label_lead_name", "Lead", "label_lead_number", numberText<&HeroState::getLead>},
    {"label_skill_name", "Skill", "label_skill_number", skillNames},
};

Node* createCard(const Layout& layout, const HeroState& hero) {
  Node* card = layout.icon(nullptr, "sprite_icon", hero.getPicture());
  card->setScale(kPortraitScale);
  card->setAnchorPoint({});
  layout.icon(card, "sprite_color_shade", hero.getShade())->setScale(kShadeScale);
  layout.sprite(card, "sprite_frame", {.tag = kFrameTag})->setScale(kOnPortraitScale);
  Node* border = layout.add(card, "dynamic_rect_border", {.tag = kBorderTag});
  border->setScale(kOnPortraitScale);
  border->setVisible(false);
  layout.sprite(card, "sprite_name_background")->setScale(kOnPortraitScale);
  Node* name = layout.label(card, "label_name", hero.getName(), {.tag = kCardNameTag});
  name->setScale(kOnPortraitScale);
  name->setColor(hero.getColor());
  layout.label(card, "bmf_level", "Lv" + std::to_string(hero.getLv()), {.tag = kLevelTag});
  return card;
}

}  // namespace

FreeHeroPicker::FreeHeroPicker(const std::string& name, engine::Dictionary* heroes) : heroes_(heroes) {
  const std::string file = name + "UIConfig.xml";
  const Layout layout(file, name);
  addShade();
  layout.addAll(
      this, {"scale9sprite_background", "scale9sprite_inside_background_top", "scale9sprite_inside_background_bottom"});
  addFigures(layout);

  auto* menu = addTo(this, engine::Menu::createAtOrigin(), {.tag = kMenuTag});
  const auto confirmed = [this] {
    choose(highlightedId_);
    close();
  };
  ok_ = layout.button(menu, "misOKMenuItem", confirmed, "OKBMF", "OK", {.tag = kOkTag});
  ok_->setVisible(false);
  layout.button(menu, "mis_close", [this] { close(); }, {.tag = kCloseTag});

  const int count = static_cast<int>(freeHeroes(heroes_).size());
  auto* list = addTo(this, createSlideList(layout, 1, kCardsInView, count, false), {.tag = kListTag});
  list->setDelegate(this);
  CreateSlideList(Layout(file, name, kCardSet), list);
  setArrows(layout.sprite(this, "sprite_arrow_left", {1, kLeftArrowTag}),
            layout.sprite(this, "sprite_arrow_right", {1, kRightArrowTag}), count > kCardsInView);
  makeModal();
}

void FreeHeroPicker::addFigures(const Layout& layout) {
  layout.add(this, "sprite_introduce_hero_name_Background", {.tag = kNamePlateTag});
  name_ = layout.label(this, "label_introduce_hero_name", {}, {.tag = kNameTag});
  int tag = kFirstFigureTag;
  for (const Figure& figure : kFigures) {
    layout.caption(this, figure.captionEntry, figure.key, {.tag = tag++});
    figures_.push_back(layout.label(this, figure.valueEntry, {}, {.tag = tag++}));
  }
}

void FreeHeroPicker::CreateSlideList(const Layout& cardLayout, SelectedSoldierSlideLayer* list) {
  int index = 0;
  for (const HeroState* hero : freeHeroes(heroes_)) {
    Node* card = addTo(list->getLayerForChild(), createCard(cardLayout, *hero), {.tag = hero->getUuid()});
    card->setPosition(list->cellPosition(index) + kCardOffset);
    if (index++ > 0) continue;
    list->setTappedCell(card);
    SetSelectedSpriteMsg(card, true);
  }
}

void FreeHeroPicker::SetSelectedSpriteMsg(Node* card, bool on) {
  const HeroState* hero = on ? heroes_->get<HeroState>(card->getTag()) : nullptr;
  card->getChildByTag(kBorderTag)->setVisible(hero != nullptr);
  ok_->setVisible(hero != nullptr);
  name_->setString(orEmpty(hero, &HeroState::getName));
  for (std::size_t index = 0; index < figures_.size(); ++index) {
    figures_[index]->setString(hero ? kFigures[index].text(*hero) : "");
  }
  if (!hero) return;
  highlightedId_ = card->getTag();
  name_->setColor(hero->getColor());
}

}  // namespace tolvar
