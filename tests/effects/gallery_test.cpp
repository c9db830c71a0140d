/*
 * Draws pages of fighters and effects and saves them as pictures. A test opens a page, then places
 * figures on it one by one: each is played for its own length of time, frozen, and left standing
 * while the next is added. The soldiers and heroes appear as film strips of their animations and
 * as line-ups, and the effects in a grid, each over a small fighter for scale. Besides taking
 * pictures, the tests check that the animations exist and that each effect has something to show.
 */
#include "data/game_info.h"
#include "effects/special_effect_manager.h"
#include "engine/scene/layer.h"
#include "engine/widgets/font_label.h"
#include "skeleton/skeleton_managers.h"
#include "tests/effects/effect_table.h"
#include "tests/support/screen_test.h"

namespace tolvar::test {
namespace {

using Outfit = Skin::Images;

/// Lays fighters and effects out on grass, each stopped at a moment of its own.
class Gallery : public ScreenTest {
 protected:
  void newPage() { page_ = show(engine::ColorLayer::create({128, 163, 92, 255})); }

  // Needs an open page, since the figure is added to it. The outfit is set on the skin and the
  // flip on the skeleton before the animation starts. The single frame of the given length moves
  // everything on the screen, so the animation is stopped straight afterwards; otherwise this
  // fighter would move on with each later one.
  void addFighter(const std::string& name, const std::string& animationName, float seconds, engine::Point at,
                  float scale, const Outfit& outfit = {}, bool flipped = false) {
    Skeleton* skeleton = SkeletonManager::sharedManager()->skeletonWithName(name);
    Skin* skin = SkinManager::sharedManager()->skinWithName(name + "_default", name);
    const Animation* animation = AnimationManager::sharedManager()->animationWithName(animationName, name);
    ASSERT_NE(animation, nullptr) << name << " " << animationName;
    for (const auto& [slot, image] : outfit) skin->setImage(slot, image);
    skeleton->setSkin(skin);
    skeleton->flip(flipped);
    skeleton->setPosition(at);
    skeleton->setScale(scale);
    page_->addChild(skeleton);
    skeleton->runAnimation(animation, true);
    runFrames(1, seconds);
    skeleton->stopAnimation();
  }

  struct Strip {
    std::string animation;
    float seconds;
    Outfit outfit{};
  };

  // Draws one row for each strip, the first at the top, with moments spread evenly over its
  // length. Five shots of 2 s are taken at 0, 0.4, 0.8, 1.2 and 1.6 s; the end is left out because
  // a loop starts again there. Across, the same five stand at 68.4, 220.4 and so on up to 676.4.
  void filmStrips(const std::string& picture, const std::string& name, const std::vector<Strip>& strips, int shots,
                  float scale) {
    newPage();
    const float height = 480.0F / strips.size();
    float y = 480;
    for (const auto& [animation, seconds, outfit] : strips) {
      y -= height;
      for (int shot = 0; shot < shots; ++shot) {
        addFighter(name, animation, seconds * shot / shots, {760 * (shot + 0.45F) / shots, y + 8}, scale, outfit);
      }
    }
    snapshot(picture);
  }

