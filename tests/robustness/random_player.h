#pragma once

#include <array>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>

#include "tests/support/journey.h"
#include "tests/support/raw_listener.h"

namespace tolvar::test {

/// Plays without sense or patience, while the server and the drawing context now and then let it down. It runs the
/// journey in lock step, so that one seed plays the same game every time.
class RandomPlayer {
 public:
  /// The clocks of the game and the server start on the first of January 2027, or `day` days later.
  RandomPlayer(Journey& journey, unsigned seed, int day = 0);
  ~RandomPlayer();

  /// One action. Throws when a busy indicator stays up with no request in flight.
  void act();
  /// Ends every fault, lets what is held go and reads the player again, so that screen and server can be compared.
  void stopMisbehaving();
  /// Taps until a request has been carried out and answered by the server, and returns before the game hears of it:
  /// the moment at which to end the process.
  void dieMidAction();

  /// The kinds of screen that were shown, and of request that the server had.
  const std::set<std::string>& screensSeen() const { return screens_; }
  const std::set<std::string>& requestsSeen() const { return actions_; }
  /// Each request as the server had it and each kind of screen as it first came: the same for the same seed.
  std::string record() const { return record_ + "the host's:\n" + hostsRequests_; }
  /// How often each kind of fault was set up, by name; one that no request met before the faults ended counts too.
  const std::map<std::string, int>& faultsInjected() const { return faults_; }
  /// Adds a line to the record.
  void note(const std::string& line) { record_ += line + "\n"; }
  /// The account with which it logs in again.
  std::pair<std::string, std::string> account() const { return {account_, password_}; }
  void useAccount(const std::pair<std::string, std::string>& account) { std::tie(account_, password_) = account; }

 private:
  enum class Hold { None, Hang, TimeOut };
  static constexpr int kAimCount = 17;

  int below(int limit) { return static_cast<int>(random_() % limit); }
  bool oneIn(int count) { return below(count) == 0; }
  engine::Point anyPoint() { return {below(800), below(480)}; }

  void followGuide();
  void signInAgain();
  void touch();
  /// Covered buttons are tried too now and then: they must not answer.
  std::vector<engine::Node*> buttons(bool alsoCovered) const;
  void tapButton();
  void tapBuilding();
  /// Whether the city is shown, calm, to a player past the tutorial: where an aim may begin.
  bool mayPursueAim() const;
  /// Sets the record up for a screen that blind taps seldom reach, and taps through to it.
  void pursueAim();
  void enterCityAfresh();
  bool openFunction(const std::string& button);
  bool openTower();
  template <typename T>
  bool shown();
  /// Reads the notices that cover the screen.
  void readNotices();
  /// Draws the screen and notes the kinds of screen on it that were not seen before.
  void noteScreens();
  void misbehave();
  void hold(Hold kind);
  void endHold();
  /// The sandbox goes, a listener that speaks broken HTTP takes its game port for a while, and it comes back on the
  /// same folder and ports.
  void stopServer();
  void startServer();
  void keepPlaying();
  void expectNoIdleIndicator();
  void takeRequests();
  bool hungRequestArrived() const;

  Journey& journey_;
  const unsigned seed_;
  const std::int64_t startSeconds_;
  std::mt19937 random_;
  std::map<std::string, int> presses_;
  std::array<int, kAimCount> aimsPursued_{};
  std::set<std::string> screens_;
  std::set<std::string> actions_;
  std::map<std::string, int> faults_;
  std::string record_;
  std::string hostsRequests_;
  /// The account that the player logs in with again: the one made for it, or a quick start's.
  std::string account_ = Journey::kName;
  std::string password_ = Journey::kPassword;
  /// Whether the account to log in with is known: the journey's own, or the first quick start's.
  bool accountKnown_ = false;
  Hold hold_ = Hold::None;
  int holdActions_ = 0;
  bool holdArrived_ = false;
  /// Whether a hung request has already stayed held for one more action.
  bool lingered_ = false;
  std::unique_ptr<RawListener> brokenServer_;
  sandbox::Ports ports_;
  sandbox::Seconds serverClock_ = 0;
  int downActions_ = 0;
  int actionsOutside_ = 0;
  int actionsInFight_ = 0;
};

}  // namespace tolvar::test
