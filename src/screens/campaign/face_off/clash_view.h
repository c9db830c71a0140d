#pragma once

#include <string>
#include <vector>

#include "screens/common/kit/layout.h"

namespace tolvar {

class HeroState;

/// The two sides of the hero selection, and the clash of their portraits that leads into the fight.
class ClashView {
 public:
  struct Enemy {
    std::string nickname;
    std::string heroName;
    std::string picture;
    std::string soldierCount = "???";
    std::string words;
  };

  /// Adds its nodes to the screen, which owns them.
  void build(const Layout& layout, engine::Node* screen, const Enemy& enemy, bool costsFood);
  /// Null empties the player's side.
  void showHero(const HeroState* hero);

  /// Hides all but the portraits and sends them at each other.
  void startClash(const Layout& layout);
  /// True in the one frame in which the clash ends.
  bool advance(float dt);

 private:
  enum class Phase { Idle, Closing, Sparking, Over };

  void addOwnSide(const Layout& layout);
  void addEnemySide(const Layout& layout, const Enemy& enemy);
  engine::Node* addDetail(const Layout& layout, const char* entry, Place place);
  void addSparks();

  engine::Node* screen_ = nullptr;
  engine::Node* ownPoint_ = nullptr;
  engine::Node* enemyPoint_ = nullptr;
  engine::Sprite* heroIcon_ = nullptr;
  engine::Label* heroName_ = nullptr;
  engine::Label* soldierCount_ = nullptr;
  engine::Label* food_ = nullptr;
  /// What the clash hides.
  std::vector<engine::Node*> details_;
  std::vector<engine::Node*> sparks_;
  Phase phase_ = Phase::Idle;
  float elapsed_ = 0;
};

}  // namespace tolvar
