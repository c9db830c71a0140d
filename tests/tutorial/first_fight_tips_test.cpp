#include <cstdlib>
#include <fstream>
#include <vector>
#include "engine/scene/director.h"
#include "engine/widgets/label.h"
#include "engine/widgets/menu_item.h"
#include "fight/tutorial/fight_tutorial_state_manager.h"
#include "fight_view/field/fight_unit_node.h"
#include "fight_view/tips/fight_tip_layer.h"
#include "fight_view/tips/fight_tutorial_layer.h"
#include "screens/common/routes.h"
#include "tests/support/fight_steps.h"
#include "tests/support/screen_test.h"
#include "tests/tutorial/screen_areas.h"

namespace tolvar::test {
namespace {

using Areas = std::vector<std::pair<std::string, engine::Rect>>;

/// What the first fight's overlays cover at one of its prompts, and what they must leave in sight.
struct PromptView {
  Areas guide;     ///< she and her bubble
  Areas speakers;  ///< a speaking hero's portrait and bubble
  Areas arrow;     ///< over its whole bounce
  Areas bubble;    ///< her words, which the arrow must not cross either, though it may cross the bubble's edge
  Areas squads;
  Areas selected;  ///< the squad that the player has just selected, which must stay wholly in sight
  Areas path;      ///< where it will ride to the ringed enemy, which she must keep off
  Areas boxes;     ///< the fighters' boxes, which take their clicks
  Areas buttons;   ///< and the ring
  Areas words;
  engine::Rect ring;
  engine::Rect arrowNow;
  engine::Point place;  ///< of the guide's or the speaker's node, as the script's table gives it

  /// What the parts hide when the guide and the speaker stand `shift` away from where they are. A fighter counts as
  /// hidden when they cover more than half of its body; `covered` adds up how much of the fighters they cover.
  std::vector<std::string> hidden(engine::Point shift = {}, float* covered = nullptr) const {
    constexpr float kTolerance = 3;  // points of a picture's transparent edge
    constexpr float kMostOfAFighter = 0.5F;
    std::vector<std::string> found;
    const auto check = [&](const Areas& parts, const Areas& others, engine::Point by = {}) {
      for (const auto& [part, area] : parts) {
        for (const auto& [what, box] : others) {
          const engine::Size shared = common(grown({area.origin + by, area.size}, -kTolerance, -kTolerance), box);
          if (shared.width > 0 && shared.height > 0) found.push_back(part + " hides " + what);
        }
      }
    };
    for (const Areas* kept : {&buttons, &words, &selected}) {
      check(guide, *kept, shift);
      check(speakers, *kept, shift);
    }
    // Her figure stands off the way that the squad rides; the bubble floats above the field and may cross it.
    Areas figure;
    for (const auto& part : guide)
      if (part.first == "the guide") figure.push_back(part);
    check(figure, path, shift);
    for (const auto& [what, box] : squads) {
      float area = 0;
      for (const Areas* parts : {&guide, &speakers}) {
        for (const auto& [part, spot] : *parts) {
          const engine::Size shared = common({spot.origin + shift, spot.size}, box);
          if (shared.width > 0 && shared.height > 0) area += shared.width * shared.height;
        }
      }
      if (covered) *covered += area;
      if (area > kMostOfAFighter * box.size.width * box.size.height) found.push_back("she hides " + what);
    }
    // The ring's stroke crosses no words: a caption or a cost stands inside it or clear of it.
    constexpr float kMostCrossed = 8;  // square points: a serif's corner
    if (ring.size.width > 0) {
      for (const auto& [what, box] : words) {
        if (ringCrossing(ring, box) > kMostCrossed) found.push_back("the ring crosses " + what);
      }
    }
    // The arrow stands on the ring, so it may cross the fighters that the ring crosses, but no other and no words.
    check(arrow, words);
    Areas others;
    for (const auto& [what, box] : squads) {
      const engine::Size ringed = common(grown(ring, -kTolerance, -kTolerance), box);
      if (ringed.width <= 0 || ringed.height <= 0) others.emplace_back(what, box);
    }
    check(arrow, others);
    Areas moved;
    for (const auto& [what, box] : bubble) moved.emplace_back(what, engine::Rect{box.origin + shift, box.size});
    check(arrow, moved);
    return found;
  }

