#include <cstdlib>
#include <fstream>
#include <set>

#include "engine/input/input.h"
#include "engine/widgets/label.h"
#include "engine/widgets/menu_item.h"
#include "screens/common/tutorial/new_player_info.h"
#include "screens/common/tutorial/new_player_layer.h"
#include "screens/common/tutorial/new_player_model.h"
#include "screens/common/tutorial/tutorial.h"
#include "tests/support/fight_steps.h"
#include "tests/support/tutorial_walk.h"
#include "tests/tutorial/screen_areas.h"

namespace tolvar::test {
namespace {

const std::vector<int> kCheckpoints{1, 4, 15, 35, 55, 75, 95, 118, 154, 165, 175, 188, 207};

class WholeTutorial : public Journey {
 protected:
  /// The steps that the server was given, without immediate repeats.
  std::vector<int> savedSteps() const {
    std::vector<int> steps;
    for (auto& request : server->requests("set_tutorial_process"))
      steps.push_back(std::stoi(request.fields["process"]));
    steps.erase(std::unique(steps.begin(), steps.end()), steps.end());
    return steps;
  }

  void expectGraduate() {
    settle();
    const sandbox::Player graduate = player();
    EXPECT_EQ(graduate.tutorial, step::kFarewell);
    std::vector<int> built;
    for (const sandbox::Building& building : graduate.buildings) built.push_back(building.type);
    EXPECT_THAT(built, testing::UnorderedElementsAre(201000, 202000, 203000, 204000, 208000, 211000, 212000));
    EXPECT_EQ(graduate.heroes.size(), 2u);
    EXPECT_EQ(tutorialStep(), 0);
  }

  TutorialWalk walk{*this};
};

TEST_F(WholeTutorial, LeadsFromAnEmptyHomeThroughEveryStep) {
  std::set<int> seen;
  walk.onStep = [&](int step) {
    EXPECT_TRUE(seen.empty() || step > *seen.rbegin()) << step;
    seen.insert(step);
    snapshot("tutorial_" + std::to_string(step));
  };
  walk.begin();
  walk.playToEnd();
  expectGraduate();
  EXPECT_EQ(seen.size(), 74u);
  EXPECT_EQ(savedSteps(), kCheckpoints);

  walk.quitAndReturn();
  EXPECT_FALSE(tutorial::isRunning());
}

// A checkpoint is saved as its step appears, so this leaves with each stage's last tap still undone.
TEST_F(WholeTutorial, ResumesAfterQuittingAtEachCheckpoint) {
  walk.begin();
  for (const int checkpoint : kCheckpoints) {
    SCOPED_TRACE(checkpoint);
    walk.playUntil([&] { return player().tutorial >= checkpoint; });
    walk.quitAndReturn();
    EXPECT_EQ(tutorial::isRunning(), checkpoint != step::kFarewell);
  }
  expectGraduate();
}

TEST_F(WholeTutorial, ResumesAfterQuittingWithSomethingHalfDone) {
  walk.begin();
  for (const int step : {step::kWelcome, step::kMarketPlace, step::kRecruit, step::kNextHero, step::kPickCity,
                         step::kAfterFight, step::kConfirmPurchase, step::kPlunder, step::kFarewell}) {
    SCOPED_TRACE(step);
    walk.playUntil([&] { return tutorialStep() == step; });
    walk.quitAndReturn();
  }
  walk.playToEnd();
  expectGraduate();
}

TEST_F(WholeTutorial, GoesOnAfterBothFightsAreLost) {
  int defeats = 0;
  walk.fight = [&] {
    loseFight(*this);
    ++defeats;
  };
  walk.begin();
  walk.playToEnd();
  expectGraduate();
  EXPECT_EQ(defeats, 2);
  EXPECT_EQ(savedSteps(), kCheckpoints);
}

TEST_F(WholeTutorial, NoStrayKeyWheelOrDragTakesTheButtonFromUnderTheFocus) {
  walk.onStep = [&](int) {
    const auto* overlay = find<NewPlayerLayer>();
    const engine::Point focus = overlay->convertToWorldSpace(overlay->getFocusRect().center());
    pressBack();
    engine::input::postWheel(focus, -5);
    drag(focus, focus + engine::Point{focus.x > 400 ? -150 : 150, focus.y > 240 ? -100 : 100});
    settle();
  };
  walk.fight = [&] { winFight(*this); };
  walk.begin();
  walk.playToEnd();
  expectGraduate();
}

using Areas = std::vector<std::pair<std::string, engine::Rect>>;

/// The guide's parts over a step's screen, and what they must leave in sight there. The arrow points at the focus, so
/// it may touch that and lie over a neighbouring button's picture, but across no words, hers included.
struct StepView {
  Areas guide;  ///< she and her bubble, which move with the step's picture position
  Areas arrow;
  Areas kept;      ///< the focus and the buttons
  Areas words;     ///< outside the focus
  Areas pictures;  ///< that her words point at
  engine::Size arrowSize;
  bool waitsForATap = false;
  engine::Rect arrowNow;

