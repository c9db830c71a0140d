#include <algorithm>

#include <gmock/gmock.h>

#include "data/game_info.h"
#include "engine/base/files.h"
#include "engine/base/random.h"
#include "fight/army.h"
#include "fight/tutorial/demo_fight_controller.h"
#include "fight/tutorial/demo_unit_states.h"
#include "fight/tutorial/fight_tutorial_state_manager.h"
#include "platform/ini_file_cache.h"
#include "tests/fight/fight_log.h"
#include "tests/paths.h"

namespace tolvar::test {
namespace {

using testing::ElementsAre;

constexpr float kLongestSilence = 8;

/// A squad's picture stands up to a row above its box: two squads of a side that are neither a box apart across nor
/// two rows apart look like one.
void expectSquadsApart(FightState& fight) {
  const FightUnits& own = fight.unitsOf(FightUnitSideType::Offence);
  for (auto first = own.begin(); first != own.end(); ++first) {
    for (auto second = std::next(first); second != own.end(); ++second) {
      FightUnit& a = **first;
      FightUnit& b = **second;
      if (!a.asPhalanx() || !b.asPhalanx() || !a.isAlive() || !b.isAlive()) continue;
      const engine::Point gap = a.getPosition() - b.getPosition();
      EXPECT_TRUE(std::abs(gap.x) >= a.getSize().width || std::abs(gap.y) >= 2 * a.getSize().height)
          << "cells " << a.getIndexPos() << " and " << b.getIndexPos();
    }
  }
}

/// Plays the shipped first fight as a newcomer would: by doing what the tips on the screen say.
class FirstFight : public testing::Test, public FightStateListener {
 protected:
  FirstFight() {
    engine::files::setContentRoot(contentDir());
    kvo::KVOIniFileCache::sharedKVOIniFileCache()->forgetFiles();
    GameInfo::purgeSharedInfo();
    script.setScenePresenter([this](engine::Object* scene) { presented.push_back(scene); });
  }
  ~FirstFight() override {
    script.setScene(nullptr);
    script.setScenePresenter(nullptr);
    engine::drainPool();
  }

  void begin(int seed) {
    engine::seedRandom(seed);
    log.lines.clear();
    presented.clear();
    longestSilence = 0;
    script.setScene(city);
    script.reset();
    fight = deployFight(demoFightParams(), DemoFightController::sharedController());
    log.follow(fight);
    fight->addListener(this);
    fight->onMessage(FMStart::create());
  }

  void tick() {
    // At 60 frames a second, the fight's timer fires after three frames or four.
    const float seconds = ++tickCount_ % slowTickEvery == 0 ? 4.0F / 60 : FightState::kTickSeconds;
    fight->tick(seconds);
    const bool told = tipShown || lineShown_ || fight->getStateValue() == FightStateValue::Opening;
    silence_ = told ? 0 : silence_ + seconds;
    longestSilence = std::max(longestSilence, silence_);
    engine::drainPool();
  }

  template <class Condition>
  void playUntil(Condition condition, int ticksToReact) {
    for (int waited = 0, total = 0; !condition() && presented.empty() && total < 20000; ++total) {
      tick();
      if (!(tipShown || lineShown_) || ++waited <= ticksToReact) continue;
      waited = 0;
      if (FightMessage* answer = whatIsAsked()) fight->onMessage(answer);
    }
  }

  void playUntilStep(int step, int ticksToReact) {
    playUntil([&] { return script.getCurrentStep() >= step; }, ticksToReact);
  }

  FightTutorialStateManager& script = *FightTutorialStateManager::sharedManager();
  const engine::Retained<engine::Object> city = engine::makeRetained<engine::Object>();
  std::vector<engine::Object*> presented;
  FightLog log;
  engine::Retained<FightState> fight;
  bool tipShown = false;
  int slowTickEvery = 1000000;
  /// Game seconds without a tip or a hero's word, from the end of the opening, which has words of its own.
  float longestSilence = 0;

 private:
  static constexpr float kToolBarHeight = 80;

