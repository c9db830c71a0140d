#include <fstream>
#include <string>

#include "engine/base/files.h"
#include "screens/common/tutorial/new_player_layer.h"
#include "screens/common/tutorial/new_player_model.h"
#include "tests/support/screen_test.h"

namespace tolvar::test {
namespace {

/// Steps of every kind of focus, none with words, each its own last step.
struct FocusStep {
  int id;
  int type;
  int radius;
  const char* focus;
};
constexpr FocusStep kSteps[] = {
    {901, 0, 80, "{0,0}"}, {902, 3, 0, "{100,100}"}, {903, 3, 50, "{100,100}"}, {904, 1, 0, "{200,200}"}};

/// As the game's tables are written: UTF-8 with a byte-order mark and CR LF line ends.
std::string stepTable() {
  constexpr const char* kRest =
      "FocusPicScale=1\r\nPicPos={8,-92}\r\nNeedToSaveScene=0\r\nNeedToGetScene=0\r\nArrowDir=4\r\nSize=0\r\nNext=-"
      "1\r\n";
  std::string table = "\xEF\xBB\xBF";
  for (const FocusStep& step : kSteps) {
    table += "[" + std::to_string(step.id) + "]\r\nType=" + std::to_string(step.type) +
             "\r\nRadius=" + std::to_string(step.radius) + "\r\nFocus=" + step.focus + "\r\n" + kRest;
  }
  return table;
}

class TutorialFocus : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    engine::files::setDownloadRoot(home.path());
    std::ofstream(home.path() / "NewPlayerInfo.ini", std::ios::binary) << stepTable();
    model.setStartStep(1);
    model.CaculateOK();
  }
  void TearDown() override {
    model.setNeedNewPlayerLayer(false);
    ScreenTest::TearDown();
  }

  NewPlayerModel3Object& model = *NewPlayerModel3Object::sharedNewPlayerModel3Object();
};

// Only a point of a focus square, its edges included, passes to the screen below, even of a square of side 0 (its
// corner alone); a step without a square lets nothing through, not even the corner of its empty rectangle.
TEST_F(TutorialFocus, LetsThroughOnlyTouchesInsideItsSquare) {
  struct Case {
    int step;
    engine::Point at;  ///< in the overlay's coordinates
    bool passes;
  };
  const Case cases[] = {
      {901, {0, 0}, false},    {901, {400, 240}, false}, {902, {100, 100}, true}, {902, {101, 101}, false},
      {902, {100, 99}, false}, {903, {100, 100}, true},  {903, {150, 150}, true}, {903, {125, 125}, true},
      {903, {99, 125}, false}, {903, {125, 151}, false}, {904, {200, 200}, true}, {904, {201, 200}, false},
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