  /// What the parts hide when the guide stands `shift` away from where she is.
  std::vector<std::string> hidden(engine::Point shift = {}) const {
    constexpr float kTolerance = 3;  // points of a picture's transparent edge
    std::vector<std::string> found;
    const auto check = [&](const Areas& parts, engine::Point by, const Areas& others) {
      for (const auto& [part, area] : parts) {
        for (const auto& [what, box] : others) {
          const engine::Size shared = common(grown({area.origin + by, area.size}, -kTolerance, -kTolerance), box);
          if (shared.width > 0 && shared.height > 0) found.push_back(part + " hides " + what);
        }
      }
    };
    // A step that waits for a tap anywhere takes no button, so there she may stand over them.
    check(guide, shift, waitsForATap ? Areas{} : kept);
    check(guide, shift, words);
    check(guide, shift, pictures);
    check(arrow, {}, words);
    // Nor across her own words, which the bubble holds.
    Areas bubble;
    for (const auto& [part, area] : guide) {
      if (part == NewPlayerLayer::kBubbleName)
        bubble.emplace_back("her words", engine::Rect{area.origin + shift, area.size});
    }
    check(arrow, {}, bubble);
    return found;
  }

  /// Whether she would stand inside the screen, leaning in over its lower edge at most as far as her waist.
  bool fits(engine::Point shift) const {
    for (const auto& [part, area] : guide) {
      const engine::Rect moved{area.origin + shift, area.size};
      const bool lowest = part == NewPlayerLayer::kGuideName;
      if (moved.minX() < 0 || moved.maxX() > engine::kDesignSize.width || moved.maxY() > engine::kDesignSize.height ||
          moved.minY() < (lowest ? -moved.size.height / 2 : 0))
        return false;
    }
    return true;
  }
};

/// Where the arrow of a ring step lies, bouncing, for each way that it may point at the ring: above, left and below.
std::vector<std::pair<std::string, engine::Rect>> arrowPlaces(const NewPlayerLayer& overlay, const NewPlayerInfo& info,
                                                              engine::Size arrow) {
  constexpr float kBounce = 20;
  const engine::Point corner = overlay.convertToWorldSpace(info.getFocus());
  const float scale = info.getFocusPicScale();
  const float middle = corner.x + (info.getRadius() / 2 - 5) * scale;
  const float above = corner.y + (info.getRadius() + 20) * scale;
  return {
      {"above", {middle - arrow.width / 2, above - kBounce, arrow.width, arrow.height + 2 * kBounce}},
      {"left",
       {corner.x - 20 - arrow.height - kBounce, corner.y - arrow.width / 2, arrow.height + 2 * kBounce, arrow.width}},
      {"below",
       {middle - arrow.width / 2, corner.y - 20 - arrow.height - kBounce, arrow.width, arrow.height + 2 * kBounce}},
  };
}

StepView viewOf(const Driver& driver, const NewPlayerLayer& overlay, int step) {
  const engine::Rect screen{{}, engine::kDesignSize};
  StepView view;
  for (engine::Node* node : driver.visibleNodes()) {
    if (!isInside(node, &overlay)) continue;
    const std::string& name = node->getName();
    if (name == NewPlayerLayer::kGuideName || name == NewPlayerLayer::kBubbleName) {
      view.guide.emplace_back(name, onScreen(*node));
    } else if (name == NewPlayerLayer::kArrowName) {
      view.arrowSize = node->getContentSize();
      view.arrowNow = onScreen(*node);
    }
  }
  const NewPlayerInfo* info = NewPlayerModel3Object::sharedNewPlayerModel3Object()->getNewPlayerInfo(step);
  view.waitsForATap = info && info->getType() == TutorialStepType::TextOnly;
  // Where the arrow lies over its whole bounce, rather than where it happens to be.
  if (info && view.arrowSize.width > 0) {
    const auto ways = arrowPlaces(overlay, *info, view.arrowSize);
    const ArrowDirection way = info->getDir();
    const std::size_t index = way == ArrowDirection::Above ? 0 : way == ArrowDirection::Left ? 1 : 2;
    if (info->getType() == TutorialStepType::CircleFocus)
      view.arrow.emplace_back(NewPlayerLayer::kArrowName, ways[index].second);
  }
  for (engine::Node* node : driver.visibleNodes()) {
    const std::vector<std::string> shown = info ? info->getShown() : std::vector<std::string>{};
    if (isInside(node, overlay.getParent()) && !isInside(node, &overlay) && std::ranges::count(shown, node->getName()))
      view.pictures.emplace_back("picture " + node->getName(), onScreen(*node));
  }
  const engine::Rect focus{overlay.convertToWorldSpace(overlay.getFocusRect().origin), overlay.getFocusRect().size};
  const bool focused = focus.size.width > 0 && focus.size.width < screen.size.width;
  if (focused) view.kept.emplace_back("the focus", focus);
  // The screen that the step is on is the overlay's parent; what lies beneath that screen takes no taps.
  for (engine::Node* node : driver.visibleNodes()) {
    if (isInside(node, &overlay) || !isInside(node, overlay.getParent())) continue;
    const auto* label = dynamic_cast<engine::Label*>(node);
    const auto* button = dynamic_cast<engine::MenuItem*>(node);
    if (!(button && button->isEnabled()) && !(label && !label->getString().empty())) continue;
    const engine::Rect box = onScreen(*node);
    const engine::Size seen = common(box, screen);
    // A backdrop that takes every tap is no button.
    if (seen.width <= 0 || seen.height <= 0 || seen.width * seen.height > screen.size.width * 200) continue;
    if (!label) {
      view.kept.emplace_back("button " + node->getName(), box);
    } else if (!focused || !focus.contains(box.center())) {
      // Its lines, not the room of a box that is taller than they are.
      view.words.emplace_back('"' + label->getString() + '"', onScreen(*label, label->getTextRect()));
    }
  }
  return view;
}

/// The lines of the step's words that run out of the guide's bubble, each tried in her label.
std::vector<std::string> linesOutsideTheBubble(NewPlayerLayer& overlay, int step) {
  constexpr float kBorder = 4;  // the bubble's painted edge
  constexpr float kRounding = 0.5f;
  engine::Node* bubble = nullptr;
  engine::Label* words = nullptr;
  for (engine::Node* child : overlay.getChildren()) {
    if (child->getName() == NewPlayerLayer::kBubbleName) bubble = child;
    if (auto* label = dynamic_cast<engine::Label*>(child)) words = label;
  }
  const NewPlayerInfo* info = NewPlayerModel3Object::sharedNewPlayerModel3Object()->getNewPlayerInfo(step);
  if (!bubble || !words || !info) return {};
  const std::string shown = words->getString();
  const engine::Rect room = grown(onScreen(*bubble), -kBorder, -kBorder);
  std::vector<std::string> out;
  for (const std::string& line : info->getWords()) {
    words->setString(line);
    const engine::Size inside = common(onScreen(*words), room);
    const engine::Size whole = grown(onScreen(*words), -kRounding, -kRounding).size;
    if (inside.width < whole.width || inside.height < whole.height) out.push_back(line);
  }
  words->setString(shown);
  return out;
}

// Every step: the guide, her bubble and the arrow leave in sight the focus and every button and text of its screen; on
// a step that waits for a tap anywhere, every text; and on any step the pictures that her words point at. Each of her
// lines fits in her bubble. With TOLVAR_GUIDE_PLACES naming a file, also writes there the nearest place for each step's
// guide that hides the least, as the entries of the table in content/tutorial/guide_places.py.
TEST_F(WholeTutorial, TheGuideHerWordsAndTheArrowHideNothingOnTheScreen) {
  constexpr float kGrid = 8;
  const char* placesFile = std::getenv("TOLVAR_GUIDE_PLACES");
  std::ofstream places;
  if (placesFile) places.open(placesFile);
  walk.onStep = [&](int step) {
    const StepView view = viewOf(*this, *find<NewPlayerLayer>(), step);
    if (!view.arrow.empty()) {
      const engine::Size inside = common(grown(view.arrowNow, -1, -1), view.arrow.front().second);
      EXPECT_TRUE(inside.width >= view.arrowNow.size.width - 2 && inside.height >= view.arrowNow.size.height - 2)
          << step << ": the arrow is not where its way puts it";
    }
    const NewPlayerInfo* shown = NewPlayerModel3Object::sharedNewPlayerModel3Object()->getNewPlayerInfo(step);
    EXPECT_EQ(view.pictures.empty(), !shown || shown->getShown().empty())
        << step << ": the pictures it names are not there";
    for (const std::string& fault : view.hidden()) ADD_FAILURE() << step << ": " << fault;
    for (const std::string& line : linesOutsideTheBubble(*find<NewPlayerLayer>(), step))
      ADD_FAILURE() << step << ": \"" << line << "\" runs out of her bubble";
    if (!placesFile || (view.guide.empty() && view.arrow.empty())) return;
    std::pair<std::size_t, engine::Point> best{view.hidden().size(), {}};
    for (float x = -engine::kDesignSize.width; !view.guide.empty() && x <= engine::kDesignSize.width; x += kGrid) {
      for (float y = -engine::kDesignSize.height; y <= engine::kDesignSize.height; y += kGrid) {
        const engine::Point shift{x, y};
        if (!view.fits(shift)) continue;
        const std::size_t faults = view.hidden(shift).size();
        // Of two equal places the nearer one, so that she moves no more than she must.
        const auto length = [](engine::Point p) { return std::abs(p.x) + std::abs(p.y); };
        if (faults < best.first || (faults == best.first && length(shift) < length(best.second)))
          best = {faults, shift};
      }
    }
    const NewPlayerInfo& info = *NewPlayerModel3Object::sharedNewPlayerModel3Object()->getNewPlayerInfo(step);
    const engine::Point at = info.getPicPos() + best.second;
    places << "    " << step << ": (" << at.x << ", " << at.y;
    // The arrow keeps its way when that crosses no words, else takes the first way that does, else none: the ring says
    // enough.
    StepView pointed = view;
    pointed.arrow.clear();
    const std::size_t withoutArrow = pointed.hidden(best.second).size();
    if (view.hidden(best.second).size() > withoutArrow) {
      std::string way = "none";
      for (const auto& [other, area] : arrowPlaces(*find<NewPlayerLayer>(), info, view.arrowSize)) {
        pointed.arrow = {{NewPlayerLayer::kArrowName, area}};
        if (pointed.hidden(best.second).size() == withoutArrow) {
          way = other;
          break;
        }
      }
      places << ", \"" << way << '"';
      pointed.arrow.clear();
    }
    places << "),";
    for (const std::string& fault : pointed.hidden(best.second)) places << "  # " << fault;
    places << '\n';
  };
  walk.fight = [&] { winFight(*this); };
  walk.begin();
  walk.playToEnd();
}

}  // namespace
}  // namespace tolvar::test
