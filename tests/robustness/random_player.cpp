#include "tests/robustness/random_player.h"

#include "data/ids.h"
#include "engine/input/input.h"
#include "engine/scene/director.h"
#include "engine/widgets/menu.h"
#include "fight_view/panels/result_panel.h"
#include "fight_view/scenes/fight_scene.h"
#include "net/exchange.h"
#include "net/game_state.h"
#include "sandbox/rules/login_throttle.h"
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
// A hang is let go after a few actions; while it lasts, the game's time-out, which follows the wall clock, is pushed
// out of reach, so that a busy machine does not give up on the request sooner than an idle one.
constexpr int kMostHeldActions = 2;
constexpr std::chrono::minutes kHungReplyTimeout{10};
// The first of January 2027, for the game's clock and the server's.
constexpr std::int64_t kStartSeconds = 1'798'761'600;
constexpr std::int64_t kDaySeconds = 86'400;
constexpr int kMostActionsBeforeDeath = 10;
// One calm moment in the city in so many is spent on an aim; more of them until every aim has been pursued once, for a
// newcomer's tutorial or a long stay away from the city leaves a run few such moments.
constexpr int kAimOdds = 6;
constexpr int kFirstRoundAimOdds = 3;

// Fields that differ between two runs of a seed: the checksum and whatever the session or a secret gives.
// Fields that differ between two runs of a seed: the checksum, what the session, a secret or the installation gives,
// and a quick-start account's name.
const std::set<std::string> kChangingFields = {"cs",      "token",  "session", "password", "pass",   "pwd",  "old_pwd",
                                               "new_pwd", "dev_id", "name",    "device",   "sns_id", "order"};
// The host reports and pays on a thread of its own, so its requests are kept apart from the game's, in order.
bool isTheHosts(const sandbox::Request& request) { return request.action.ends_with(".php"); }

// What a broken server may say in place of the game server.
const char* const kBrokenReplies[] = {
    "HTTP/1.1 200 OK\r\nContent-Length: 99\r\n\r\n{\"errorcode\":2}",
    "HTTP/1.1 302 Found\r\nLocation: http://127.0.0.1:9/\r\nContent-Length: 2\r\n\r\n{}",
    "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n",
    "garbage\r\n\r\n",
    "",
    "HTTP/1.1 200 OK\r\nContent-Length: 15\r\n\r\n{\"errorcode\":2}",
};

// A modal layer shuts out whatever was drawn before it.
bool isModal(Node* node) {
  const auto* layer = dynamic_cast<engine::Layer*>(node);
  return layer && !dynamic_cast<engine::Menu*>(node) && layer->isTouchEnabled() &&
         layer->getTouchPriority() <= engine::kMenuTouchPriority &&
         (dynamic_cast<Screen*>(node) || dynamic_cast<BlockingLayer*>(node));
}

}  // namespace

RandomPlayer::RandomPlayer(Journey& journey, unsigned seed, int day)
    : journey_(journey), seed_(seed), startSeconds_(kStartSeconds + day * kDaySeconds), random_(seed) {
  journey_.runInLockStep(startSeconds_);
  journey_.server->setClock(startSeconds_);
  journey_.server->setSeed(seed);
  journey_.heldOnPurpose = [this] { return hold_ == Hold::Hang && hungRequestArrived(); };
  journey_.waitingOutTimeout = [this] { return hold_ == Hold::TimeOut && hungRequestArrived(); };
  takeRequests();
}

RandomPlayer::~RandomPlayer() {
  journey_.heldOnPurpose = nullptr;
  journey_.waitingOutTimeout = nullptr;
  ExchangeBase::setReplyTimeout({});
}

void RandomPlayer::noteScreens() {
  engine::Director::shared().buildPicture({800, 480});
  for (Node* node : journey_.visibleNodes()) {
    auto* screen = dynamic_cast<Screen*>(node);
    if (screen && screens_.insert(typeid(*screen).name()).second) record_ += typeid(*screen).name() + std::string("\n");
  }
}

void RandomPlayer::act() {
  if (downActions_ > 0 && --downActions_ == 0) startServer();
  if (hold_ == Hold::None && downActions_ == 0 && oneIn(30)) misbehave();
  // A newcomer mostly does what the guide asks, and now and then something else.
  const int step = journey_.tutorialStep();
  step != 0 && hold_ != Hold::Hang && !oneIn(3) ? followGuide() : touch();
  // Mostly a moment to look, sometimes none at all, and now and then a pause in which timers fire. A held request
  // leaves no moment to wait for.
  if (hold_ != Hold::Hang) {
    if (!oneIn(4)) journey_.settle();
    if (oneIn(8)) journey_.runFrames(below(60), 0.05f);
  }
  noteScreens();
  takeRequests();
  if (hold_ != Hold::None) endHold();
  if (hold_ != Hold::Hang) {
    expectNoIdleIndicator();
    keepPlaying();
  }
  takeRequests();
}

