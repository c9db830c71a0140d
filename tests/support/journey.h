#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "sandbox/sandbox.h"
#include "tests/support/screen_test.h"

namespace tolvar {
class GameOverLayer;
}

namespace tolvar::test {

/// The real library in a real Java VM, with a temporary home and the sandbox on free ports.
/// Begin with `launch`, to start at the logo, or with `signIn` and then `enterCity` or `show`.
class Journey : public ScreenTest {
 public:
  static constexpr const char* kName = "Aldren";
  static constexpr const char* kPassword = "secret.1";

  /// Starts the application as the host does, in a window of this many pixels.
  void launch(engine::PixelSize window = {800, 480});
  /// Until the title's opening is over and its buttons stand still.
  void waitForTitleButtons();

  /// Makes the player `kName`, lets `edit` change them, and logs in and loads without any screen.
  void signIn(sandbox::Stage stage = sandbox::Stage::Veteran, const std::function<void(sandbox::Player&)>& edit = {});
  /// Logs the same player in again, or the player of another account of this sandbox.
  void signInAgain(const std::string& account = kName, const std::string& password = kPassword);
  /// Shows the city of the player who is signed in.
  void enterCity();

  /// Opens the city's function panel and taps one of its buttons, such as "mitHero".
  void openFunction(const std::string& button);

  /// Presses the back key twice where the title, the city, the world map or a visited city answers it over a window:
  /// after `wait` seconds each, the question whether to leave the game shows once, and `holds` is true (as a rule, the
  /// windows are still open beneath it). The question is drawn after every window on the screen, and its "Stay" is what
  /// the player sees at its place; a tap there puts the question away and leaves `holds` true. `question`, where given,
  /// looks at the question before that tap.
  /// For a list of `window` too short to scroll: the arrow `towardsEnd` is hidden, and `towardsStart` is hidden as laid
  /// out and left as it is, still shown a frame after something showed it.
  void expectArrowsOfAnUnscrolledList(engine::Node* window, const std::string& towardsStart,
                                      const std::string& towardsEnd, const std::string& list);

  void expectBackAsksToLeave(const std::string& over, const std::function<bool()>& holds,
                             float wait = kBackKeyWaitSeconds,
                             const std::function<void(const GameOverLayer&)>& question = {});
  static constexpr float kBackKeyWaitSeconds = 2 * kFrameSeconds;

  /// The server's record of the player.
  sandbox::Player player() { return server->player(playerId); }
  void editPlayer(const std::function<void(sandbox::Player&)>& edit) { server->editPlayer(playerId, edit); }
  /// How many requests for an action the server has had, and a field of the latest.
  std::size_t sent(const std::string& action) const { return server->requests(action).size(); }
  std::string lastField(const std::string& action, const std::string& field) const;

  /// The step of the topmost tutorial overlay; 0 when there is none.
  int tutorialStep() const;
  /// Waits for the overlay of this step and does what it asks: taps its focus, or taps its text to the end.
  void followTutorial(int step);
  void followTutorial(std::initializer_list<int> steps);

  /// A sandbox on the journey's folder, which it reopens, speaking the key that the game signs with: on free ports, or
  /// on those of a sandbox that has gone.
  std::unique_ptr<sandbox::Sandbox> openServer(const sandbox::Ports& ports = {}) const;

  std::unique_ptr<sandbox::Sandbox> server;
  sandbox::Uuid playerId = 0;
  /// Set before SetUp to play against a sandbox in a process of its own, on these ports: `server` then stays empty,
  /// and the player is made there, so begin with `signInAgain`.
  std::optional<sandbox::Ports> outsideServer;

 protected:
  void SetUp() override;
  void TearDown() override;

 private:
  void loadPlayer();
  /// The question's "Stay", or null; fails the test unless the question stands over every window.
  engine::Node* stayOnTop(const engine::Node& question, const std::string& over) const;
};

}  // namespace tolvar::test
