#include <cmath>
#include <cstdlib>
#include <fstream>
#include <set>

#include "data/game_info.h"
#include "engine/base/files.h"
#include "engine/graphics/sprite_frame.h"
#include "engine/input/input.h"
#include "engine/scene/director.h"
#include "engine/widgets/label.h"
#include "engine/widgets/menu_item.h"
#include "engine/widgets/nine_slice.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/tile_map.h"
#include "screens/campaign/world_map/map_layer.h"
#include "screens/city/announcement_layer.h"
#include "screens/common/tutorial/new_player_info.h"
#include "screens/common/tutorial/new_player_layer.h"
#include "screens/common/tutorial/new_player_model.h"
#include "screens/common/tutorial/tutorial.h"
#include "tests/support/fight_steps.h"
#include "tests/support/tutorial_walk.h"
#include "tests/tutorial/screen_areas.h"
#include "ui/dialogs/game_over_layer.h"
#include "ui/widgets/common_bar_node.h"
#include "ui/widgets/scroll_menu.h"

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

  /// The requests that the game has sent, but for those that its timers send: the harvest's, the chat's and the
  /// marquee's.
  std::vector<std::string> askedByTaps() const {
    static const std::set<std::string> kTimed{"buildings_harvest", "get_group_msgs", "get_announcement"};
    std::vector<std::string> asked;
    for (const sandbox::Request& request : server->requests()) {
      if (!kTimed.contains(request.action)) asked.push_back(request.action);
    }
    return asked;
  }

  TutorialWalk walk{*this};
};

/// The guide's figure, "u_01_230.png" at three quarters of its size, stands with its lower-left corner 8 to the left of
/// the step's picture position, drawn over her bubble and her words; a step without words shows none of the three.
void expectGuideFigure(const NewPlayerLayer& overlay, const NewPlayerInfo& info) {
  constexpr float kFigureScale = 0.75f;
  const engine::SpriteFrameCache& frames = engine::SpriteFrameCache::shared();
  const engine::SpriteFrame* figure = frames.require("u_01_230.png");
  const engine::SpriteFrame* bubble = frames.require("u_01_265.png");
  std::vector<const engine::Node*> figures;
  std::ptrdiff_t figureAt = -1, bubbleAt = -1, wordsAt = -1;
  const std::vector<engine::Node*>& children = overlay.getChildren();
  for (std::ptrdiff_t index = 0; index < std::ssize(children); ++index) {
    const auto* sprite = dynamic_cast<const engine::Sprite*>(children[index]);
    if (sprite && sprite->getFrame() == figure) figures.push_back(sprite), figureAt = index;
    if (sprite && sprite->getFrame() == bubble) bubbleAt = index;
    if (dynamic_cast<const engine::Label*>(children[index])) wordsAt = index;
  }
  if (info.getSize() == 0) {
    EXPECT_TRUE(figures.empty() && bubbleAt < 0 && wordsAt < 0) << info.getId() << ": a step without words";
    return;
  }
  ASSERT_EQ(figures.size(), 1u) << info.getId();
  const engine::Node& guide = *figures.front();
  EXPECT_EQ(guide.getPosition(), info.getPicPos() + engine::Point(-8, 0)) << info.getId();
  EXPECT_EQ(guide.getAnchorPoint(), engine::Point(0, 0)) << info.getId();
  EXPECT_FLOAT_EQ(guide.getScaleX(), kFigureScale) << info.getId();
  EXPECT_FLOAT_EQ(guide.getScaleY(), kFigureScale) << info.getId();
  EXPECT_GT(figureAt, bubbleAt) << info.getId();
  EXPECT_GT(figureAt, wordsAt) << info.getId();
}

