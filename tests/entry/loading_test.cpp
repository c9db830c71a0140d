#include "app/loading_layer.h"
#include "data/language_mgr.h"
#include "engine/base/files.h"
#include "engine/graphics/sprite_frame.h"
#include "engine/system/sound.h"
#include "platform/settings.h"
#include "screens/common/models/achievement_model.h"
#include "screens/entry/title_layer.h"
#include "tests/entry/entry_journey.h"
#include "ui/dialogs/custom_dialog.h"
#include "ui/widgets/common_bar_node.h"

namespace tolvar::test {
namespace {

using sandbox::Fault;

class Loading : public EntryJourney {
 protected:
  unsigned percentage() { return find<CommonBarNode>()->getPercentage(); }
};

TEST_F(Loading, FetchesThePlayerChecksTheTablesAndOpensTheCity) {
  logInAsVeteran();
  press("misOKMenuItem");
  waitFor<LoadingLayer>();
  waitUntil([&] { return percentage() == 70; }, "the bar");
  snapshot("entry_loading");
  EXPECT_TRUE(achievementModel().getIsNeedToShowTipDialog());
  EXPECT_TRUE(achievementModel().getArrayAchievementCountList());
  waitUntil([&] { return percentage() == 99; }, "the bar");
  runFrames(22);
  EXPECT_EQ(percentage(), 99u);
  runFrames();
  EXPECT_FALSE(find<LoadingLayer>());

  waitForCity();
  EXPECT_TRUE(log.saw(kvo::Settings::current().skillInfoDigest));
  EXPECT_THAT(engine::Sound::shared().getMusicFile(), testing::HasSubstr("background_music"));
}

// At 5 the bar waits for seven sprite sheets, one a frame in this order, and for the step after them. A frame of each
// sheet tells whether it is there; the skills' sheet has none.
TEST_F(Loading, AddsTheSpriteSheetsOneAFrameAtFive) {
  struct Step {
    std::vector<std::string> sheets;
    std::vector<std::string> frames;
  };
  const std::vector<Step> steps = {
      {{"avatar"}, {"hero_311001.png"}},        {{"skill"}, {}},
      {{"jinengtubiao"}, {"skill_511101.png"}}, {{"zhuangtaitubiao"}, {"bonus_500001.png"}},
      {{"wupintubiao"}, {"item_400001.png"}},   {{"wenzi", "wenzi_01"}, {"army_plate_defence.png", "prize_cash.png"}},
      {{"wddt"}, {"arena_frame.png"}}};
  logInAsVeteran();
  press("misOKMenuItem");
  waitFor<LoadingLayer>();
  waitUntil([&] { return percentage() == 5; }, "the bar");
  // The title had them all; the first step comes with the next frame.
  for (const Step& step : steps) {
    for (const std::string& sheet : step.sheets)
      engine::SpriteFrameCache::shared().removeSheet("plist/" + sheet + ".plist");
  }
  for (std::size_t done = 0; done < steps.size(); ++done) {
    runFrames();
    EXPECT_EQ(percentage(), 5u);
    for (std::size_t step = 0; step < steps.size(); ++step) {
      for (const std::string& frame : steps[step].frames) {
        EXPECT_EQ(engine::SpriteFrameCache::shared().find(frame) != nullptr, step <= done)
            << frame << " after step " << done;
      }
    }
  }
  // The eighth step adds 94, and the bar moves on in its frame: with the frame that brought it there, eight at 5.
  runFrames();
  EXPECT_EQ(percentage(), 6u);
}

TEST_F(Loading, AFailedRecordNeverOpensTheCityAndOffersTheWayBack) {
  logInAsVeteran();
  server->inject("get_player_info", Fault::refuse(13));
  tap("misOKMenuItem");
  waitFor<CustomDialog>();
  EXPECT_TRUE(showsErrorTip(13));
  runFor(5);
  EXPECT_EQ(percentage(), 100u);
  snapshot("entry_loading_failed");
  tapText(languageText("CustomDialog", "OK"));
  EXPECT_FALSE(find<LoadingLayer>());

  tap("mitLogin");
  tap("mitLogin");
  tap("misOKMenuItem");
  waitForCity();
}

TEST_F(Loading, AChangedTableStopsItForGood) {
  logInAsVeteran();
  engine::files::writeAtomically(home.path() / "downloads/SkillInfo.ini",
                                 *engine::files::read("ini/SkillInfo.ini") + " ");
  tap("misOKMenuItem");
  waitUntil([&] { return showsText("loadingLayer", "configFileModified"); }, "the tip");
  runFor(3);
  tap("mitLogin");
  EXPECT_TRUE(find<LoadingLayer>());
  EXPECT_FALSE(find("sprAccountInput"));
}

}  // namespace
}  // namespace tolvar::test