  /// Whether the guide or the speaker would stand inside the screen, but for their pictures' transparent edges.
  bool fits(engine::Point shift) const {
    constexpr float kEdge = 8;
    for (const Areas* parts : {&guide, &speakers}) {
      for (const auto& [part, area] : *parts) {
        const engine::Rect moved = grown({area.origin + shift, area.size}, -kEdge, -kEdge);
        if (moved.minX() < 0 || moved.maxX() > engine::kDesignSize.width || moved.minY() < 0 ||
            moved.maxY() > engine::kDesignSize.height)
          return false;
      }
    }
    return true;
  }
};

/// The fighter's box on the screen, inside which a click selects it or makes it the target.
engine::Rect boxOf(const FightUnitNode& node) {
  const engine::Size size = node.getFightUnit()->getSize();
  const engine::Point corner = node.convertToWorldSpace({});
  const engine::Point far = node.convertToWorldSpace({size.width, size.height});
  return {std::min(corner.x, far.x), std::min(corner.y, far.y), std::abs(far.x - corner.x), std::abs(far.y - corner.y)};
}

/// Where a fighter's body is drawn on the screen.
engine::Rect bodyOf(const FightUnitNode& node) {
  const engine::Rect body = node.getBodyRect();
  const engine::Point corner = node.convertToWorldSpace(body.origin);
  const engine::Point far = node.convertToWorldSpace(body.origin + engine::Point{body.size.width, body.size.height});
  return {std::min(corner.x, far.x), std::min(corner.y, far.y), std::abs(far.x - corner.x), std::abs(far.y - corner.y)};
}

std::string describe(const FightUnitNode& node) {
  FightUnit& unit = *node.getFightUnit();
  const char* side = unit.getSideType() == FightUnitSideType::Offence ? "player's side" : "enemy's side";
  return std::string(unit.asHero() ? "the hero" : "the squad") + " in cell " + std::to_string(unit.getIndexPos()) +
         " of the " + side;
}

/// The player's squad that a ring is on, if any: a click on it selects it.
std::string ringedOwnSquad(const PromptView& view) {
  for (const auto& [who, body] : view.squads) {
    if (who.find("player's") != std::string::npos && body.contains(view.ring.center())) return who;
  }
  return {};
}

/// The band through which a fighter rides to another.
engine::Rect wayBetween(const engine::Rect& from, const engine::Rect& to) {
  const float left = std::min(from.minX(), to.minX()), bottom = std::min(from.minY(), to.minY());
  return {left, bottom, std::max(from.maxX(), to.maxX()) - left, std::max(from.maxY(), to.maxY()) - bottom};
}

/// A squad that has been sent against an enemy, by their names.
using Charge = std::pair<std::string, std::string>;

/// `justSelected` names the squad that the player selected at the prompt before, and `riding` the charge that the
/// player ordered there, which may still be on its way.
PromptView viewNow(const Driver& driver, const std::string& justSelected = {}, const Charge& riding = {}) {
  const engine::Rect screen{{}, engine::kDesignSize};
  const auto* tips = driver.find<FightTipLayer>();
  PromptView view;
  const engine::Node* ring = driver.find(FightTutorialLayer::kRingName);
  if (ring) {
    view.ring = onScreen(*ring);
    view.buttons.emplace_back("the ring", view.ring);
  }
  for (engine::Node* node : driver.visibleNodes()) {
    const std::string& name = node->getName();
    if (isInside(node, tips)) {
      const engine::Rect area = onScreen(*node);
      if (name == FightTutorialLayer::kGuideName || name == FightTipLayer::kWordBubbleName)
        view.place = node->getParent()->getPosition();
      if (name == FightTutorialLayer::kGuideName) view.guide.emplace_back("the guide", area);
      if (name == FightTutorialLayer::kBubbleName) view.guide.emplace_back("her bubble", area);
      if (name == FightTutorialLayer::kWordsName) view.bubble.emplace_back("her words", area);
      if (name == FightTipLayer::kWordBubbleName) view.speakers.emplace_back("the speaker's bubble", area);
      if (name == FightTipLayer::kPortraitName) view.speakers.emplace_back("the speaker", area);
      if (name == FightTutorialLayer::kArrowName && ring) {
        const auto* layer = driver.find<FightTutorialLayer>();
        const engine::Rect reach = layer->getArrowReach();
        view.arrow.emplace_back("the arrow", engine::Rect{layer->convertToWorldSpace(reach.origin), reach.size});
        view.arrowNow = area;
      }
      continue;
    }
    if (const auto* unit = dynamic_cast<FightUnitNode*>(node)) {
      const engine::Rect box = bodyOf(*unit);
      const engine::Size seen = common(box, screen);
      if (unit->getFightUnit()->isAlive() && seen.width > 0 && seen.height > 0) {
        view.squads.emplace_back(describe(*unit), box);
        view.boxes.emplace_back(describe(*unit), boxOf(*unit));
      }
      continue;
    }
    // The numbers that rise from the fighters come and go.
    bool onAFighter = false;
    for (const engine::Node* above = node; above; above = above->getParent())
      onAFighter = onAFighter || dynamic_cast<const FightUnitNode*>(above);
    if (onAFighter) continue;
    const auto* label = dynamic_cast<engine::Label*>(node);
    const auto* button = dynamic_cast<engine::MenuItem*>(node);
    if (label && !label->getString().empty()) view.words.emplace_back('"' + label->getString() + '"', onScreen(*node));
    if (button && button->isEnabled()) view.buttons.emplace_back("button " + name, onScreen(*node));
  }
  const auto chosen = std::ranges::find(view.squads, justSelected, &std::pair<std::string, engine::Rect>::first);
  if (!justSelected.empty() && chosen != view.squads.end()) {
    view.selected.emplace_back("the selected " + chosen->first.substr(4), chosen->second);
    // A ring on an enemy sends the selected squad riding to it, through the band between the two.
    for (const auto& [who, body] : view.squads) {
      if (who.find("enemy") == std::string::npos || !body.contains(view.ring.center())) continue;
      view.path.emplace_back("the way of " + chosen->first + " to " + who, wayBetween(chosen->second, body));
    }
  }
  const auto rider = std::ranges::find(view.squads, riding.first, &std::pair<std::string, engine::Rect>::first);
  const auto enemy = std::ranges::find(view.squads, riding.second, &std::pair<std::string, engine::Rect>::first);
  if (rider != view.squads.end() && enemy != view.squads.end())
    view.path.emplace_back("the way of " + rider->first + " riding to " + enemy->first,
                           wayBetween(rider->second, enemy->second));
  return view;
}

class FirstFightTips : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    script.setScene(city);
    script.reset();
    show(routes().demoFightScene());
  }

