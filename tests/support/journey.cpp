/*
 * Takes a test from an empty home to a signed-in player and on through the game's screens, against
 * a sandbox server. SetUp opens the server first, because its ports go into the settings that the
 * host starts with. signIn makes the player on the server and signInAgain logs in, copying the
 * answers into the shared models that the screens are then shown with. The other methods tap, wait
 * and check on the running screens, and TearDown shuts the game down before it looks at the JNI
 * warnings.
 */
#include "tests/support/journey.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <typeinfo>

#include "app/update/resource_manager.h"
#include "engine/base/dictionary.h"
#include "engine/widgets/label.h"
#include "engine/widgets/menu_item.h"
#include "net/game_state.h"
#include "platform/settings.h"
#include "platform/user_preferences.h"
#include "screens/common/kit/screen.h"
#include "screens/common/models/before_game_model.h"
#include "screens/common/routes.h"
#include "screens/common/tutorial/new_player_layer.h"
#include "screens/common/tutorial/new_player_model.h"
#include "screens/entry/title_layer.h"
#include "tests/support/java_vm.h"
#include "ui/dialogs/game_over_layer.h"
#include "ui/widgets/blocking_layer.h"

namespace tolvar::test {
namespace {

constexpr const char* kSigningKey = "tester";
// Game time granted to the function panel to unfold before a tap aims at something on it.
constexpr float kUnfoldSeconds = 0.35f;

constexpr const char* kStay = "Stay";

// A node counts as inside itself, so a touch that lands on the ancestor's own node passes too.
bool isInside(const engine::Node& node, const engine::Node& ancestor) {
  for (const engine::Node* at = &node; at; at = at->getParent()) {
    if (at == &ancestor) return true;
  }
  return false;
}

bool isWindow(const engine::Node& node) {
  return dynamic_cast<const Screen*>(&node) || dynamic_cast<const BlockingLayer*>(&node);
}

std::string className(const engine::Node& node) {
  int status = 0;
  // __cxa_demangle allocates its result with malloc, hence the free. When it fails the status is
  // not 0 and the mangled name serves instead.
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, &status), &std::free);
  return status == 0 ? name.get() : typeid(node).name();
}

/// What a failure names: the node and the window that holds it.
std::string describe(const engine::Node* node) {
  if (!node) return "nothing";
  std::string text = className(*node) + " \"" + node->getName() + '"';
  // The search starts at the parent, so a window is described by the window around it and not by
  // itself.
  for (const engine::Node* at = node->getParent(); at; at = at->getParent()) {
    if (isWindow(*at)) return text + " of " + className(*at);
  }
  return text;
}

NewPlayerModel3Object& tutorialModel() { return *NewPlayerModel3Object::sharedNewPlayerModel3Object(); }

// The trailing pack lets this one check serve callbacks with different arguments after the result.
const auto kExpectSuccess = [](int result, auto&&...) -> void { EXPECT_EQ(result, result::kGameOk); };

}  // namespace

std::unique_ptr<sandbox::Sandbox> Journey::openServer(const sandbox::Ports& ports) const {
  return std::make_unique<sandbox::Sandbox>(sandbox::Options{.contentRoot = contentDir(),
                                                             .folder = home.path() / "sandbox",
                                                             .signingKey = kSigningKey,
                                                             .ports = ports,
                                                             .seed = 1});
}

void Journey::SetUp() {
  if (!outsideServer) server = openServer();
  const sandbox::Ports ports = outsideServer ? *outsideServer : server->ports();
  JavaVm::start(home.path(), {{"signing_key", kSigningKey},
                              {"account_port", std::to_string(ports.account)},
                              {"server_list_port", std::to_string(ports.list)},
                              {"update_port", std::to_string(ports.update)},
                              {"payment_port", std::to_string(ports.payment)},
                              {"statistics_port", std::to_string(ports.payment)}});
  forgetContent();
  forgetPlayer();
  // The downloads of a new process go to the home of its settings.
  ResourceManager::sharedManager()->setRootPath(kvo::Settings::current().downloadRoot);
}

void Journey::TearDown() {
  if (!server) return;
  // Faults go first, so that the host tasks awaited next do not run into those that the test had
  // set.
  server->clearFaults();
  withoutGate(JavaVm::awaitHostTasks);
  // A launched game outlives the test in the library; the next test launches its own, as a new process would.
  JavaVm::shutDown();
  ScreenTest::TearDown();
  settle();
  // Checked last, so that warnings from the shutdown count as well.
  EXPECT_EQ(JavaVm::jniWarnings(), "");
}