// Her words match what the taps do: the hero whom the inn card calls stands first and selected when Recruit is ringed,
// and the reward that the last step speaks of can be claimed once she has finished.
TEST_F(WholeTutorial, LeadsFromAnEmptyHomeThroughEveryStep) {
  std::set<int> seen;
  int called = 0;
  walk.onStep = [&](int step) {
    EXPECT_TRUE(seen.empty() || step > *seen.rbegin()) << step;
    seen.insert(step);
    snapshot("tutorial_" + std::to_string(step));
    expectGuideFigure(*find<NewPlayerLayer>(),
                      *NewPlayerModel3Object::sharedNewPlayerModel3Object()->getNewPlayerInfo(step));
    if (step == step::kRecruit) {
      // Each offer's card bears its hero's id; the first is the one that the card promised.
      called = findAll("pTtfHeroName").front()->getParent()->getTag();
      EXPECT_EQ(textOf("pTtfName"), GameInfo::sharedInfo()->getHeroInfo(called)->getName());
    }
  };
  walk.begin();
  walk.playToEnd();
  std::vector<int> heroes;
  for (const sandbox::Hero& hero : player().heroes) heroes.push_back(hero.type);
  EXPECT_THAT(heroes, testing::Contains(called));
  const std::size_t claims = sent("get_achievement_complete_award");
  tap("CompleteSprite");
  tap("misGetRewardMenuItem");
  EXPECT_EQ(sent("get_achievement_complete_award"), claims + 1);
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

/// Where each button beneath a step's overlay, and the city's map, lie on the screen.
std::vector<std::pair<const engine::Node*, engine::Rect>> buttonsBeneath(const Driver& driver,
                                                                         const NewPlayerLayer& overlay) {
  std::vector<std::pair<const engine::Node*, engine::Rect>> buttons;
  for (engine::Node* node : driver.visibleNodes()) {
    const auto* button = dynamic_cast<const engine::MenuItem*>(node);
    const bool shown = (button && button->isEnabled()) || dynamic_cast<const engine::TileMap*>(node);
    if (shown && !isInside(node, &overlay)) buttons.emplace_back(node, onScreen(*node));
  }
  return buttons;
}

// A tap a point beside the focus square, on any side, is swallowed, even where the button below reaches out there; so
// are the back key and the wheel: none ends the step, shows another of its lines, sends a request, opens the question
// to leave or moves a button beneath. A drag from the middle of the focus passes to the screen, which may take it for
// the step's action, but it moves no button away from under the focus.
TEST_F(WholeTutorial, NoStrayTapKeyWheelOrDragTakesTheButtonFromUnderTheFocus) {
  walk.onStep = [&](int step) {
    // Held, so that an input that wrongly ends the step fails here rather than leaving a freed overlay behind.
    const engine::Retained<NewPlayerLayer> overlay = find<NewPlayerLayer>();
    ASSERT_TRUE(overlay) << step;
    const int line = overlay->getCurIndexWord();
    const auto keeps = [&, buttons = buttonsBeneath(*this, *overlay),
                        requests = askedByTaps()](const std::string& input) -> testing::AssertionResult {
      settle();
      testing::AssertionResult changed = testing::AssertionFailure();
      changed << step << ": " << input;
      if (tutorialStep() != step) return changed << " goes on to step " << tutorialStep();
      if (!overlay->getParent() || find<NewPlayerLayer>() != overlay) return changed << " removes the overlay";
      if (overlay->getCurIndexWord() != line) return changed << " shows line " << overlay->getCurIndexWord();
      if (askedByTaps() != requests) return changed << " sends " << askedByTaps().back();
      if (find<GameOverLayer>()) return changed << " asks whether to leave";
      if (buttonsBeneath(*this, *overlay) != buttons) return changed << " moves the buttons beneath";
      return testing::AssertionSuccess();
    };
    const engine::Rect square = overlay->getFocusRect();
    const engine::Point focus = overlay->convertToWorldSpace(square.center());
    const engine::Rect screen{{}, engine::kDesignSize};
    if (square.size.width > 0 && square.size.width < screen.size.width) {
      const float middleX = square.center().x, middleY = square.center().y;
      for (const engine::Point beside : {engine::Point{square.minX() - 1, middleY},
                                         {square.maxX() + 1, middleY},
                                         {middleX, square.minY() - 1},
                                         {middleX, square.maxY() + 1}}) {
        const engine::Point at = overlay->convertToWorldSpace(beside);
        if (!screen.contains(at)) continue;
        EXPECT_TRUE(overlay->onTouchBegan(engine::Touch{.location = at}))
            << step << ": the overlay lets (" << at.x << ", " << at.y << ") through";
        tapAt(at);
        ASSERT_TRUE(
            keeps("a tap at (" + std::to_string(std::lround(at.x)) + ", " + std::to_string(std::lround(at.y)) + ")"));
      }
    }
    pressBack();
    ASSERT_TRUE(keeps("the back key"));
    engine::input::postWheel(focus, -5);
    ASSERT_TRUE(keeps("the wheel"));
    const auto buttons = buttonsBeneath(*this, *overlay);
    drag(focus, focus + engine::Point{focus.x > 400 ? -150 : 150, focus.y > 240 ? -100 : 100});
    settle();
    if (tutorialStep() == step) {
      EXPECT_EQ(buttonsBeneath(*this, *overlay), buttons) << step << ": a drag moves the buttons beneath";
    }
  };
  walk.fight = [&] { winFight(*this); };
  walk.begin();
  walk.playToEnd();
  expectGraduate();
}

// The world map leaves the back key unanswered while the tutorial runs, even with no step's overlay to take it: the
// overlay of the step that follows would hold the question's buttons out of reach.
TEST_F(WholeTutorial, TheWorldMapAsksNothingOnTheBackKeyWhileTheTutorialRuns) {
  walk.begin();
  walk.playUntil([&] { return tutorialStep() == step::kPickRival; });
  ASSERT_TRUE(find<MapLayer>());
  pressBack();
  EXPECT_FALSE(find<GameOverLayer>()) << "over the step's overlay";
  find<NewPlayerLayer>()->removeFromParent();
  pressBack();
  EXPECT_FALSE(find<GameOverLayer>()) << "with no overlay";
  EXPECT_TRUE(tutorial::isRunning());
}

using Areas = std::vector<std::pair<std::string, engine::Rect>>;

/// The guide's parts over a step's screen, and what they must leave in sight there. The arrow and the ring point at the
/// focus: they may touch its edge and lie over the pictures of the screen, but over no words, no bar, no button beneath
/// the step's screen and nothing that the step names.
struct StepView {
  Areas guide;  ///< she and her bubble, which move with the step's picture position
  Areas arrow;
  Areas kept;     ///< the focus and the buttons
  Areas words;    ///< every text of the step's screen
  Areas targets;  ///< the pictures and buildings that its words name
  Areas bars;     ///< the bars that show a value
  Areas beneath;  ///< the words, buttons and icons of the screens beneath the step's one
  engine::Rect ring;
  engine::Size arrowSize;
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
    check(guide, shift, kept);
    for (const Areas* shown : {&words, &targets, &bars}) {
      check(guide, shift, *shown);
      check(arrow, {}, *shown);
    }
    check(arrow, {}, beneath);
    // Nor across her own words, which the bubble holds.
    Areas bubble;
    for (const auto& [part, area] : guide) {
      if (part == NewPlayerLayer::kBubbleName)
        bubble.emplace_back("her words", engine::Rect{area.origin + shift, area.size});
    }
    check(arrow, {}, bubble);
    constexpr float kMostCrossed = 8;  // square points: a serif's corner
    if (ring.size.width > 0) {
      for (const Areas* shown : {&words, &bars}) {
        for (const auto& [what, box] : *shown) {
          if (ringCrossing(ring, box) > kMostCrossed) found.push_back("the ring crosses " + what);
        }
      }
    }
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

/// Where the arrow of a ring step lies over its bounce, and the nearest that its tip comes to the ring, for each way
/// that it may point at the ring: above, left and below.
struct ArrowPlace {
  std::string way;
  engine::Rect reach;
  engine::Point nearestTip;
};

std::vector<ArrowPlace> arrowPlaces(const NewPlayerLayer& overlay, const NewPlayerInfo& info, engine::Size arrow) {
  constexpr float kBounce = 20;
  const engine::Point corner = overlay.convertToWorldSpace(info.getFocus());
  const float scale = info.getFocusPicScale();
  const float middle = corner.x + (info.getRadius() / 2 - 5) * scale;
  const float above = corner.y + (info.getRadius() + 20) * scale;
  return {
      {"above",
       {middle - arrow.width / 2, above - kBounce, arrow.width, arrow.height + 2 * kBounce},
       {middle, above - kBounce}},
      {"left",
       {corner.x - 20 - arrow.height - kBounce, corner.y - arrow.width / 2, arrow.height + 2 * kBounce, arrow.width},
       {corner.x, corner.y}},
      {"below",
       {middle - arrow.width / 2, corner.y - 20 - arrow.height - kBounce, arrow.width, arrow.height + 2 * kBounce},
       {middle, corner.y}},
  };
}

/// What is wrong with where the arrow points: its tip must come to the focus in the middle of one of its sides, and
/// the whole of its bounce must lie on the screen.
std::vector<std::string> arrowFaults(const ArrowPlace& place, const engine::Rect& focus) {
  constexpr float kNear = 12;
  constexpr float kMiddlePart = 0.3f;  // of the side, on either side of its middle
  std::vector<std::string> faults;
  const engine::Rect screen{{}, engine::kDesignSize};
  const engine::Size inside = common(place.reach, screen);
  if (inside.width < place.reach.size.width - 1 || inside.height < place.reach.size.height - 1)
    faults.push_back("the arrow runs off the screen");
  const engine::Point tip = place.nearestTip;
  const bool across = place.way == "left";
  const float along = across ? tip.y - focus.center().y : tip.x - focus.center().x;
  const float side = across ? focus.size.height : focus.size.width;
  const float gap =
      across ? focus.minX() - tip.x : (place.way == "above" ? tip.y - focus.maxY() : focus.minY() - tip.y);
  if (std::abs(along) > kMiddlePart * side || gap > kNear || gap < -kNear)
    faults.push_back("the arrow points " + std::to_string(static_cast<int>(gap)) + " points away from the ring, " +
                     std::to_string(static_cast<int>(along)) + " from its middle");
  return faults;
}

const ArrowPlace* wayOf(const std::vector<ArrowPlace>& places, ArrowDirection way) {
  const std::size_t index = way == ArrowDirection::Above ? 0 : way == ArrowDirection::Left ? 1 : 2;
  return &places[index];
}

/// The buildings of the city, by their kind, each as the part of its picture where it stands.
Areas buildingsOf(const Driver& driver, const std::vector<std::string>& kinds) {
  // A building's tag is ten times its kind, a multiple of a thousand, and its place on the map, which is below 10000.
  constexpr int kPlaces = 10000, kKinds = 1000;
  constexpr float kSpareRoom = 0.2f;  // of its picture, on each side, around what is drawn
  Areas found;
  for (engine::Node* node : driver.visibleNodes()) {
    if (!dynamic_cast<engine::Sprite*>(node) || node->getTag() <= 0) continue;
    const std::string kind = std::to_string(node->getTag() / kPlaces * kKinds);
    if (!std::ranges::count(kinds, kind) || node->getParent() == nullptr) continue;
    const engine::Rect box = onScreen(*node);
    found.emplace_back("the building " + kind, grown(box, -kSpareRoom * box.size.width, -kSpareRoom * box.size.height));
  }
  return found;
}

/// The part of this box of a node that no panel drawn later, a dialog's over its screen, covers: a panel across its
/// whole width cuts it above or below, one over all of it leaves nothing.
engine::Rect uncovered(const std::vector<engine::Node*>& drawn, std::size_t index, engine::Rect box) {
  constexpr float kPanel = 150;
  constexpr std::uint8_t kOpaque = 255;
  for (std::size_t later = index + 1; later < drawn.size() && box.size.height > 0; ++later) {
    engine::Node* panel = drawn[later];
    const engine::Size size = panel->getContentSize();
    const bool picture = dynamic_cast<engine::Sprite*>(panel) || dynamic_cast<engine::NineSlice*>(panel);
    if (!picture || size.width < kPanel || size.height < kPanel) continue;
    if (isInside(drawn[index], panel) || panel->getOpacity() < kOpaque) continue;
    const engine::Rect area = onScreen(*panel);
    if (area.minX() > box.minX() || area.maxX() < box.maxX()) continue;
    const float bottom = area.minY() <= box.minY() ? std::max(box.minY(), area.maxY()) : box.minY();
    const float top = area.maxY() >= box.maxY() ? std::min(box.maxY(), area.minY()) : box.maxY();
    if (top < bottom) return {};
    box = {box.minX(), bottom, box.size.width, top - bottom};
  }
  return box;
}

/// Whether a scrolling menu clips the whole of this box of one of its nodes away.
bool clippedAway(const engine::Node* node, const engine::Rect& box) {
  for (const engine::Node* above = node->getParent(); above; above = above->getParent()) {
    const auto* menu = dynamic_cast<const ScrollMenu*>(above);
    if (!menu || !menu->getParent()) continue;
    const engine::Rect window = menu->getVisitRect();
    const engine::Rect shown{menu->getParent()->convertToWorldSpace(window.origin), window.size};
    const engine::Size seen = common(shown, box);
    if (seen.width <= 0 || seen.height <= 0) return true;
  }
  return false;
}

StepView viewOf(const Driver& driver, const NewPlayerLayer& overlay, int step) {
  constexpr float kIconSide = 48;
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
    } else if (name == NewPlayerLayer::kRingName) {
      view.ring = onScreen(*node);
    }
  }
  const NewPlayerInfo* info = NewPlayerModel3Object::sharedNewPlayerModel3Object()->getNewPlayerInfo(step);
  // Where the arrow lies over its whole bounce, rather than where it happens to be.
  if (info && view.arrowSize.width > 0 && info->getType() == TutorialStepType::CircleFocus)
    view.arrow.emplace_back(NewPlayerLayer::kArrowName,
                            wayOf(arrowPlaces(overlay, *info, view.arrowSize), info->getDir())->reach);
  const std::vector<std::string> shown = info ? info->getShown() : std::vector<std::string>{};
  for (engine::Node* node : driver.visibleNodes()) {
    if (isInside(node, overlay.getParent()) && !isInside(node, &overlay) && std::ranges::count(shown, node->getName()))
      view.targets.emplace_back("picture " + node->getName(), onScreen(*node));
  }
  for (auto& building : buildingsOf(driver, shown)) view.targets.push_back(building);
  const engine::Rect focus{overlay.convertToWorldSpace(overlay.getFocusRect().origin), overlay.getFocusRect().size};
  const bool focused = focus.size.width > 0 && focus.size.width < screen.size.width;
  if (focused) view.kept.emplace_back("the focus", focus);
  const std::vector<engine::Node*> drawn = driver.visibleNodes();
  for (std::size_t index = 0; index < drawn.size(); ++index) {
    engine::Node* node = drawn[index];
    // The marquee's words run past: none stands still to be read or hidden.
    if (isInside(node, &overlay) || isInside(node, driver.find<AnnouncementLayer>())) continue;
    const auto* label = dynamic_cast<engine::Label*>(node);
    const auto* button = dynamic_cast<engine::MenuItem*>(node);
    const bool onTheStepsScreen = isInside(node, overlay.getParent());
    if (dynamic_cast<CommonBarNode*>(node) && onTheStepsScreen) view.bars.emplace_back("a bar", onScreen(*node));
    const bool icon = dynamic_cast<engine::Sprite*>(node) && node->getContentSize().width <= kIconSide &&
                      node->getContentSize().height <= kIconSide && node->getOpacity() > 0;
    if (!(button && button->isEnabled()) && !(label && !label->getString().empty()) && !icon) continue;
    engine::Rect box = label ? onScreen(*label, label->getTextRect()) : onScreen(*node);
    const engine::Size seen = common(box, screen);
    // A backdrop that takes every tap is no button.
    if (seen.width <= 0 || seen.height <= 0 || seen.width * seen.height > screen.size.width * 200) continue;
    box = uncovered(drawn, index, box);
    if (box.size.height <= 0 || clippedAway(node, box)) continue;
    // What lies beneath the step's screen takes no taps, and the arrow alone must keep off it.
    if (!onTheStepsScreen) {
      if (!isInside(node, overlay.getParent()->getParent())) continue;
      view.beneath.emplace_back((label ? '"' + label->getString() + '"' : "the picture beneath " + node->getName()),
                                box);
    } else if (label) {
      view.words.emplace_back('"' + label->getString() + '"', box);
    } else if (button) {
      view.kept.emplace_back("button " + node->getName(), box);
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

/// What the guide's own figure and bubble hide on a step wherever she stands: every step with words shows her, at her
/// size, beside her bubble, and on these screens no place of the two on the screen clears everything. A step that waits
/// for a tap anywhere is no exception: the player still reads what lies beneath her.
struct Unavoidable {
  int step;
  const char* part;        ///< she or her bubble
  const char* hidden;      ///< as the fault names it; empty for the words of `label`
  const char* label = "";  ///< a label whose words change from one visit to the next
  const char* why = "";    ///< what leaves her no room
};

const std::vector<Unavoidable>& unavoidable() {
  constexpr const char* kGuide = NewPlayerLayer::kGuideName;
  constexpr const char* kBubble = NewPlayerLayer::kBubbleName;
  constexpr const char* kRoster =
      "the roster's cells, buttons and captions fill the screen around the cell that it explains";
  constexpr const char* kRaid =
      "the raid's two sides, their plates and the enemy's taunt leave no room for her beside "
      "the bubble";
  static const std::vector<Unavoidable> kUnavoidable = {
      {112, kGuide, "\"Promote\"", "", kRoster},
      {112, kGuide, "button misImprove", "", kRoster},
      {112, kGuide, "button misGetAwayMenuItem", "", kRoster},
      {112, kGuide, "button misSoldierPhalanx31MenuItem", "", kRoster},
      {112, kBubble, "button misSoldierPhalanx31MenuItem", "", kRoster},
      {112, kBubble, "button misSoldierPhalanx32MenuItem", "", kRoster},
      {112, kBubble, "button misSoldierPhalanx33MenuItem", "", kRoster},
      {186, kGuide, "picture sprPrologueBG", "", kRaid},
      {186, kGuide, "", "pTtfPrologue",
       "the enemy's taunt, drawn at random, runs across the plate that she cannot clear"},
  };
  return kUnavoidable;
}

/// The window shapes at which the guide must hide nothing: the usual one and the smallest and largest.
class GuideAtEveryWindow : public WholeTutorial, public testing::WithParamInterface<engine::PixelSize> {};

// Every step: the guide, her bubble, the arrow and the ring leave in sight the focus, what its words name, and every
// button, text and bar of its screen, but for the faults that `unavoidable` excuses by name. The arrow's tip comes to
// the ring in the middle of one of its sides, on the screen, and the arrow keeps off the screens beneath. Each of her
// lines fits in her bubble. With TOLVAR_GUIDE_PLACES naming a file, also writes there the nearest place for each
// step's guide that hides the least, as the entries of the table in content/tutorial/guide_places.py.
TEST_P(GuideAtEveryWindow, HidesNothingThatTheStepNamesOrThePlayerReads) {
  constexpr float kGrid = 8;
  const char* placesFile = std::getenv("TOLVAR_GUIDE_PLACES");
  std::ofstream places;
  if (placesFile) places.open(placesFile);
  Excuses<Unavoidable> excuses(unavoidable(), [this](const Unavoidable& excuse, int step, const std::string& fault) {
    if (excuse.step != step) return false;
    const std::string hidden = *excuse.label ? '"' + textOf(excuse.label) + '"' : excuse.hidden;
    return fault == std::string(excuse.part) + " hides " + hidden;
  });
  walk.onStep = [&](int step) {
    auto* overlay = find<NewPlayerLayer>();
    const StepView view = viewOf(*this, *overlay, step);
    const NewPlayerInfo& info = *NewPlayerModel3Object::sharedNewPlayerModel3Object()->getNewPlayerInfo(step);
    const engine::Rect focus{overlay->convertToWorldSpace(overlay->getFocusRect().origin),
                             overlay->getFocusRect().size};
    std::vector<ArrowPlace> ways;
    if (!view.arrow.empty()) {
      ways = arrowPlaces(*overlay, info, view.arrowSize);
      const ArrowPlace& way = *wayOf(ways, info.getDir());
      const engine::Size inside = common(grown(view.arrowNow, -1, -1), way.reach);
      EXPECT_TRUE(inside.width >= view.arrowNow.size.width - 2 && inside.height >= view.arrowNow.size.height - 2)
          << step << ": the arrow is not where its way puts it";
      for (const std::string& fault : arrowFaults(way, focus)) ADD_FAILURE() << step << ": " << fault;
    }
    for (const std::string& name : info.getShown()) {
      EXPECT_TRUE(std::ranges::any_of(view.targets,
                                      [&](const auto& target) {
                                        return target.first == "picture " + name ||
                                               target.first == "the building " + name;
                                      }))
          << step << ": " << name << ", which its words name, is not there";
    }
    const engine::Rect screen{{}, engine::kDesignSize};
    for (const auto& [what, box] : view.targets) {
      const engine::Size seen = common(box, screen);
      EXPECT_TRUE(seen.width >= box.size.width - 1 && seen.height >= box.size.height - 1)
          << step << ": " << what << " is partly off the screen";
    }
    for (const std::string& fault : excuses.unexcused(step, view.hidden())) ADD_FAILURE() << step << ": " << fault;
    for (const std::string& line : linesOutsideTheBubble(*overlay, step))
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
    const engine::Point at = info.getPicPos() + best.second;
    places << "    " << step << ": (" << at.x << ", " << at.y;
    // The arrow keeps its way when that crosses no words and points at the ring, else takes the first way that does,
    // else none: the ring says enough.
    StepView pointed = view;
    pointed.arrow.clear();
    const std::size_t withoutArrow = pointed.hidden(best.second).size();
    const bool keeps = !view.arrow.empty() && arrowFaults(*wayOf(ways, info.getDir()), focus).empty();
    if (!view.arrow.empty() && (view.hidden(best.second).size() > withoutArrow || !keeps)) {
      std::string way = "none";
      for (const ArrowPlace& other : ways) {
        pointed.arrow = {{NewPlayerLayer::kArrowName, other.reach}};
        if (pointed.hidden(best.second).size() == withoutArrow && arrowFaults(other, focus).empty()) {
          way = other.way;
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
  walk.window = GetParam();
  walk.begin();
  walk.playToEnd();
  // Words drawn at random may not be drawn.
  for (const Unavoidable* excuse : excuses.unused()) {
    if (!*excuse->label)
      ADD_FAILURE() << excuse->step << " no longer has: " << excuse->part << " hides " << excuse->hidden;
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, GuideAtEveryWindow,
                         testing::Values(engine::PixelSize{1200, 720}, engine::PixelSize{400, 240},
                                         engine::PixelSize{1920, 1080}),
                         [](const auto& window) {
                           return std::to_string(window.param.width) + "x" + std::to_string(window.param.height);
                         });

}  // namespace
}  // namespace tolvar::test