  /// Null when the tip only tells what goes on.
  FightMessage* whatIsAsked() const {
    if (lineShown_) return FMClick::create(engine::Point{});
    if (mark_ == FightState::kNoClickPoint) return nullptr;
    if (dragAsked_) return DemoFightMessage::create(DemoFightMessageType::Dragged);
    if (mark_.y > kToolBarHeight) return FMClick::create((mark_ - engine::Point{0, kToolBarHeight}) * 2);
    if (script.getCurrentStep() == 9) return FMForward::create();
    const int slot = script.getCurrentStep() - 10;
    return FMUseSkill::create(Skill::create(fight->getSkillIdByMenuIndex(slot), slot));
  }

  void setMoveTipHandler(bool show) override { dragAsked_ = show; }
  void setHeroWordHandler(bool show, engine::Point place, const std::string&, const std::string&, bool) override {
    lineShown_ = show;
    EXPECT_EQ(show, place != engine::Point{});
  }
  void setInputTipHandler(bool show, const std::string&, engine::Point place, bool, engine::Point mark) override {
    tipShown = show;
    mark_ = mark;
    EXPECT_EQ(show, place != engine::Point{} && mark != engine::Point{});
  }

  int tickCount_ = 0;
  float silence_ = 0;
  bool lineShown_ = false;
  bool dragAsked_ = false;
  engine::Point mark_;
};

TEST_F(FirstFight, PlaysToItsEndAtAnyPaceAndFrameRate) {
  int seed = 0;
  for (const int ticksToReact : {0, 15, 40, 300}) {
    for (const int slowTicks : {1, 2, 7, 1000000}) {
      SCOPED_TRACE(testing::Message() << "reacting after " << ticksToReact << " ticks, one slow tick in " << slowTicks);
      slowTickEvery = slowTicks;
      begin(++seed);
      playUntilStep(4, ticksToReact);
      EXPECT_THAT(log.heard({"die"}), testing::UnorderedElementsAre("die own2", "die own5", "die own8"));
      // Where the squads rest once their first orders are done.
      playUntilStep(9, ticksToReact);
      expectSquadsApart(*fight);
      playUntilStep(10, ticksToReact);
      EXPECT_EQ(fight->getAliveDeffenceUnitCount(), 6);
      playUntilStep(13, ticksToReact);
      ASSERT_THAT(presented, ElementsAre(city.get())) << "stuck in step " << script.getCurrentStep();
      EXPECT_EQ(city->retainCount(), 1);

      EXPECT_THAT(log.heard({"skill", "outcome", "prompt"}), ElementsAre("skill 513112 own4", "skill 513203 own4"));
      EXPECT_EQ(fight->getAliveDeffenceUnitCount(), 0);
      EXPECT_EQ(fight->getOffenceHero()->getHp(), fight->getOffenceHero()->getHpMax());
      // While the fighters settle a step among themselves, the guide says what goes on.
      EXPECT_LE(longestSilence, kLongestSilence);
    }
  }
}

TEST_F(FirstFight, IgnoresWhatItDidNotAskFor) {
  const auto expectIgnored = [&](std::initializer_list<FightMessage*> commands) {
    const int step = script.getCurrentStep();
    log.lines.clear();
    for (FightMessage* command : commands) fight->onMessage(command);
    EXPECT_THAT(log.lines, testing::IsEmpty());
    EXPECT_EQ(script.getCurrentStep(), step);
  };
  const auto tapAt = [](float x, float y) { return FMClick::create(engine::Point{x, y}); };
  begin(1);
  expectIgnored({DemoFightMessage::create(DemoFightMessageType::Dragged)});
  playUntilStep(5, 0);
  tick();
  const engine::Point enemy = fight->deffenceUnitByPosIndex(2)->getCenterPosition();
  expectIgnored({FMForward::create(), FMBackward::create(), tapAt(320, 280), tapAt(enemy.x, enemy.y),
                 FMUseSkill::create(Skill::create(513112, 0))});

  playUntil([&] { return fight->getStateValue() == FightStateValue::SelectingTarget; }, 0);
  expectIgnored({tapAt(860, 290)});
  fight->onMessage(tapAt(830, 300));
  EXPECT_EQ(script.getCurrentStep(), 11);

  fight->getOffenceHero()->setState(DFUSStandby::sharedState());
  fight->getOffenceHero()->onMessage(FUMAttack::create(fight->getDeffenceHero()), fight);
  EXPECT_EQ(fight->getOffenceHero()->getState(), DFUSStandby::sharedState());
}

}  // namespace
}  // namespace tolvar::test