void Journey::launch(engine::PixelSize window) {
  JavaVm::initRenderer(window.width, window.height);
  runFrames();
}

void Journey::waitForTitleButtons() {
  engine::Node* last = waitFor<TitleLayer>()->findByName("mitOneButtonRegisterSelected");
  // Both conditions are needed: the button can pass x 672 while an action still moves it, and it
  // can be without actions before its move has begun.
  waitUntil([&] { return last->getPositionX() == 672 && last->getRunningActionCount() == 0; }, "the title's buttons");
}

void Journey::signIn(sandbox::Stage stage, const std::function<void(sandbox::Player&)>& edit) {
  loadGame();
  playerId = server->createPlayer(kName, kPassword, stage);
  // The edit reaches the server before the login, so the data loaded afterwards already holds it.
  if (edit) editPlayer(edit);
  show(engine::Layer::create());
  signInAgain();
}

// Logs in twice: the account and password yield a token, and the token then opens the game
// session. Both callbacks write to locals of this method through references, so each settle must
// have brought its answer before the next step reads them.
void Journey::signInAgain(const std::string& account, const std::string& password) {
  GameState* state = GameState::shareState();
  std::string token;
  state->doLogin(account, password, nullptr, [&](int, const std::string& given) { token = given; });
  settle();
  beforeGameModel().setTokenStr(token);

  kvo::UserPreferences::putString("url", "127.0.0.1");
  kvo::UserPreferences::putInt32("port", outsideServer ? outsideServer->game : server->ports().game);
  int savedStep = 0;
  state->doLogin_t(token, nullptr, [&](int result, int, int reward, int days, int salary, int step, const auto& tips) {
    kExpectSuccess(result);
    savedStep = step;
    beforeGameModel().setDailyReward(reward);
    beforeGameModel().setLoginDays(days);
    beforeGameModel().setSalary(salary);
    beforeGameModel().setFunctionTipShow(tips);
  });
  settle();

  // The saved step is handed over only after the login has answered, and the player's data is
  // loaded only once the tutorial no longer reports that it is resuming.
  tutorialModel().setLoginNewPlayerStep(savedStep);
  waitUntil([] { return !tutorialModel().isResuming(); }, "the tutorial's checks");
  loadPlayer();
}

// Sends five requests without waiting in between and lets a single settle collect the answers. The
// models are therefore filled when this returns, and a screen may be shown at once.
void Journey::loadPlayer() {
  GameState* state = GameState::shareState();
  BeforeGameModel3Object& model = beforeGameModel();
  state->doLoadInfoPlayer(nullptr, [&](int, PlayerState* player) { model.setPlayerState(player); });
  state->doLoadInfoPlayerBuilding(nullptr, [&](int, auto* buildings) { model.setMapPlayerBuildingList(buildings); });
  state->doLoadInfoPlayerSoldierList(nullptr, [&](int, SoldierCounts* counts) { model.settMapSoldierCount(counts); });
  state->doLoadInfoPlayerHeroList(nullptr, kExpectSuccess);
  state->doClockCheck(nullptr, [&](int, bool occupied, int npcState, bool newMail) {
    model.setIsOccupied(occupied);
    model.setNpcState(npcState);
    model.setIsNewMail(newMail);
  });
  settle();
}

void Journey::enterCity() {
  show(routes().cityScene());
  settle();
}

void Journey::openFunction(const std::string& button) {
  tap("mitFunction");
  // A tap straight away would aim at a button whose panel is still unfolding.
  runFor(kUnfoldSeconds);
  tap(button);
}

void Journey::expectArrowsOfAnUnscrolledList(engine::Node* window, const std::string& towardsStart,
                                             const std::string& towardsEnd, const std::string& list) {
  ASSERT_TRUE(window) << list;
  engine::Node* start = window->findByName(towardsStart);
  engine::Node* end = window->findByName(towardsEnd);
  ASSERT_TRUE(start && end) << list;
  EXPECT_FALSE(start->isVisible()) << list << ": the arrow towards the start as laid out";
  EXPECT_FALSE(end->isVisible()) << list;
  // Shown by hand to tell two behaviours apart: a list that updates this arrow each frame would
  // hide it again within the 0.1 seconds, while one that leaves it alone keeps it visible. The
  // arrow is hidden again at the end, so the window stays as it was found.
  start->setVisible(true);
  runFor(0.1f);
  EXPECT_TRUE(start->isVisible()) << list << ": a list that cannot scroll leaves its arrow towards the start alone";
  EXPECT_FALSE(end->isVisible()) << list;
  start->setVisible(false);
}

