/*
 * Plays the game from the test's thread: it posts touches, keys and text, advances the director
 * frame by frame, and searches the visible nodes for what came of it. Waiting runs through
 * waitUntil, which calls step, which calls runFrames; settle, waitFor and the taps build on that.
 * The gate is held from constructor to destructor and given up around frames and pauses, so that
 * other threads can get in. Lock step adds a controlled wall clock and lets replies in before each
 * frame.
 */
#include "tests/support/driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "data/game_info.h"
#include "data/language_mgr.h"
#include "engine/base/clock.h"
#include "engine/graphics/device.h"
#include "engine/input/input.h"
#include "engine/scene/director.h"
#include "engine/scene/layer.h"
#include "engine/widgets/label.h"
#include "engine/widgets/menu_item.h"
#include "engine/widgets/nine_slice.h"
#include "engine/widgets/progress_timer.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/tile_map.h"
#include "net/game_state.h"
#include "net/gate.h"
#include "tests/paths.h"
#include "tests/support/java_vm.h"
#include "ui/dialogs/lite_loading_bar.h"

namespace tolvar::test {
namespace {

using engine::Director;
using engine::Label;
using engine::Node;
using engine::Point;

constexpr auto kPauseInFlight = std::chrono::microseconds(500);
// About two seconds of real time, after which a request counts as hanging and the game's clock runs again.
constexpr int kPatientFrames = 4000;
// A reply may lead to a code, that to another screen's code, and that to the next request.
constexpr int kQuietFrames = 4;

// A hidden node hides its whole subtree. Children are sorted before the walk, so among siblings
// the later one is drawn on top; find and tapText rely on this when they take the last match.
void collectVisible(Node* node, std::vector<Node*>& nodes) {
  if (!node || !node->isVisible()) return;
  nodes.push_back(node);
  node->sortChildren();
  for (Node* child : node->getChildren()) collectVisible(child, nodes);
}

void collectDrawn(Node* node, std::vector<Node*>& nodes) {
  if (!node || !node->isVisible()) return;
  node->sortChildren();
  const auto& children = node->getChildren();
  // One iterator serves both loops, since sorting has put the negative z-orders first. Children at
  // -1, 0 and 2 give the order: child -1, the node, child 0, child 2.
  auto child = children.begin();
  for (; child != children.end() && (*child)->getZOrder() < 0; ++child) collectDrawn(*child, nodes);
  nodes.push_back(node);
  for (; child != children.end(); ++child) collectDrawn(*child, nodes);
}

// Only the node's own opacity counts here, not that of its parents.
bool paints(const Node& node) {
  const bool draws = dynamic_cast<const engine::Sprite*>(&node) || dynamic_cast<const engine::NineSlice*>(&node) ||
                     dynamic_cast<const Label*>(&node) || dynamic_cast<const engine::TileLayer*>(&node) ||
                     dynamic_cast<const engine::ProgressTimer*>(&node) ||
                     dynamic_cast<const engine::ColorLayer*>(&node);
  return draws && node.getOpacity() > 0;
}

bool outgrowsButton(const Label& label) {
  const auto* button = dynamic_cast<engine::MenuItem*>(label.getParent());
  // A label placed outside its button's bounds is not held to the button's width.
  if (!button || !engine::Rect({}, button->getContentSize()).contains(label.getPosition())) return false;
  // The scale counts, and its sign does not: text 200 wide at scale -0.5 takes up 100.
  return label.getTextRect().size.width * std::abs(label.getScaleX()) > button->getContentSize().width;
}

}  // namespace

double threadMilliseconds() {
  // Thread time leaves out sleeping and waiting, so a busy machine disturbs the frame measurements
  // less than wall time would.
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

Driver::Driver() { Gate::shared().enter(); }
Driver::~Driver() { Gate::shared().leave(); }

void Driver::withoutGate(const std::function<void()>& work) {
  // The destructor takes the gate back even when the work throws, so the driver's own destructor
  // still has a gate to leave.
  struct Retake {
    ~Retake() { Gate::shared().enter(); }
  } retake;
  Gate::shared().leave();
  work();
}

void Driver::runFrames(int count, float seconds) {
  const auto frame = [&] {
    const double begin = threadMilliseconds();
    Director::shared().advance(seconds);
    if (drawsFrames) Director::shared().drawFrame();
    const double took = threadMilliseconds() - begin;
    longestFrame_ = std::max(longestFrame_, took);
    if (drawsFrames) drawnFrames_.push_back(took);
    // Frames come faster than play's, and the software driver would queue them without end: it draws each before the
    // next, outside the measured time, as play gives it the rest of the frame.
    if (drawsFrames) engine::device::finish();
  };
  // Without lock step the gate is given up once for the whole batch. In lock step it is taken back
  // between frames, because deliverReplies expects to hold it.
  if (!lockStep_) {
    return withoutGate([&] {
      while (count-- > 0) frame();
    });
  }
  // Replies come first, then the clock moves, then the frame runs, so a frame sees both the
  // replies and its own time. A frame of 1/60 second adds 16666 microseconds.
  while (count-- > 0) {
    deliverReplies();
    *clockMicroseconds_ += static_cast<std::int64_t>(seconds * 1e6f);
    withoutGate(frame);
  }
  deliverReplies();
}

void Driver::runInLockStep(std::int64_t startSeconds) {
  lockStep_ = true;
  clockMicroseconds_ = std::make_shared<std::atomic<std::int64_t>>(startSeconds * 1'000'000);
  // The clock source holds its own share of the counter, so it stays valid after the driver is
  // gone.
  engine::setClockSource([clock = clockMicroseconds_] { return clock->load(); });
}

void Driver::deliverReplies() {
  // A purchase or an outside login goes on the host's thread, which calls back into the game when it is done.
  withoutGate(JavaVm::awaitHostTasks);
  Gate& gate = Gate::shared();
  while (GameState::requestsInFlight() > 0 && !(heldOnPurpose && heldOnPurpose())) {
    const Gate::Replies replies = gate.replies();
    // A request is in flight but no reply stands at the gate yet, so look again after a short
    // pause.
    if (replies.waiting == 0) {
      std::this_thread::sleep_for(kPauseInFlight);
      continue;
    }
    // Each worker waits for the turn of the one before it, so this reply is the only one that can come now; the gate
    // is taken again once it has been handled.
    if (!replies.admitted) return;
    withoutGate([&] {
      while (gate.replies().entered == replies.entered) std::this_thread::sleep_for(kPauseInFlight);
    });
  }
}

float Driver::step() {
  // Counts the frames in a row that began with a request in flight; one frame without any sets it
  // back to zero.
  framesInFlight_ = GameState::requestsInFlight() > 0 ? framesInFlight_ + 1 : 0;
  if (framesInFlight_ > 0) withoutGate([] { std::this_thread::sleep_for(kPauseInFlight); });
  const bool patient = framesInFlight_ < kPatientFrames || (waitingOutTimeout && waitingOutTimeout());
  // A waiting frame passes no game time, so animations and timers stand still until the reply is
  // in or patience runs out.
  const float seconds = framesInFlight_ > 0 && patient ? 0 : kFrameSeconds;
  runFrames(1, seconds);
  return seconds;
}

void Driver::runFor(float seconds) {
  while (seconds > 0) seconds -= step();
}

void Driver::waitUntil(const std::function<bool()>& condition, const std::string& what, float limitSeconds) {
  while (!condition()) {
    // The limit is checked after the condition, so a condition that comes true in the last
    // permitted step still succeeds.
    if (limitSeconds <= 0) giveUp("waited in vain for " + what);
    const float seconds = step();
    // Every exchange ends by itself, and a slow machine must not use up the limit.
    if (framesInFlight_ == 0) limitSeconds -= seconds;
  }
}

void Driver::settle() {
  int quiet = 0;
  waitUntil(
      [&] {
        // Any new request starts the count again. The fifth quiet check in a row ends the wait, so
        // settling takes at least four frames even when nothing was asked.
        quiet = GameState::requestsInFlight() > 0 ? 0 : quiet + 1;
        return quiet > kQuietFrames;
      },
      "the requests to end");
}

void Driver::giveUp(const std::string& what) const {
  std::string message = what + "; the screen shows:";
  for (Node* node : visibleNodes()) {
    if (auto* label = dynamic_cast<Label*>(node)) message += " [" + label->getString() + "]";
  }
  if (std::getenv("TOLVAR_GALLERY")) Director::shared().saveScreenshot(galleryDir() / "failure.png", kSnapshotSize);
  throw std::runtime_error(message);
}

std::vector<Node*> Driver::visibleNodes() const {
  std::vector<Node*> nodes;
  collectVisible(Director::shared().getRunningScene(), nodes);
  return nodes;
}

std::vector<Node*> Driver::drawOrder() const {
  std::vector<Node*> nodes;
  collectDrawn(Director::shared().getRunningScene(), nodes);
  return nodes;
}

Node* Driver::topmostAt(Point point) const {
  const std::vector<Node*> nodes = drawOrder();
  // The search runs backwards through the drawing order, so the first hit is the node painted
  // last.
  const auto found = std::ranges::find_if(nodes.rbegin(), nodes.rend(),
                                          [&](Node* node) { return paints(*node) && node->containsWorldPoint(point); });
  return found == nodes.rend() ? nullptr : *found;
}

std::vector<Node*> Driver::findAll(const std::string& name) const {
  std::vector<Node*> nodes = visibleNodes();
  std::erase_if(nodes, [&](Node* node) { return node->getName() != name; });
  return nodes;
}

Node* Driver::find(const std::string& name, std::optional<int> tag) const {
  std::vector<Node*> nodes = findAll(name);
  std::erase_if(nodes, [&](Node* node) { return tag && node->getTag() != *tag; });
  return nodes.empty() ? nullptr : nodes.back();
}

Node* Driver::waitFor(const std::string& name, std::optional<int> tag) {
  waitUntil([&] { return find(name, tag) != nullptr; }, '"' + name + '"');
  return find(name, tag);
}

std::string Driver::textOf(const std::string& name) {
  // The topmost node of that name must itself be a label; a label of the same name beneath it is
  // not considered.
  auto* label = dynamic_cast<Label*>(waitFor(name));
  if (!label) giveUp(name + " is no label");
  return label->getString();
}

bool Driver::shows(const std::string& text) const {
  // An empty text is found in every string, so a missing translation would pass as shown if it
  // were let through.
  if (text.empty()) giveUp("every label holds the empty text");
  return std::ranges::any_of(visibleNodes(), [&](Node* node) {
    auto* label = dynamic_cast<Label*>(node);
    return label && label->getString().find(text) != std::string::npos;
  });
}

bool Driver::showsText(const std::string& section, const std::string& key) const {
  return shows(languageText(section, key));
}

bool Driver::showsErrorTip(int result) const { return shows(GameInfo::sharedInfo()->getErrorTip(result)); }
bool Driver::isBusy() const { return find<LiteLoadingBar>() != nullptr; }

Point Driver::middleOf(Node* node) {
  if (!node) throw std::runtime_error("there is nothing to touch");
  return node->convertToWorldSpace(node->getContentSize().center());
}

// Touch down and touch up fall in different frames, as with a real finger. Nothing here waits for
// requests; tapAt adds that.
void Driver::pressAt(Point point) {
  engine::input::postTouch(engine::TouchPhase::Began, point);
  runFrames();
  engine::input::postTouch(engine::TouchPhase::Ended, point);
  runFrames(2);
}

void Driver::tapAt(Point point) {
  pressAt(point);
  settle();
}

void Driver::tapText(const std::string& text) {
  Node* found = nullptr;
  waitUntil(
      [&] {
        for (Node* node : visibleNodes()) {
          // The whole text must match, unlike in shows. The loop runs on after a match, so the
          // last one is kept.
          if (auto* label = dynamic_cast<Label*>(node); label && label->getString() == text) found = label;
        }
        return found != nullptr;
      },
      "the text \"" + text + '"');
  tap(found);
}

void Driver::drag(Point from, Point to, int frames) {
  engine::input::postTouch(engine::TouchPhase::Began, from);
  for (int frame = 1; frame <= frames; ++frame) {
    runFrames();
    // The moves are evenly spaced and the last one lands on the target: from x 700 to 400 in 10
    // frames, they go to 670, 640 and so on down to 400.
    engine::input::postTouch(engine::TouchPhase::Moved, from + (to - from) * (static_cast<float>(frame) / frames));
  }
  // The last move gets a frame of its own before the finger lifts.
  runFrames();
  engine::input::postTouch(engine::TouchPhase::Ended, to);
  runFrames(2);
}

void Driver::type(const std::string& text) {
  // A keyboard sends one character at a time.
  for (std::size_t begin = 0, end = 0; begin < text.size(); begin = end) {
    // Bytes of the form 10xxxxxx continue a UTF-8 character and must stay with its first byte:
    // "é", C3 A9, is posted as one piece of two bytes.
    for (++end; end < text.size() && (text[end] & 0xC0) == 0x80;) ++end;
    engine::input::postText(text.substr(begin, end - begin));
  }
  runFrames();
}

void Driver::erase(int characters) {
  while (characters-- > 0) engine::input::postDeleteBackward();
  runFrames();
}

void Driver::pressBack() {
  engine::input::postBackKey();
  settle();
}

void Driver::snapshot(const std::string& name, engine::PixelSize size) {
  // One more frame lets pending changes reach the labels before they are measured.
  runFrames();
  for (Node* node : visibleNodes()) {
    const auto* label = dynamic_cast<Label*>(node);
    if (label && (label->overflowsBox() || outgrowsButton(*label))) {
      ADD_FAILURE() << name << ": \"" << label->getString() << "\" (" << label->getName() << ") does not fit";
    }
  }
  // Without the gallery the picture is still built, so the drawing code runs in every test; just
  // the file is left out.
  if (!std::getenv("TOLVAR_GALLERY")) {
    Director::shared().buildPicture(size);
    return;
  }
  EXPECT_TRUE(Director::shared().saveScreenshot(galleryDir() / (name + ".png"), size));
}

}  // namespace tolvar::test
