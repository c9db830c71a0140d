/*
 * Drives the dialogs as a player would: a test puts one on the stage, presses buttons by their
 * node names or the back key, and then checks counters, snapshots and which dialogs are still
 * there. The fixture places a button on the screen beneath, so pressing it shows whether a dialog
 * lets touches through. Confirm callbacks feed one shared counter, so the expected numbers depend
 * on the order of the presses within a test.
 */
#include <functional>
#include <utility>

#include "engine/scene/director.h"
#include "engine/system/sound.h"
#include "tests/ui/stage.h"
#include "ui/dialogs/confirm_dialog.h"
#include "ui/dialogs/custom_dialog.h"
#include "ui/dialogs/game_over_layer.h"
#include "ui/dialogs/lite_loading_bar.h"
#include "ui/dialogs/simple_tip_dialog.h"
#include "ui/dialogs/timeout_dialog.h"

namespace tolvar::test {
namespace {

constexpr char kQuestion[] = "Upgrade the farm to level 12 for 4,800 coin?\nIt will then yield 1,350 food an hour.";

// GoogleTest builds a new fixture for each test, so both counters start at zero every time.
class DialogsTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    auto* button = engine::SpriteItem::createWithFrameNames("back.png", "", [this] { ++screenTaps; });
    button->setName("screenButton");
    button->setPosition({50, 430});
    add(engine::Menu::create({button}));
  }

  int screenTaps = 0;
  int confirmed = 0;
  // Captures the fixture and not a value, so copies handed to several dialogs all raise the same
  // counter.
  const engine::MenuCallback confirm = [this] { ++confirmed; };
};

TEST_F(DialogsTest, ADialogBlocksTheScreenAndTheBusyIndicatorBlocksTheDialog) {
  // The indicator joins the stage before the dialog but at z-order 100, and starts hidden so that
  // the dialog can first be tried without it.
  auto* busy = LiteLoadingBar::loadingBarWithType();
  stage->addChild(busy, 100);
  busy->hide();
  add(ConfirmDialog::create(ConfirmDialogType::ConfirmAndCancel, kQuestion, confirm, engine::HAlign::Left, "Upgrade"));
  snapshot("ui_confirm_dialog");
  press("screenButton");
  EXPECT_EQ(screenTaps, 0);

  // While the indicator shows, the confirm button must not react; the same press counts once it is
  // hidden again.
  busy->show();
  press("pComfirmMenuItem");
  EXPECT_EQ(confirmed, 0);
  snapshot("ui_busy_indicator");
  busy->hide();
  press("pComfirmMenuItem");
  EXPECT_EQ(confirmed, 1);

  // Effects are compared with the count just before the press, because earlier presses may have
  // raised it. Cancel adds exactly one and closes the dialog, as no cancel callback was given; the
  // confirm press above left it open.
  const int sounds = engine::Sound::shared().getEffectCount();
  press("pCancelMenuItem");
  EXPECT_EQ(engine::Sound::shared().getEffectCount(), sounds + 1);
  EXPECT_FALSE(find<ConfirmDialog>());
  press("screenButton");
  EXPECT_EQ(screenTaps, 1);
  EXPECT_EQ(confirmed, 1);
}

TEST_F(DialogsTest, TheOtherFormsOfTheConfirmDialog) {
  int cancelled = 0;
  auto* dialog = add(ConfirmDialog::create(ConfirmDialogType::ConfirmAndCancel, "Download 2.4 MB of new game data?",
                                           confirm, [&] { ++cancelled; }));
  snapshot("ui_confirm_dialog_untitled");
  press("pCancelMenuItem");
  EXPECT_EQ(cancelled, 1);
  EXPECT_TRUE(dialog->getParent()) << "a screen's own cancel callback decides whether it closes";
  dialog->removeFromParent();

  // The one-button form has its own button name, and that button runs the confirm callback even
  // though its name speaks of cancelling.
  dialog = add(ConfirmDialog::create(ConfirmDialogType::OneButton, engine::Sprite::createWithFrameName("u_04_27.png"),
                                     {330, 194}, confirm, "A visitor"));
  snapshot("ui_confirm_dialog_picture");
  press("pCancelMenuItem2");
  EXPECT_EQ(confirmed, 1);
  dialog->removeFromParent();

  // Form 2 offers no button, so its menu stays empty, yet it still keeps the press from reaching
  // the screen beneath.
  add(ConfirmDialog::create(ConfirmDialogType{2}, "Please wait.", confirm));
  press("screenButton");
  EXPECT_EQ(screenTaps, 0);
  EXPECT_EQ(find("pMenu")->getChildrenCount(), 0u);
}

