#include "screens/entry/title_intro.h"

#include "engine/system/sound.h"
#include "platform/audio_manager.h"
#include "tests/engine/fixture.h"

namespace tolvar {
namespace {

struct TitleIntroTest : engine::EngineTest {
  // The sound switch is the player's and outlives a game; an earlier test may have turned it off.
  TitleIntroTest() { audio->setIsOpenedSE(true); }
  ~TitleIntroTest() override { audio->setIsOpenedSE(effectsWereOn); }

  int sounds() const { return engine::Sound::shared().getEffectCount() - soundsBefore; }

  kvo::AudioManager* audio = kvo::AudioManager::sharedAudioManager();
  bool effectsWereOn = audio->isOpenedSE();
  engine::Node* button = add(engine::Node::create());
  TitleIntro intro{.quickRegistration = button};
  int soundsBefore = engine::Sound::shared().getEffectCount();
};

TEST_F(TitleIntroTest, TheClosingSlideSoundsFollowTheSlideRatherThanStartingAtOnce) {
  constexpr int kQuickRegistrationStage = 8;
  intro.runStage(kQuickRegistrationStage);
  frame(0);
  EXPECT_EQ(sounds(), 1);
  int heard = sounds();
  for (int step = 0; step < 6; ++step) {
    frame(0.05f);
    EXPECT_GE(sounds(), heard);
    heard = sounds();
  }
  EXPECT_EQ(sounds(), 6);
  EXPECT_EQ(button->getPosition(), engine::Point(672, 25));

  // Hidden after a quick registration: one sound fewer.
  button->setVisible(false);
  soundsBefore = engine::Sound::shared().getEffectCount();
  intro.runStage(kQuickRegistrationStage);
  frame(1);
  EXPECT_EQ(sounds(), 5);
}

}  // namespace
}  // namespace tolvar