void RandomPlayer::followGuide() {
  journey_.settle();
  // What was typed or tapped before may have ended the step.
  if (journey_.tutorialStep() != 0) journey_.followTutorial(journey_.tutorialStep());
}

void RandomPlayer::signInAgain() {
  // Random taps type wrong passwords too, and the server makes those wait.
  journey_.server->advanceClock(sandbox::LoginThrottle::kLongestWait);
  journey_.signInAgain(account_, password_);
}

void RandomPlayer::touch() {
  static constexpr const char* kTexts[] = {"1", "0", "99999999999", "-3", "abc", "é漢😀", "%s%n", "\n", " "};
  const bool firstRound = std::ranges::min(aimsPursued_) == 0;
  if (mayPursueAim() && oneIn(firstRound ? kFirstRoundAimOdds : kAimOdds)) return pursueAim();
  const int roll = below(100);
  if (roll < 50) return tapButton();
  // Selecting a building waits for what it asks, which a held request never gives.
  if (roll < 74) return hold_ == Hold::Hang ? tapButton() : tapBuilding();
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

bool RandomPlayer::mayPursueAim() const {
  auto* city = journey_.find<MainGameLayer>();
  return hold_ == Hold::None && downActions_ == 0 && journey_.tutorialStep() == 0 && city &&
         journey_.find<Screen>() == city && !journey_.isBusy();
}

void RandomPlayer::misbehave() {
  const std::pair<const char*, Fault> faults[] = {
      {"refusal", Fault::refuse(10 + below(50))},
      {"HTTP error", Fault::httpError()},
      {"lost reply", Fault::loseReply()},
      {"garbled reply", Fault::garble()},
      {"delay", Fault::delay(std::chrono::milliseconds(below(30)))},
      {"bare success", Fault::answer(R"({"errorcode":2,"err":0})")},
      {"nonsense figures",
       Fault::answer(R"({"errorcode":2,"coin":-2147483648,"food":9e99,"money":[],"player":7,"general_set":[1,{}]})")},
  };
  if (oneIn(20)) {
    ++faults_["session dropped"];
    return journey_.server->dropSession(journey_.playerId);
  }
  if (oneIn(20)) {
    ++faults_["drawing context lost"];
    return JavaVm::initRenderer();
  }
  if (oneIn(10)) {
    ++faults_["server clock moved on"];
    return journey_.server->advanceClock(below(20000));
  }
  if (oneIn(25)) return stopServer();
  // A request held past the game's time-out, then carried out: the reply that came too late.
  if (oneIn(40)) return hold(Hold::TimeOut);
  if (oneIn(12)) return hold(Hold::Hang);
  const auto& [name, fault] = faults[below(std::size(faults))];
  const int count = 1 + below(2);
  faults_[name] += count;
  journey_.server->inject(sandbox::Sandbox::kAnyAction, fault, count);
}

void RandomPlayer::hold(Hold kind) {
  ++faults_[kind == Hold::Hang ? "hang" : "time-out"];
  hold_ = kind;
  // Only a time-out hold is meant to end by the game giving up, which the frames then wait for with the clock standing.
  ExchangeBase::setReplyTimeout(kind == Hold::Hang ? std::chrono::milliseconds{kHungReplyTimeout}
                                                   : std::chrono::milliseconds{});
  holdActions_ = 0;
  holdArrived_ = false;
  journey_.server->inject(sandbox::Sandbox::kAnyAction, Fault::hang());
}

// Faults injected before the hang still wait for their requests, and a request that one of them answers is no hung
// request: counted as one, it let the frames go on without its reply, which then came in whenever the machine let it.
bool RandomPlayer::hungRequestArrived() const {
  return holdArrived_ || (journey_.server && journey_.server->hungRequests() > 0);
}

// A hang ends an action after its request came; a time-out once the game has given up on it, which the frames wait
// for. A fault that no request met in a few actions is withdrawn.
void RandomPlayer::endHold() {
  ++holdActions_;
  if (!holdArrived_ && holdActions_ <= kMostHeldActions) return;
  if (hold_ == Hold::Hang && holdArrived_ && !lingered_) {
    lingered_ = true;
    return;
  }
  // Whether the game gave up before the hold ends must not depend on how fast the machine is: it always has. What came
  // until then is written down before the mark, and what the release brings after it.
  if (hold_ == Hold::TimeOut && holdArrived_) journey_.settle();
  takeRequests();
  hold_ = Hold::None;
  lingered_ = false;
  record_ += holdArrived_ ? "released\n" : "withdrawn\n";
  journey_.server->clearFaults();
  journey_.server->waitUntilAnswered();
  ExchangeBase::setReplyTimeout({});
}

void RandomPlayer::dieMidAction() {
  hold(Hold::Hang);
  for (int action = 0; action < kMostActionsBeforeDeath && !hungRequestArrived(); ++action) tapButton();
  takeRequests();
  journey_.server->clearFaults();
  journey_.server->waitUntilAnswered();
  ExchangeBase::setReplyTimeout({});
}

void RandomPlayer::stopServer() {
  ports_ = journey_.server->ports();
  serverClock_ = journey_.server->now();
  journey_.server.reset();
  const char* const reply = kBrokenReplies[below(std::size(kBrokenReplies))];
  brokenServer_ =
      std::make_unique<RawListener>(ports_.game, [reply](const std::string&) { return std::string(reply); });
  downActions_ = 1 + below(6);
  ++faults_["server killed, broken HTTP in its place, restarted"];
  record_ += "server down\n";
}

void RandomPlayer::startServer() {
  brokenServer_.reset();
  journey_.server = journey_.openServer(ports_);
  journey_.server->setClock(serverClock_);
  journey_.server->setSeed(seed_ + 1);
  record_ += "server up\n";
}

// Left to chance, the player would end the game, or spend the whole run outside its account or in one fight.
void RandomPlayer::keepPlaying() {
  for (auto* exit = journey_.find<GameOverLayer>(); exit; exit = journey_.find<GameOverLayer>())
    exit->menuCancelCallback();

  const bool outside = journey_.find<TitleLayer>() || journey_.find<DemoFightScene>();
  actionsOutside_ = outside ? actionsOutside_ + 1 : 0;
  if (actionsOutside_ > kOutsideActions && downActions_ == 0) {
    journey_.server->clearFaults();
    journey_.show(engine::Layer::create());
    journey_.settle();
    signInAgain();
    journey_.enterCity();
  }

  // A fight that went on long enough is fought to its end, by taps, as a player would.
  const bool fighting = journey_.find<BaseFightScene>() && !journey_.find<ResultPanel>();
  actionsInFight_ = fighting ? actionsInFight_ + 1 : 0;
  if (actionsInFight_ > kFightActions && downActions_ == 0) {
    journey_.server->clearFaults();
    oneIn(4) ? loseFight(journey_) : static_cast<void>(commandFight(journey_));
  }
}

void RandomPlayer::stopMisbehaving() {
  if (downActions_ > 0) startServer();
  downActions_ = 0;
  journey_.server->clearFaults();
  hold_ = Hold::None;
  ExchangeBase::setReplyTimeout({});
  journey_.settle();
  journey_.server->waitUntilAnswered();
  journey_.show(engine::Layer::create());
  journey_.settle();
  signInAgain();
  takeRequests();
}

void RandomPlayer::expectNoIdleIndicator() {
  if (!journey_.isBusy() || GameState::requestsInFlight() > 0) return;
  // A purchase or a platform's login is in flight on the host's thread.
  journey_.withoutGate(JavaVm::awaitHostTasks);
  journey_.waitUntil([&] { return !journey_.isBusy(); }, "the busy indicator to go", 10);
}

void RandomPlayer::takeRequests() {
  if (!journey_.server) return;
  const std::vector<sandbox::Request> requests = journey_.server->requests();
  journey_.server->clearRequests();
  if (hold_ != Hold::None && hungRequestArrived()) holdArrived_ = true;
  for (const sandbox::Request& request : requests) {
    if (!isTheHosts(request)) actions_.insert(request.action);
    // A newcomer logs in again with the account of its quick start; a later one, made by random taps, is not its.
    if (request.action == "register" && !std::exchange(accountKnown_, true) &&
        journey_.server->findPlayer(Journey::kName) == 0) {
      account_ = request.fields.at("name");
      password_ = request.fields.at("pass");
    }
    std::string line = request.action;
    for (const auto& [name, value] : request.fields) {
      if (!kChangingFields.contains(name)) line += " " + name + "=" + value;
    }
    (isTheHosts(request) ? hostsRequests_ : record_) += line + "\n";
  }
}

}  // namespace tolvar::test