// Stands in for a screen that opened a dialog and records the pointer passed with each answer.
struct Opener : engine::Layer {
  void answer(engine::Object* argument) { arguments.push_back(argument); }
  std::vector<engine::Object*> arguments;
};

TEST_F(DialogsTest, TheMessageDialogCallsItsTargetAndLetsGoOfItWithTheScreen) {
  // The extra reference keeps the opener alive after it leaves the stage, so that its count can
  // still be read at the end.
  const engine::Retained<Opener> opener = add(engine::make<Opener>());
  auto* price = engine::Sprite::createWithFrameName("u_01_245.png");
  price->setPosition({378, 200});
  opener->addChild(CustomDialog::create(price, "Your army is still resting. Spend cash to fight now?", nullptr,
                                        {opener.get(), &Opener::answer}, CustomDialogVariant::OkAndCancel));
  snapshot("ui_message_dialog");
  // The OK callback is null here, so this press records nothing. The back button calls the
  // target's method with the target itself as the argument, and neither press closes the dialog.
  press("misOkMenuItem");
  EXPECT_THAT(opener->arguments, testing::IsEmpty());
  press("misBackMenuItem");
  EXPECT_THAT(opener->arguments, testing::ElementsAre(opener.get()));
  ASSERT_TRUE(find<CustomDialog>());

  opener->removeFromParent();
  runFrames();
  // Only the test's own reference may remain; a dialog still holding its target would make the
  // count higher.
  EXPECT_EQ(opener->retainCount(), 1);

  auto* notice = add(CustomDialog::create(nullptr, "This hero is on guard and cannot be dismissed.", "icon_tick.png",
                                          "close.png", "", "", confirm, nullptr, CustomDialogVariant::OkOnly));
  snapshot("ui_message_dialog_notice");
  EXPECT_FALSE(find("misBackMenuItem"));
  EXPECT_NEAR(middleOf(find("misOkMenuItem")).x, 400, 0.5);
  // This call provides the button named okMenuItem, which runs the confirm callback when pressed.
  notice->_createDialogPlus();
  press("okMenuItem");
  EXPECT_EQ(confirmed, 1);
}

TEST_F(DialogsTest, TheExitQuestionGivesTheBackKeyBackOrEndsTheGame) {
  add(GameOverLayer::create());
  snapshot("ui_exit_dialog");
  press("mitBack");
  EXPECT_FALSE(find<GameOverLayer>());
  EXPECT_TRUE(stage->isBackKeyEnabled());

  // Clearing the flag first means that finding it set afterwards proves the dialog handed the back
  // key to the layer it was given.
  stage->setBackKeyEnabled(false);
  stage->getParent()->addChild(GameOverLayer::create(stage));
  press("mitBack");
  EXPECT_TRUE(stage->isBackKeyEnabled());

  add(GameOverLayer::create());
  press("mitOK");
  EXPECT_TRUE(engine::Director::shared().hasEnded());
}

// Each dialog is built of its own pieces alone; its title's look comes from the pictures behind them.
TEST_F(DialogsTest, TheDialogsAddNoPieceOfTheirOwnBeyondTheirList) {
  // Holds factories and not nodes, so each dialog is created on its turn and removed before the
  // next; the search then sees one dialog at a time.
  const std::pair<const char*, std::function<engine::Node*()>> kDialogs[] = {
      {"exit question", [] { return GameOverLayer::create(); }},
      {"titled confirm dialog",
       [this] {
         return ConfirmDialog::create(ConfirmDialogType::ConfirmAndCancel, kQuestion, confirm, engine::HAlign::Left,
                                      "Upgrade");
       }},
  };
  for (const auto& [dialog, create] : kDialogs) {
    engine::Node* node = add(create());
    for (const char* extra : {"sprTitleRibbon"}) EXPECT_FALSE(find(extra)) << dialog << " adds " << extra;
    node->removeFromParent();
  }
}

