#include <fstream>
#include <string>
#include <string_view>

#include "engine/base/files.h"
#include "screens/common/tutorial/new_player_layer.h"
#include "screens/common/tutorial/new_player_model.h"
#include "tests/support/screen_test.h"

namespace tolvar::test {
namespace {

/// Steps of every kind of focus, none with words, each its own last step.
constexpr const char* kSteps = R"([901]
Type=0
Radius=80
Focus={0,0}
FocusPicScale=1
PicPos={8,-92}
NeedToSaveScene=0
NeedToGetScene=0
ArrowDir=4
Size=0
Next=-1
[902]
Type=3
Radius=0
Focus={100,100}
FocusPicScale=1
PicPos={8,-92}
NeedToSaveScene=0
NeedToGetScene=0
ArrowDir=4
Size=0
Next=-1
[903]
Type=3
Radius=50
Focus={100,100}
FocusPicScale=1
PicPos={8,-92}
NeedToSaveScene=0
NeedToGetScene=0
ArrowDir=4
Size=0
Next=-1
)";

class TutorialFocus : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    engine::files::setDownloadRoot(home.path());
    // The game's tables are UTF-8 with a byte-order mark and CR LF line ends.
    std::string table = "\xEF\xBB\xBF";
    for (const char letter : std::string_view(kSteps))
      table += letter == '\n' ? std::string("\r\n") : std::string(1, letter);
    std::ofstream(home.path() / "NewPlayerInfo.ini", std::ios::binary) << table;
    model.setStartStep(1);
    model.CaculateOK();
  }
  void TearDown() override {
    model.setNeedNewPlayerLayer(false);
    ScreenTest::TearDown();
  }

  NewPlayerModel3Object& model = *NewPlayerModel3Object::sharedNewPlayerModel3Object();
};

// Only a point of a focus square, its edges included, passes to the screen below; with no square, or an empty one,
// nothing does, not even the corner of the empty rectangle.
TEST_F(TutorialFocus, LetsThroughOnlyTouchesInsideItsSquare) {
  struct Case {
    int step;
    engine::Point at;  ///< in the overlay's coordinates
    bool passes;
  };
  const Case cases[] = {
      {901, {0, 0}, false},     {901, {400, 240}, false}, {902, {100, 100}, false},
      {902, {101, 101}, false}, {903, {100, 100}, true},  {903, {150, 150}, true},
      {903, {125, 125}, true},  {903, {99, 125}, false},  {903, {125, 151}, false},
  };
  for (const Case& example : cases) {
    NewPlayerLayer* overlay = show(NewPlayerLayer::create(example.step));
    ASSERT_TRUE(overlay);
    const engine::Touch touch{.location = overlay->convertToWorldSpace(example.at)};
    EXPECT_EQ(overlay->onTouchBegan(touch), !example.passes)
        << "step " << example.step << " at (" << example.at.x << ", " << example.at.y << ")";
    EXPECT_EQ(model.getCurInfoId(), example.step) << "a touch ended the step";
  }
}

}  // namespace
}  // namespace tolvar::test
