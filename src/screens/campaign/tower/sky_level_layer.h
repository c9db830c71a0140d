#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "engine/base/dictionary.h"
#include "screens/common/kit/screen.h"

namespace engine {
class Slider;
}

namespace tolvar {

/// The tower of a hundred levels, a tab of the campaign: the record of all players, the player's own best and
/// challenges, and the chosen level with its defender and rewards. A run starts at a chosen level and then goes on
/// level by level, each fought through the hero selection.
class SkyLevelLayer : public Screen {
 public:
  static SkyLevelLayer* create() { return engine::makeWithInit<SkyLevelLayer>(); }
  bool init();
  void update(float dt) override;

  void preLevelCallback();
  void nextLevelCallback();
  void changeLevelCallback(engine::Object* slider);
  void startLevelCallback();
  void confirmCallback(engine::Node* dialog);
  void cancelCallback(engine::Node* dialog);

  void getSkyLevelInfoCallback(int result, engine::Dictionary* info);
  void loadInfoPlayerHeroList(int result, engine::Dictionary* heroes);
  void addChallengeChanceCallback(int result);

  int selectedLevel() const { return selectedLevel_; }
  int runLevel() const { return runLevel_; }
  int challengesLeft() const { return challengeCount_; }

 private:
  enum Request { kNone, kChallengeInfo, kHeroList, kBuyChallenge };

  void handleUpdate(int code) override;
  void handleFailure(int result) override;
  void send(Request request);

  void updateSkyLevelInfo();
  void updateLevelInfo();
  void showRewards();
  void showExtraRewards();
  void setLabel(int tag, const std::string& text, engine::Color3 colour = engine::kWhite);
  void setShown(int tag, bool shown);
  int bestReachable() const;

  std::unique_ptr<Layout> layout_;
  engine::Slider* slider_ = nullptr;
  engine::Menu* menu_ = nullptr;
  /// A callback has stored a result that the next frame has not taken yet.
  std::atomic<bool> resultReady{false};
  Request pendingRequest = kNone;
  int retriesLeft = 3;
  engine::Retained<engine::Dictionary> info_;
  engine::Retained<engine::Dictionary> heroes_;
  int bestRecordLevel_ = 0;
  std::string bestRecordName_;
  int playerMaxLevel_ = 0;
  int runLevel_ = 1;
  int challengeCount_ = 0;
  int bagPlaces_ = 0;
  int selectedLevel_ = 1;
  int shownExtraLevel_ = 0;
  bool heroSelectionOpen = false;
};

}  // namespace tolvar