struct BackKeyListener : engine::Layer {
  void onBackKey() override { ++presses; }
  int presses = 0;
};

// No dialog takes the back key: the screen beneath has it, and every dialog stays until a button closes it.
TEST_F(DialogsTest, TheBackKeyPassesEveryDialogForTheScreenBeneath) {
  auto* screen = add(engine::make<BackKeyListener>());
  screen->setBackKeyEnabled(true);
  int cancelled = 0;
  add(ConfirmDialog::create(ConfirmDialogType::ConfirmAndCancel, kQuestion, confirm));
  add(ConfirmDialog::create(ConfirmDialogType::OneButton, kQuestion, confirm));
  add(CustomDialog::create(
      nullptr, "Spend cash to fight now?", confirm, [&] { ++cancelled; }, CustomDialogVariant::OkAndCancel));
  pressBack();
  EXPECT_EQ(screen->presses, 1);
  // Both counters only ever rise, so a sum of zero proves that neither callback ran.
  EXPECT_EQ(cancelled + confirmed, 0);
  EXPECT_TRUE(find<ConfirmDialog>() && find<CustomDialog>());

  // With the listener switched off, a second back press must leave its count at 1 and the question
  // open. Calling the cancel handler directly then closes it and switches the listener on again.
  screen->setBackKeyEnabled(false);
  auto* question = add(GameOverLayer::create(screen));
  pressBack();
  EXPECT_EQ(screen->presses, 1);
  EXPECT_TRUE(find<GameOverLayer>());
  question->menuCancelCallback();
  EXPECT_FALSE(find<GameOverLayer>());
  EXPECT_TRUE(screen->isBackKeyEnabled());
}

TEST_F(DialogsTest, ThereIsOneTimeoutNoticeAtATimeAndItBeatsTheBusyIndicator) {
  TimeoutDialog::setReturnToTitle([this] { ++confirmed; });
  add(TimeoutDialog::create());
  snapshot("ui_timeout_dialog");
  add(LiteLoadingBar::loadingBarWithType())->show();
  // While one notice is up, create returns null, so callers must be ready for that. After the
  // button is pressed, a new notice can be created.
  EXPECT_EQ(TimeoutDialog::create(), nullptr);
  press("menuItem1");
  EXPECT_EQ(confirmed, 1);
  EXPECT_NE(TimeoutDialog::create(), nullptr);
}

TEST_F(DialogsTest, ATipRisesRestsAndGoesAndANewerOnePushesItOut) {
  auto* toast = add(SimpleTipDialog::dialogWithFontSize());
  toast->showWithErrorCode(254);
  // The tip is at rest after 2.3 seconds and gone at 2.6, and meanwhile it lets presses through to
  // the screen.
  runFor(2.3f);
  EXPECT_TRUE(showsErrorTip(254));
  EXPECT_FLOAT_EQ(middleOf(find("tip")).y, 384);
  press("screenButton");
  EXPECT_EQ(screenTaps, 1);
  runFor(0.3f);
  EXPECT_FALSE(showsErrorTip(254));

  toast->hide();
  toast->showWithTips("commonTips", "notEnoughCoin");
  toast->showWithTips("The farm has reached level 12.");
  snapshot("ui_toast");
  const auto tips = findAll("tip");
  // Asserts rather than expects, because the next line indexes both tips. The older one is still
  // there but must not overlap the newer, and it is gone 0.6 seconds later.
  ASSERT_EQ(tips.size(), 2u);
  EXPECT_FALSE(tips[0]->getWorldBoundingBox().intersects(tips[1]->getWorldBoundingBox()));
  runFor(0.6f);
  EXPECT_FALSE(showsText("commonTips", "notEnoughCoin"));
  EXPECT_TRUE(shows("level 12"));

  log.allow("commonTips/absent");
  toast->showWithTips("commonTips", "absent");
  EXPECT_TRUE(log.saw("commonTips/absent"));
}

}  // namespace
}  // namespace tolvar::test