  engine::Node* page_ = nullptr;
};

// Blanks the r_wuqi_s_0 slot and then fills the chosen one, so a bow in r_wuqi_l_0 is not drawn
// together with a default weapon. The trail picture goes with r_wuqi_s_0 alone. The chosen slot
// must be written last, because it may be the one that was just blanked.
Outfit weapon(const std::string& slot, const std::string& look) {
  Outfit outfit{{"r_wuqi_s_0", ""}, {"r_wuqitou_0", slot == "r_wuqi_s_0" ? "weapon_trail.png" : ""}};
  outfit[slot] = "weapon_" + look + ".png";
  return outfit;
}

bool showsSomething(const engine::Node& effect) {
  for (const engine::Node* sprite : effect.getChildren()) {
    if (sprite->getContentSize().width > 0) return true;
  }
  return false;
}

TEST_F(Gallery, Soldiers) {
  for (const std::string kind : {"infantry", "archer", "cavalry"}) {
    filmStrips("fighters_" + kind, kind + "_blue_3", {{"stand_by", 2}, {"move", 0.6F}, {"attack", 0.7F}}, 5, 0.72F);
  }
  newPage();
  float y = 325;
  for (const std::string kind : {"infantry", "archer", "cavalry"}) {
    for (int strength = 0; strength < 4; ++strength) {
      const std::string suffix = "_" + std::to_string(strength);
      // The blue side runs from x = 40 rightwards, and the red side, flipped to face it, from x =
      // 760 leftwards, so both stand with strength 0 at the outer edge.
      addFighter(kind + "_blue" + suffix, "stand_by", 0, {40 + 100.0F * strength, y}, 0.5F);
      addFighter(kind + "_red" + suffix, "stand_by", 0, {760 - 100.0F * strength, y}, 0.5F, {}, true);
    }
    y -= 140;
  }
  snapshot("fighters_strengths");
}

TEST_F(Gallery, Heroes) {
  const Outfit sword = weapon("r_wuqi_s_0", "sword");
  filmStrips("fighters_hero_moves", "hero_311001", {{"stand_by", 2}, {"move", 0.5F, sword}, {"attack", 0.7F, sword}}, 6,
             0.66F);
  filmStrips("fighters_hero_skills", "hero_314002",
             {{"martial_art", 1, weapon("r_wuqi_s_0", "runeblade")},
              {"charm", 1, weapon("r_wuqi_f_0", "sceptre")},
              {"attack", 0.7F, weapon("r_wuqi_l_0", "bow")}},
             6, 0.6F);
  filmStrips("fighters_hero_on_foot", "hero_800101", {{"move", 0.6F}, {"martial_art", 1, sword}, {"charm", 1}}, 6,
             0.62F);

  std::vector<Outfit> weapons;
  std::vector<Outfit> mounts;
  for (const auto& [id, piece] : GameInfo::sharedInfo()->getEquipmentInfoList()) {
    auto& kind = piece->getEquipmentType() == equipment_type::kWeapon ? weapons : mounts;
    const Outfit& outfit = piece->getMapSkin();
    // Entries without pictures are skipped, and so is one that looks like the entry before it.
    // Only neighbours are compared, so a look may come back later in the list.
    if (!outfit.empty() && (kind.empty() || kind.back() != outfit)) kind.push_back(outfit);
  }
  // An empty outfit at the end of each list shows some heroes in their default look, and keeps the
  // remainders below from dividing by zero when a table has no pictures.
  weapons.emplace_back();
  mounts.emplace_back();
  newPage();
  int index = 0;
  for (const auto& [id, hero] : GameInfo::sharedInfo()->getHeroInfoList()) {
    Outfit outfit = weapons[index % weapons.size()];
    // Merging moves entries out of its argument, so a copy is passed and the list stays whole for
    // later heroes. A slot that both outfits name keeps the weapon's picture.
    outfit.merge(Outfit(mounts[index % mounts.size()]));
    const int column = index % 8;
    const int row = index / 8;
    addFighter(hero->getSkeleton(), "stand_by", 0, {50 + 100.0F * column, 364 - 120.0F * row}, 0.54F, outfit, row == 2);
    ++index;
  }
  snapshot("fighters_heroes");
}

TEST_F(Gallery, EffectsInMidPlay) {
  constexpr int kColumns = 5;
  constexpr int kPerPage = 15;
  constexpr float kScale = 0.27F;
  int index = 0;
  for (const EffectFacts& facts : kEffects) {
    // The index already counts this effect once the cell is known, so the fifteenth effect, in
    // cell 14, completes the picture named effects_1.
    const int cell = index++ % kPerPage;
    if (cell == 0) newPage();
    const int column = cell % kColumns;
    const int row = cell / kColumns;
    const engine::Point at{80 + 160.0F * column, 360 - 155.0F * row};
    addFighter("infantry_red_0", "stand_by", 0, at - engine::Point{0, 40 * kScale}, kScale, {}, true);
    SpecialEffectNode* effect =
        SpecialEffectManager::sharedManager()->specialEffectNodeById(std::to_string(facts.id), 230);
    // Place and scale go on a holder, because a mirrored play sets the scale of the effect node
    // itself.
    auto* holder = engine::Node::create();
    holder->setPosition(at);
    holder->setScale(kScale);
    holder->addChild(effect);
    page_->addChild(holder);
    effect->play(false, false);
    // Stops a little past the middle, but at 0.78 s at the latest: a pass of 1 s is stopped at
    // 0.52 s, one of 2 s at 0.78 s.
    runFrames(1, std::min(facts.pass * 0.52F, 0.78F));
    // Some effects pause between their strokes.
    for (int frame = 0; frame < 30 && !showsSomething(*effect); ++frame) runFrames(1, 0.02F);
    EXPECT_TRUE(showsSomething(*effect)) << facts.id;
    effect->stop();
    auto* label = engine::FontLabel::create(std::to_string(facts.id), 10);
    label->setPosition(at + engine::Point{-58, -22});
    page_->addChild(label);
    if (cell == kPerPage - 1) snapshot("effects_" + std::to_string(index / kPerPage));
  }
}

}  // namespace
}  // namespace tolvar::test