  FightTutorialStateManager& script = *FightTutorialStateManager::sharedManager();
  const engine::Retained<engine::Scene> city = engine::Scene::create();
};

/// The nearest place for the prompt's guide or speaker that hides the least, on the side of her bubble that the script
/// gives, and what it still hides there.
std::string bestPlace(const PromptView& view) {
  constexpr float kGrid = 4;
  // The fewest faults, then the least of the fighters covered, then the shortest move.
  std::tuple<std::size_t, float, float> fewest{view.hidden().size() + 1, 0, 0};
  engine::Point bestShift;
  const int across = static_cast<int>(engine::kDesignSize.width / kGrid);
  const int up = static_cast<int>(engine::kDesignSize.height / kGrid);
  for (int column = -across; column <= across; ++column) {
    for (int row = -up; row <= up; ++row) {
      const float x = static_cast<float>(column) * kGrid, y = static_cast<float>(row) * kGrid;
      const engine::Point shift{x, y};
      if (!view.fits(shift)) continue;
      float covered = 0;
      const std::size_t faults = view.hidden(shift, &covered).size();
      const std::tuple<std::size_t, float, float> cost{faults, covered, std::abs(x) + std::abs(y)};
      if (cost < fewest) fewest = cost, bestShift = shift;
    }
  }
  const engine::Point at = view.place + bestShift;
  std::string line = "{" + std::to_string(static_cast<int>(at.x)) + "," + std::to_string(static_cast<int>(at.y)) + "}";
  for (const std::string& fault : view.hidden(bestShift)) line += "  ; " + fault;
  return line;
}

/// What the guide, at her full size beside the bubble, and the arrow, which stands on the ring's top and bounces up,
/// hide at a prompt wherever she stands: the script fixes the side of her bubble, and a ring lies on the fighter that
/// the prompt asks for.
struct Unavoidable {
  int prompt;
  const char* fault;
  const char* why;  ///< what leaves no room
};

const std::vector<Unavoidable>& unavoidable() {
  constexpr const char* kCrowded = "the field is full of squads, and her figure and bubble clear them nowhere else";
  constexpr const char* kAbove = "the arrow bounces up from its ring over what stands above the ringed fighter";
  static const std::vector<Unavoidable> kUnavoidable = {
      // The first order: tip 1 on the left, tip 2, then the second order's tips 1 and 2, and the third's.
      {4, "her bubble hides the ring", "her bubble reaches left, to the squad in the top row, from every other place"},
      {4, "the arrow hides \"Soldiers\"", "the ringed squad stands in the top row, below the armies' plates"},
      {5, "her bubble hides the selected squad in cell 1 of the player's side", kCrowded},
      {6,
       "the guide hides the way of the squad in cell 1 of the player's side riding to the squad in cell 2 of the "
       "enemy's side",
       kCrowded},
      {7, "the guide hides the selected squad in cell 3 of the player's side", kCrowded},
      {7,
       "the guide hides the way of the squad in cell 3 of the player's side to the squad in cell 5 of the enemy's side",
       kCrowded},
      {7, "the arrow hides the squad in cell 2 of the enemy's side", kAbove},
      {8,
       "the guide hides the way of the squad in cell 3 of the player's side riding to the squad in cell 5 of the "
       "enemy's side",
       kCrowded},
      {8, "the arrow hides the squad in cell 3 of the player's side", kAbove},
      {8, "the arrow hides the hero in cell 4 of the player's side", kAbove},
      {9, "the arrow hides the squad in cell 2 of the enemy's side", kAbove},
      {9, "the arrow hides the squad in cell 5 of the enemy's side", kAbove},
      // Charge, then the first skill's button and its mark on the field.
      {14, "the arrow hides the squad in cell 7 of the player's side", kAbove},
      {17, "the arrow hides the squad in cell 7 of the enemy's side", kAbove},
      {18, "the arrow hides her words", "the mark lies in the middle of the field, where her bubble has to be"},
  };
  return kUnavoidable;
}

