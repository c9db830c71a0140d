#pragma once

#include <map>
#include <random>
#include <set>
#include <string>

#include "tests/support/journey.h"

namespace tolvar::test {

/// Plays without sense or patience, while the server and the drawing context now and then let it down.
class RandomPlayer {
 public:
  RandomPlayer(Journey& journey, unsigned seed) : journey_(journey), random_(seed) {}

  /// One action. Throws when a busy indicator stays up with no request in flight.
  void act();
  /// Ends every fault, lets what is held go and reads the player again, so that screen and server can be compared.
  void stopMisbehaving();
  /// The kinds of screen that were shown.
  const std::set<std::string>& screensSeen() const { return screens_; }

 private:
  int below(int limit) { return static_cast<int>(random_() % limit); }
  bool oneIn(int count) { return below(count) == 0; }
  engine::Point anyPoint() { return {below(800), below(480)}; }

  void touch();
  /// Covered buttons are tried too now and then: they must not answer.
  std::vector<engine::Node*> buttons(bool alsoCovered) const;
  void tapButton();
  void tapBuilding();
  void misbehave();
  void keepPlaying();
  void expectNoIdleIndicator();

  Journey& journey_;
  std::mt19937 random_;
  std::map<std::string, int> presses_;
  std::set<std::string> screens_;
  bool holding_ = false;
  int actionsOutside_ = 0;
  int actionsInFight_ = 0;
};

}  // namespace tolvar::test
