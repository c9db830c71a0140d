#include "tests/robustness/random_player.h"

#include "data/ids.h"
#include "engine/input/input.h"
#include "engine/scene/director.h"
#include "engine/widgets/menu.h"
#include "fight_view/panels/result_panel.h"
#include "fight_view/scenes/fight_scene.h"
#include "net/game_state.h"
#include "screens/city/main_game_layer.h"
#include "screens/entry/title_layer.h"
#include "tests/support/city_steps.h"
#include "tests/support/fight_steps.h"
#include "tests/support/java_vm.h"
#include "ui/dialogs/game_over_layer.h"
#include "ui/widgets/blocking_layer.h"
#include "ui/widgets/slide_cell_layer.h"

namespace tolvar::test {
namespace {

using engine::Node;
using sandbox::Fault;

constexpr int kOutsideActions = 25;
constexpr int kFightActions = 40;
constexpr int kBuildingKinds = 12;

// A modal layer shuts out whatever was drawn before it.
bool isModal(Node* node) {
  const auto* layer = dynamic_cast<engine::Layer*>(node);
  return layer && !dynamic_cast<engine::Menu*>(node) && layer->isTouchEnabled() &&
         layer->getTouchPriority() <= engine::kMenuTouchPriority &&
         (dynamic_cast<Screen*>(node) || dynamic_cast<BlockingLayer*>(node));
}

}  // namespace

void RandomPlayer::act() {
  if (oneIn(30)) misbehave();
  touch();
  // Mostly a moment to look, sometimes none at all, and now and then a pause in which timers fire.
  if (!oneIn(4)) journey_.settle();
  if (oneIn(8)) journey_.runFrames(below(60), 0.05f);
  engine::Director::shared().buildPicture({800, 480});
  for (Node* node : journey_.visibleNodes()) {
    if (auto* screen = dynamic_cast<Screen*>(node)) screens_.insert(typeid(*screen).name());
  }
  expectNoIdleIndicator();
  keepPlaying();
}

void RandomPlayer::touch() {
  static constexpr const char* kTexts[] = {"1", "0", "99999999999", "-3", "abc", "é漢😀", "%s%n", "\n", " "};
  const int roll = below(100);
  if (roll < 50) return tapButton();
  if (roll < 74) return tapBuilding();
  if (roll < 82) return journey_.pressAt(anyPoint());
  if (roll < 90) return journey_.drag(anyPoint(), anyPoint(), 1 + below(6));
  if (roll < 94) return journey_.type(kTexts[below(std::size(kTexts))]);
  if (roll < 96) return journey_.erase(below(4));
  roll < 98 ? engine::input::postWheel(anyPoint(), below(7) - 3) : engine::input::postBackKey();
  journey_.runFrames();
}

std::vector<Node*> RandomPlayer::buttons(bool alsoCovered) const {
  std::vector<Node*> found;
  for (Node* node : journey_.visibleNodes()) {
    if (isModal(node) && !alsoCovered) found.clear();
    const bool button = dynamic_cast<engine::MenuItem*>(node) || dynamic_cast<SlideCellLayer*>(node);
    if (button && engine::Rect({}, engine::kDesignSize).contains(Driver::middleOf(node))) found.push_back(node);
  }
  return found;
}

// Kinds of button that were seldom pressed are preferred, or the shop's many goods would take half the run.
void RandomPlayer::tapButton() {
  const std::vector<Node*> candidates = buttons(oneIn(10));
  if (candidates.empty()) return journey_.pressAt(anyPoint());
  const auto kindOf = [](Node* button) {
    Node* screen = button;
    while (screen->getParent() && !dynamic_cast<Screen*>(screen)) screen = screen->getParent();
    return typeid(*screen).name() + button->getName();
  };
  std::vector<double> weights;
  for (Node* button : candidates) weights.push_back(std::pow(1.0 + presses_[kindOf(button)], -3));
  Node* chosen = candidates[std::discrete_distribution<>(weights.begin(), weights.end())(random_)];
  ++presses_[kindOf(chosen)];
  journey_.pressAt(Driver::middleOf(chosen));
}

void RandomPlayer::tapBuilding() {
  auto* city = journey_.find<MainGameLayer>();
  const int id = buildingIdOfKind(1 + below(kBuildingKinds));
  if (!city || journey_.find<Screen>() != city || !city->state().firstOfKind(id)) return tapButton();
  selectBuilding(journey_, id);
  if (Node* door = journey_.find("pBuildingFunctionMenuItem")) journey_.pressAt(Driver::middleOf(door));
}

void RandomPlayer::misbehave() {
  const Fault faults[] = {
      Fault::refuse(10 + below(50)),
      Fault::httpError(),
      Fault::loseReply(),
      Fault::garble(),
      Fault::delay(std::chrono::milliseconds(below(30))),
      Fault::answer(R"({"errorcode":2,"err":0})"),
      Fault::answer(R"({"errorcode":2,"coin":-2147483648,"food":9e99,"money":[],"player":7,"general_set":[1,{}]})"),
  };
  if (oneIn(20)) return journey_.server->dropSession(journey_.playerId);
  if (oneIn(20)) return JavaVm::initRenderer();
  if (oneIn(10)) return journey_.server->advanceClock(below(20000));
  // A request held past the game's time-out, then carried out: the reply that came too late.
  if (holding_) {
    holding_ = false;
    return journey_.server->releaseHung();
  }
  if (oneIn(25)) {
    holding_ = true;
    return journey_.server->inject(sandbox::Sandbox::kAnyAction, Fault::hang());
  }
  journey_.server->inject(sandbox::Sandbox::kAnyAction, faults[below(std::size(faults))], 1 + below(2));
}

// Left to chance, the player would end the game, or spend the whole run outside its account or in one fight.
void RandomPlayer::keepPlaying() {
  for (auto* exit = journey_.find<GameOverLayer>(); exit; exit = journey_.find<GameOverLayer>())
    exit->menuCancelCallback();

  const bool outside = journey_.find<TitleLayer>() || journey_.find<DemoFightScene>();
  actionsOutside_ = outside ? actionsOutside_ + 1 : 0;
  if (actionsOutside_ > kOutsideActions) {
    journey_.server->clearFaults();
    journey_.show(engine::Layer::create());
    journey_.settle();
    journey_.signInAgain();
    journey_.enterCity();
  }

  const bool fighting = journey_.find<BaseFightScene>() && !journey_.find<ResultPanel>();
  actionsInFight_ = fighting ? actionsInFight_ + 1 : 0;
  if (actionsInFight_ > kFightActions) oneIn(3) ? loseFight(journey_) : winFight(journey_);
}

void RandomPlayer::stopMisbehaving() {
  journey_.server->clearFaults();
  holding_ = false;
  journey_.settle();
  journey_.server->waitUntilAnswered();
  journey_.show(engine::Layer::create());
  journey_.settle();
  journey_.signInAgain();
}

void RandomPlayer::expectNoIdleIndicator() {
  if (!journey_.isBusy() || GameState::requestsInFlight() > 0) return;
  // A purchase or a platform's login is in flight on the host's thread.
  journey_.withoutGate(JavaVm::awaitHostTasks);
  journey_.waitUntil([&] { return !journey_.isBusy(); }, "the busy indicator to go", 10);
}

}  // namespace tolvar::test
