/*
 * Shows a sliding list of numbered heroes and a detail panel for one of them. The constructor
 * places the panel's sprites and labels under fixed tags, fills it from the first key when that
 * hero is obtained, and then builds the list from the king model's keys. A row carries its hero's
 * type as its node tag, or a marker when the hero is not obtained. selected2 reads that tag and
 * lets showHero or showUnknown rewrite the panel in place. The model must hold the book of heroes
 * before this layer is created, because the rows are built once.
 */
#include "screens/campaign/king/king_hero_record_layer.h"

#include "data/game_info.h"
#include "screens/campaign/king/king_model.h"
#include "screens/campaign/king/king_rules.h"
#include "ui/widgets/buttons.h"

namespace tolvar {
namespace {

// The constructor gives these tags to the layer's children, and showHero and showUnknown find the
// nodes again by them. A label added without its tag could not be updated later.
enum Tag {
  kTagPortrait,
  kTagPortraitFrame,
  kTagArrowUp = 5,
  kTagArrowDown,
  kTagName,
  kTagVitCaption,
  kTagVit,
  kTagNickNameCaption,
  kTagNickName,
  kTagLifeCaption,
  kTagLife,
  kTagStrCaption,
  kTagStr,
  kTagIntCaption,
  kTagInt,
  kTagLeadCaption,
  kTagLead,
  kTagBiography,
  kTagList = 24,
};
// Counted within a row, not within the layer, so it may share numbers with Tag.
enum RowTag { kTagRowShade = 3 };

constexpr int kVisibleRows = 7;
// Stands in for the hero type on a row whose hero is not obtained. selected2 tests for it before
// any table lookup.
constexpr int kUnknownRow = -1;
constexpr const char* kUnknown = "?";
constexpr const char* kUnknownPortrait = "u_06_00.png";
constexpr const char* kRowFrame = "u_01_321.png";
constexpr const char* kRowShade = "u_01_344.png";
constexpr engine::Size kRowSize{215, 38};
constexpr float kRowScaleX = 0.6612f;
constexpr float kRowScaleY = 0.65f;
constexpr float kShadeScaleX = 0.98306f;
constexpr const char* kIndent = "    ";

struct Values {
  int vit, str, intellect, lead;
};

// The hero's rarity picks a total from the table, and each of the four rates then turns that same
// total into one displayed value.
Values valuesOf(const HeroInfo& hero) {
  const std::vector<int> totals = HeroInfo::getVecHeroTotalAttribute();
  const int rarity = hero.getBaseRarity();
  // A rarity outside the table gives a total of 0 instead of a read past its end. std::ssize is
  // signed, so a negative rarity is not converted to a huge unsigned number in the comparison.
  const int total = rarity >= 0 && rarity < std::ssize(totals) ? totals[rarity] : 0;
  return {king_rules::heroRecordValue(total, hero.getVitRate()), king_rules::heroRecordValue(total, hero.getStrRate()),
          king_rules::heroRecordValue(total, hero.getIntRate()),
          king_rules::heroRecordValue(total, hero.getLeadRate())};
}

/// A label with the layout's own text, or an empty one where the layout lacks it.
engine::Label* ownLabel(const Layout& layout, engine::Node* parent, const std::string& name, Place place) {
  // The entry is created without a parent so that its type can be checked first. The fallback
  // label guarantees that a child with the wanted tag exists, which the unchecked getChildByTag
  // calls below rely on.
  auto* label = dynamic_cast<engine::Label*>(layout.add(nullptr, name));
  return addTo(parent, label ? label : engine::make<engine::FontLabel>(), place);
}

}  // namespace

KingHeroRecordLayer::KingHeroRecordLayer() {
  layout_.addAll(this, {"scale9SpriteLeft", "scale9SpriteRight", "scale9SpriteLeftInside"});
  const std::vector<int>& keys = kingModel().getMapGetBookGeneralsKeys();
  // The empty test must come first, since front() on an empty vector is undefined.
  const bool firstKnown = !keys.empty() && kingModel().isObtained(keys.front());
  const HeroInfo* first = firstKnown ? GameInfo::sharedInfo()->getHeroInfo(keys.front()) : nullptr;
  if (first) {
    // Both branches use the same tag, so showHero and showUnknown can swap the picture without
    // knowing which one was built.
    layout_.icon(this, "MyHeroIconSprite1", first->getPicture(), {.tag = kTagPortrait});
  } else {
    layout_.sprite(this, "MyHeroIconSprite2", {.tag = kTagPortrait});
  }
  layout_.sprite(this, "MyHeroIconFrameSprite", {.tag = kTagPortraitFrame});
  layout_.add(this, "NameBgSprite");
  engine::Node* up = layout_.sprite(this, "ArrowUpSprite", {.tag = kTagArrowUp});
  engine::Sprite* down = layout_.sprite(this, "ArrowDownSprite", {.tag = kTagArrowDown});
  down->setFlipY(true);

  // Until a row is chosen the labels keep the layout's own texts, but for what the first hero, when obtained, shows.
  ownLabel(layout_, this, "HeroNameLabel", {.tag = kTagName});
  const struct {
    const char* caption;
    const char* key;
    int captionTag;
    const char* value;
    int valueTag;
  } rows[] = {{"NickNameTextLabel", "NickName", kTagNickNameCaption, "NickNameNumLabel", kTagNickName},
              {"LifeTextLabel", "Life", kTagLifeCaption, "LifeNumLabel", kTagLife},
              {"VitTextLabel", "CON", kTagVitCaption, "VitNumLabel", kTagVit},
              {"StrTextLabel", "STR", kTagStrCaption, "StrNumLabel", kTagStr},
              {"IntTextLabel", "INT", kTagIntCaption, "IntNumLabel", kTagInt},
              {"LeadTextLabel", "LEAD", kTagLeadCaption, "LeadNumLabel", kTagLead}};
  // One pass adds a caption and its value label for each row. The captions are never touched
  // again; the values are found by valueTag.
  for (const auto& row : rows) {
    layout_.caption(this, row.caption, row.key, {.tag = row.captionTag});
    ownLabel(layout_, this, row.value, {.tag = row.valueTag});
  }
  ownLabel(layout_, this, "IntroduceLabel", {.tag = kTagBiography});
  // This has to follow the ownLabel calls, because it looks up the labels that they added.
  if (first) {
    const Values values = valuesOf(*first);
    getChildByTag<engine::Label>(kTagName)->setString(first->getName());
    getChildByTag<engine::Label>(kTagVit)->setString(std::to_string(values.vit));
    getChildByTag<engine::Label>(kTagStr)->setString(std::to_string(values.str));
    getChildByTag<engine::Label>(kTagInt)->setString(std::to_string(values.intellect));
    getChildByTag<engine::Label>(kTagLead)->setString(std::to_string(values.lead));
    getChildByTag<engine::Label>(kTagBiography)->setString(kIndent + first->getBiography());
  }
  setSlideList();
  setArrows(up, down, {true, true});
}

// Adds one row per key, obtained or not, so the numbering has no gaps. Whether a hero is obtained
// is read here once and stays fixed in the row's tag and name.
void KingHeroRecordLayer::setSlideList() {
  const std::vector<int>& keys = kingModel().getMapGetBookGeneralsKeys();
  const int count = static_cast<int>(keys.size());
  SelectedSoldierSlideLayer* list =
      addTo(this, createSlideList(rowLayout_, kVisibleRows, 1, count, true), {.tag = kTagList});
  list->setDelegate(this);
  const float left = rowLayout_.number("show_range_x");
  const float top = rowLayout_.number("show_range_y");
  const float width = rowLayout_.number("show_range_width");
  const float height = rowLayout_.number("show_range_height");
  const float cellWidth = rowLayout_.number("pic_width");
  const float cellHeight = rowLayout_.number("pic_height");
  // The height left over by seven cells is shared among eight gaps, one above each row and one
  // below the last. With a height of 300 and cells of 36, that is (300 - 252) / 8 = 6.
  const float gap = (height - kVisibleRows * cellHeight) / (kVisibleRows + 1);
  const GameInfo& tables = *GameInfo::sharedInfo();
  for (int index = 0; index < count; ++index) {
    const int type = keys[index];
    const bool obtained = kingModel().isObtained(type);
    engine::Sprite* row = engine::Sprite::createWithFrameName(kRowFrame);
    row->setScaleX(kRowScaleX);
    row->setScaleY(kRowScaleY);
    // With the anchor at the bottom left, the position below is the row's lower corner, which is
    // why a whole cell height is subtracted even for index 0. With gaps of 6 and cells of 36, the
    // rows sit at top - 42, top - 84 and so on.
    row->setAnchorPoint({0, 0});
    row->setPosition(
        {left + (width - cellWidth) / 2, top - gap - cellHeight - (gap + cellHeight) * static_cast<float>(index)});
    row->setContentSize(kRowSize);
    addTo(list->getLayerForChild(), row, {.tag = obtained ? type : kUnknownRow});
    engine::Sprite* shade = engine::Sprite::createWithFrameName(kRowShade);
    shade->setScaleX(kShadeScaleX);
    shade->setAnchorPoint({0, 0});
    addTo(row, shade, {.tag = kTagRowShade});
    // The number is the place in the key list plus one, not the hero's type.
    rowLayout_.label(row, "StrTextLabel", "NO." + std::to_string(index + 1));
    // The name stays empty both for a hero not yet obtained and for one that the table lacks.
    const HeroInfo* hero = obtained ? tables.getHeroInfo(type) : nullptr;
    rowLayout_.label(row, "NameTextLabel", hero ? hero->getName() : std::string());
  }
}

void KingHeroRecordLayer::selected2(engine::Object* row) {
  playButtonSound();
  const int tag = static_cast<engine::Node*>(row)->getTag();
  const HeroInfo* hero = tag == kUnknownRow ? nullptr : GameInfo::sharedInfo()->getHeroInfo(tag);
  // An obtained type without a table entry also ends in showUnknown, so showHero is reached only
  // with a type that can be looked up.
  hero ? showHero(tag) : showUnknown();
}

// The type must have an entry in the hero table, since the result is dereferenced unchecked;
// selected2 makes sure of it.
void KingHeroRecordLayer::showHero(int heroType) {
  const HeroInfo& hero = *GameInfo::sharedInfo()->getHeroInfo(heroType);
  const Values values = valuesOf(hero);
  getChildByTag<engine::Sprite>(kTagPortrait)->setFrameName(hero.getPicture());
  const std::pair<int, std::string> texts[] = {{kTagName, hero.getName()},
                                               {kTagNickName, hero.getNickName()},
                                               {kTagLife, hero.getBornAndDie()},
                                               {kTagVit, std::to_string(values.vit)},
                                               {kTagStr, std::to_string(values.str)},
                                               {kTagInt, std::to_string(values.intellect)},
                                               {kTagLead, std::to_string(values.lead)},
                                               {kTagBiography, kIndent + hero.getBiography()}};
  for (const auto& [tag, text] : texts) getChildByTag<engine::Label>(tag)->setString(text);
}

// Resets the same nodes that showHero writes, so nothing of the previously chosen hero remains.
// The name and story go blank, and the other six values become question marks.
void KingHeroRecordLayer::showUnknown() {
  getChildByTag<engine::Sprite>(kTagPortrait)->setFrameName(kUnknownPortrait);
  for (int tag : {kTagName, kTagBiography}) getChildByTag<engine::Label>(tag)->setString("");
  for (int tag : {kTagNickName, kTagLife, kTagVit, kTagStr, kTagInt, kTagLead}) {
    getChildByTag<engine::Label>(tag)->setString(kUnknown);
  }
}

// Plays the sound and leaves the layer as it is.
void KingHeroRecordLayer::menuCloseCallback() { playButtonSound(); }

}  // namespace tolvar