void Journey::expectBackAsksToLeave(const std::string& over, const std::function<bool()>& holds, float wait,
                                    const std::function<void(const GameOverLayer&)>& question) {
  // The question switches the back key off until it is put away: a second press asks nothing more.
  for (int press = 0; press < 2; ++press) {
    pressBack();
    runFor(wait);
  }
  EXPECT_TRUE(holds()) << over << ": not as the back key should leave it";
  const auto* asked = find<GameOverLayer>();
  EXPECT_TRUE(asked) << over << ": no question";
  const std::vector<engine::Node*> shown = visibleNodes();
  // find yields a single layer and would not reveal a second one, so the visible questions are
  // counted. None at all passes here, having been reported just above.
  const auto questions = std::ranges::count_if(shown, [](auto* node) { return dynamic_cast<GameOverLayer*>(node); });
  EXPECT_LE(questions, 1) << over << ": two presses of the back key asked " << questions << " times";
  if (!asked) return;
  // The callback comes before the tap, because the tap puts away the layer that it looks at.
  if (question) question(*asked);
  engine::Node* stay = stayOnTop(*asked, over);
  if (!stay) return;
  tap(stay);
  EXPECT_FALSE(find<GameOverLayer>()) << over << ": the question stayed";
  EXPECT_TRUE(holds()) << over << ": not as Stay should leave it";
}

// A question drawn beneath a window still takes every touch, so the player would see a window that no longer answers.
engine::Node* Journey::stayOnTop(const engine::Node& question, const std::string& over) const {
  // Walks the nodes from the question onwards in drawing order. Nodes inside the question are
  // searched for the button; a window outside it was drawn later and so covers it. With city, hero
  // window, question, button, label the walk passes; a BlockingLayer after the label fails.
  const std::vector<engine::Node*> drawn = drawOrder();
  const auto at = std::ranges::find(drawn, &question);
  engine::Node* stay = nullptr;
  for (auto node = at; node != drawn.end(); ++node) {
    if (isInside(**node, question)) {
      const auto* label = dynamic_cast<const engine::Label*>(*node);
      // The text belongs to a label whose parent is the button, and the cast leaves null when that
      // parent is no menu item.
      if (label && label->getString() == kStay) stay = dynamic_cast<engine::MenuItem*>(label->getParent());
    } else if (isWindow(**node)) {
      ADD_FAILURE() << over << ": " << describe(*node) << " is drawn over the question";
    }
  }
  if (!stay) {
    ADD_FAILURE() << over << ": the question has no \"" << kStay << "\" button";
    return nullptr;
  }
  // The walk notices windows only, so this also catches any other node that covers the middle of
  // the button. The test is then marked failed, but the button is still returned and the caller
  // goes on to tap it.
  engine::Node* seen = topmostAt(middleOf(stay));
  if (!seen || !isInside(*seen, *stay))
    ADD_FAILURE() << over << ": at \"" << kStay << "\" the player sees " << describe(seen);
  return stay;
}

std::string Journey::lastField(const std::string& action, const std::string& field) const {
  auto requests = server->requests(action);
  // Throws instead of returning an empty text, which could be mistaken for a field sent empty.
  if (requests.empty()) throw std::runtime_error(action + " was never sent");
  return requests.back().fields[field];
}

// The model's step counts only while an overlay is on the screen; without one the answer is 0,
// whatever the model holds.
int Journey::tutorialStep() const { return find<NewPlayerLayer>() ? tutorialModel().getCurInfoId() : 0; }

void Journey::followTutorial(int step) {
  waitUntil([&] { return tutorialStep() == step; }, "tutorial step " + std::to_string(step));
  settle();
  const NewPlayerInfo* info = tutorialModel().getNewPlayerInfo(step);
  if (info->getType() != TutorialStepType::TextOnly) {
    const auto* overlay = find<NewPlayerLayer>();
    // The function panel unfolds with the overlay on it.
    if (overlay->getParent()->getScale() < 1) runFor(kUnfoldSeconds);
    // The focus rectangle is in the overlay's own coordinates, while the tap needs a point in the
    // world's.
    return tapAt(overlay->convertToWorldSpace(overlay->getFocusRect().center()));
  }
  // One tap for each line of text, and at least one: a size of 3 gives three taps, a size of 0
  // still gives one.
  for (int line = 0; line < std::max(info->getSize(), 1); ++line) tapAt(engine::kDesignSize.center());
}

void Journey::followTutorial(std::initializer_list<int> steps) {
  // Each step waits for its own overlay, so the steps must be listed in the order in which the
  // game shows them.
  for (const int step : steps) followTutorial(step);
}

}  // namespace tolvar::test
