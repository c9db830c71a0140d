#include <gmock/gmock.h>

#include "data/game_info.h"
#include "data/language_mgr.h"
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

std::string pointText(engine::Point point) {
  return "{" + std::to_string(point.x) + "," + std::to_string(point.y) + "}";
}

/// One tip or hero's word as the fight reports it: `extra` is the tip's tap point or the speaker's portrait.
std::string promptOf(int step, const char* kind, bool show, const std::string& text, engine::Point place, bool mirrored,
                     const std::string& extra) {
  return "step " + std::to_string(step) + ": " + (show ? "show " : "hide ") + kind + " \"" + text + "\" at " +
         pointText(place) + (mirrored ? " mirrored " : " ") + extra;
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
    prompts.clear();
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
  /// Every tip and hero's word shown or hidden, by the step that did it, as `promptOf` writes them.
  std::vector<std::string> prompts;

 private:
  static constexpr float kToolBarHeight = 80;

  FightMessage* whatIsAsked() const {
    if (lineShown_) return FMClick::create(engine::Point{});
    if (dragAsked_) return DemoFightMessage::create(DemoFightMessageType::Dragged);
    if (mark_.y > kToolBarHeight) return FMClick::create((mark_ - engine::Point{0, kToolBarHeight}) * 2);
    if (script.getCurrentStep() == 9) return FMForward::create();
    const int slot = script.getCurrentStep() - 10;
    return FMUseSkill::create(Skill::create(fight->getSkillIdByMenuIndex(slot), slot));
  }

  void setMoveTipHandler(bool show) override { dragAsked_ = show; }
  void setHeroWordHandler(bool show, engine::Point place, const std::string& portrait, const std::string& text,
                          bool mirrored) override {
    lineShown_ = show;
    EXPECT_EQ(show, place != engine::Point{});
    prompts.push_back(promptOf(script.getCurrentStep(), "word", show, text, place, mirrored, portrait));
  }
  void setInputTipHandler(bool show, const std::string& text, engine::Point place, bool mirrored,
                          engine::Point mark) override {
    tipShown = show;
    mark_ = mark;
    EXPECT_EQ(show, place != engine::Point{} && mark != engine::Point{});
    prompts.push_back(promptOf(script.getCurrentStep(), "tip", show, text, place, mirrored, pointText(mark)));
  }

  int tickCount_ = 0;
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
    }
  }
}

// Tip n of a section is the text "tip_n" at the section's "text_pos_tip_n", pointing at its "tip_pos_tip_n"; a line is
// speaker A's, not mirrored, or speaker B's, mirrored, at the section's position of the line. Nothing else is shown or
// hidden: no words while the fighters act alone, no tip turned about, and a line does not hide the tip.
TEST_F(FirstFight, ShowsTheTipsAndLinesOfEveryStepAsItsTableGivesThem) {
  const auto placeOf = [](const char* section, const std::string& key) {
    const engine::Point place =
        kvo::KVOIniFileCache::sharedKVOIniFileCache()->getPoint("ini/FightTutorial.ini", section, key);
    EXPECT_NE(place, engine::Point{}) << section << " " << key;
    return place;
  };
  const auto tip = [&](int step, const char* section, int number, bool mirrored) {
    const std::string key = "tip_" + std::to_string(number);
    return promptOf(step, "tip", true, languageText("FightTutorialStateManager", key),
                    placeOf(section, "text_pos_" + key), mirrored, pointText(placeOf(section, "tip_pos_" + key)));
  };
  const auto hideTip = [](int step, bool mirrored = false) {
    return promptOf(step, "tip", false, "", {}, mirrored, pointText({}));
  };
  const auto line = [&](int step, const char* section, const std::string& speaker, int number) {
    const std::string key = speaker + "_" + std::to_string(number);
    const bool b = speaker == "vellory";
    return promptOf(step, "word", true, languageText("FightTutorialStateManager", key), placeOf(section, "pos_" + key),
                    b, b ? "u_04_27.png" : "u_04_32.png");
  };
  const auto hideLine = [](int step) { return promptOf(step, "word", false, "", {}, true, ""); };
  const std::string a = "tarnwick", b = "vellory";
  constexpr bool kMirrored = true, kPlain = false;
  begin(1);
  playUntilStep(13, 15);
  ASSERT_THAT(presented, ElementsAre(city.get()));
  EXPECT_THAT(prompts, ElementsAre(tip(2, "1_5", 0, kPlain), hideTip(2),                                             //
                                   line(4, "3", a, 1), line(4, "3", b, 1), hideLine(4),                              //
                                   tip(5, "4", 1, kMirrored), tip(5, "4", 2, kPlain), hideTip(5),                    //
                                   tip(6, "5", 1, kMirrored), tip(6, "5", 2, kPlain), hideTip(6),                    //
                                   tip(7, "6", 1, kMirrored), tip(7, "6", 2, kPlain), hideTip(7),                    //
                                   line(8, "7", a, 2), line(8, "7", b, 2), line(8, "7", b, 3), line(8, "7", a, 3),   //
                                   hideLine(8),                                                                      //
                                   tip(9, "8", 3, kMirrored), hideTip(9, kMirrored),                                 //
                                   line(10, "9", a, 4), line(10, "9", b, 4), hideLine(10), tip(10, "9", 4, kPlain),  //
                                   tip(10, "9", 5, kPlain), hideTip(10),                                             //
                                   tip(11, "10", 6, kPlain), hideTip(11),                                            //
                                   line(12, "11", a, 5), line(12, "11", b, 5), hideLine(12)));
}

// A step's timer adds each tick's "dt" and fires a prompt at t s on the tick that brings it to t. The steps that lock
// the view on their first tick start it just below 0, so with ticks of 50 ms a dialogue's first line (1.5 s) comes with
// the 31st tick of its step and an order's first tip (1.0 s) with the 21st; the skill lessons start it at 0, and their
// first prompts (6.5 s and 7.5 s) come with the 130th and the 150th.
TEST_F(FirstFight, ShowsAStepsFirstPromptOnTheTickThatBringsItsTimerToIt) {
  constexpr int kMostTicks = 400;
  const std::pair<int, int> firstPromptTicks[] = {{4, 31}, {6, 21}, {7, 21}, {8, 31}, {10, 130}, {11, 150}, {12, 31}};
  static_assert(static_cast<int>(FightState::kTickSeconds * 1000) == 50, "the ticks counted above are of 50 ms");
  begin(1);
  for (const auto& [step, expected] : firstPromptTicks) {
    playUntilStep(step, 15);
    ASSERT_EQ(script.getCurrentStep(), step);
    const std::size_t shown = prompts.size();
    int ticks = 0;
    while (prompts.size() == shown && ticks < kMostTicks) {
      tick();
      ++ticks;
    }
    EXPECT_EQ(ticks, expected) << "step " << step;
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