// At every prompt of the scripted first fight: the guide, her bubble, a speaking hero and the arrow leave in sight
// every fighter, every button and every text, but for the faults that `unavoidable` excuses by name; the arrow stands
// on its ring and touches no fighter but those the ring crosses. With TOLVAR_FIGHT_TIP_PLACES naming a file, also
// writes there the nearest place for each prompt's guide or speaker that hides the least, for the table of the script's
// places.
TEST_F(FirstFightTips, HideNoFighterButtonOrText) {
  const char* placesFile = std::getenv("TOLVAR_FIGHT_TIP_PLACES");
  std::ofstream places;
  if (placesFile) places.open(placesFile);
  int prompt = 0;
  Excuses<Unavoidable> excuses(unavoidable(), [](const Unavoidable& excuse, int at, const std::string& fault) {
    return excuse.prompt == at && fault == excuse.fault;
  });
  std::string justSelected;
  Charge riding;
  playFirstFight(*this, [&] {
    ++prompt;
    snapshot("first_fight_prompt_" + std::to_string(prompt));
    const std::string selected = std::exchange(justSelected, {});
    const PromptView view = viewNow(*this, selected, riding);
    justSelected = ringedOwnSquad(view);
    // A click on the ringed enemy sends the selected squad on its way, which it may still be on at the next prompt.
    for (const auto& [who, body] : view.squads) {
      if (!selected.empty() && who.find("enemy") != std::string::npos && body.contains(view.ring.center()))
        riding = {selected, who};
    }
    EXPECT_FALSE(view.guide.empty() && view.speakers.empty()) << prompt;
    // The armies' plates lie across the top of the screen, drawn over the field, down to its top.
    if (prompt == 1) {
      constexpr float kFieldTop = 424;
      for (const char* plate : {"barOffenceNameBg", "barDeffenceNameBg", "sprTwoBlade"})
        EXPECT_NEAR(onScreen(*find(plate)).minY(), kFieldTop, 12) << plate;
    }
    for (const std::string& fault : excuses.unexcused(prompt, view.hidden()))
      ADD_FAILURE() << "prompt " << prompt << ": " << fault;
    // The arrow stands on its ring: in line with its middle, its tip between the middle and the top, and it is
    // somewhere on the way of its bounce.
    for (const auto& [part, reach] : view.arrow) {
      constexpr float kSlack = 1;
      EXPECT_NEAR(reach.center().x, view.ring.center().x, kSlack) << "prompt " << prompt;
      EXPECT_TRUE(reach.minY() >= view.ring.center().y && reach.minY() <= view.ring.maxY() + kSlack)
          << "prompt " << prompt << ": the arrow's tip is at " << reach.minY() << ", the ring from " << view.ring.minY()
          << " to " << view.ring.maxY();
      const engine::Size inside = common(grown(reach, kSlack, kSlack), view.arrowNow);
      EXPECT_TRUE(inside.width >= view.arrowNow.size.width && inside.height >= view.arrowNow.size.height)
          << "prompt " << prompt << ": the arrow is off its way";
    }
    // A ring on a fighter has its middle well inside the box that takes the click, so that a click on it counts.
    if (view.ring.size.width > 0 && !find(FightTipLayer::kSwipeHintName)) {
      for (const auto& [who, body] : view.squads) {
        if (!body.contains(view.ring.center())) continue;
        const auto box = std::ranges::find(view.boxes, who, &std::pair<std::string, engine::Rect>::first)->second;
        EXPECT_TRUE(grown(box, -box.size.width / 4, -box.size.height / 4).contains(view.ring.center()))
            << "prompt " << prompt << ": the ring's middle is near the edge of " << who;
      }
    }
    if (placesFile) places << "prompt " << prompt << ": " << bestPlace(view) << '\n';
  });
  EXPECT_EQ(prompt, 21);
  EXPECT_EQ(engine::Director::shared().getRunningScene(), city);
  for (const Unavoidable* excuse : excuses.unused())
    ADD_FAILURE() << "prompt " << excuse->prompt << " no longer has: " << excuse->fault;
}

}  // namespace
}  // namespace tolvar::test
