/*
 * Sends simulated touches, posted text and window keys to widgets placed in a test scene, then
 * compares the outcome with exact positions, values and strings. Callbacks append to the fixture's
 * trace, so an empty trace proves that a touch activated nothing. Text and key tests run a frame
 * before they read a field, and scrolling gets its time from frames too. The line-breaking test
 * needs no scene and calls its function directly.
 */
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text_field.h"
#include "tests/engine/fixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using WidgetsTest = EngineTest;

Sprite* block(PixelSize size) { return Sprite::createWithTexture(Texture::create(Image::filled(size, {}))); }

TEST_F(WidgetsTest, AMenuItemFollowsTheFingerAndIsUnselectedBeforeItIsActivated) {
  SpriteItem* item = SpriteItem::create(block({40, 40}), block({40, 40}),
                                        [&](Object*) { trace += item->isSelected() ? "held " : "free "; });
  Menu* menu = add(Menu::create({item}), {100, 100});
  // The 40 by 40 item is centred on 100, so 120 is still on it and selects it, while 121 is just
  // off it and the lift there activates nothing.
  touch(TouchPhase::Began, {120, 120});
  EXPECT_TRUE(item->getSelectedImage()->isVisible());
  EXPECT_FALSE(item->getNormalImage()->isVisible());
  touch(TouchPhase::Moved, {121, 120});
  touch(TouchPhase::Ended, {121, 120});
  EXPECT_EQ(trace, "");

  tap({100, 100});
  menu->setVisible(false);
  tap({100, 100});
  menu->setVisible(true);
  item->setEnabled(false);
  tap({100, 100});
  // One word from three taps: the hidden menu and the disabled item ignore theirs. "free" shows
  // that the item was already unselected when its callback ran.
  EXPECT_EQ(trace, "free ");
}

TEST_F(WidgetsTest, ASliderReportsEverySettingAndIsTouchedAheadOfADialog) {
  Slider* slider = add(Slider::create(block({200, 10}), block({200, 10}), block({20, 30})), {400, 100});
  MenuItem* shade = MenuItem::create(note("shade"));
  // The item covers the whole design area, so a touch that got past the slider would write "shade"
  // into the trace.
  shade->setContentSize(kDesignSize);
  scene->addChild(Menu::create({shade}));
  std::vector<float> values;
  slider->setValueChangedCallback([&] { values.push_back(slider->getValue()); });

  slider->setMaximumValue(100);
  slider->setMinimumValue(20);
  slider->setValue(500);
  touch(TouchPhase::Began, {400, 110});
  touch(TouchPhase::Moved, {0, 0});
  touch(TouchPhase::Ended, {0, 0});
  slider->setMaximumValue(20);
  tap({450, 100});
  // The setters report 0, 20 and 100, the last being 500 clamped. The touch at the middle gives 20
  // + 80 / 2 = 60, and the drag past the left end gives 20. With both limits at 20 the range is
  // empty, yet the value stays 20 and the thumb stays at 0.
  EXPECT_THAT(values, ElementsAre(0, 20, 100, 60, 20, 20, 20));
  EXPECT_EQ(slider->getThumb()->getPositionX(), 0);
  EXPECT_EQ(trace, "");
}

TEST_F(WidgetsTest, AScrollViewOverscrollsAndSpringsBack) {
  ScrollView* view = add(ScrollView::create({100, 100}));
  view->setScrollSize({100, 150});
  touch(TouchPhase::Began, {50, 90});
  touch(TouchPhase::Moved, {50, 10});
  EXPECT_EQ(view->getContentOffset().y, -80);
  touch(TouchPhase::Ended, {50, 10});
  for (int i = 0; i < 60; ++i) frame(1.0F / 60);
  // The furthest regular offset is 100 - 150 = -50; the drag went 30 beyond it, and one second of
  // frames brings it back.
  EXPECT_EQ(view->getContentOffset().y, -50);
}

TEST_F(WidgetsTest, ATextFieldEditsWholeCharactersUnlessItsDelegateHandlesThem) {
  struct NoDigits : TextFieldDelegate {
    bool onTextFieldInsertText(TextField*, const std::string& text) override { return text == "7"; }
  } delegate;
  TextField* first = add(TextField::create("name", "", 20));
  TextField* field = add(TextField::create("name", "", 20));
  field->setDelegate(&delegate);
  first->attachWithIME();
  field->attachWithIME();
  // The delegate swallows "7". The deletion then takes the whole of 中, three bytes in UTF-8, and
  // the line feed ends the editing, so "late" reaches no field.
  for (const char* text : {"a", "7", "é中"}) input::postText(text);
  input::postDeleteBackward();
  input::postText("b\n");
  input::postText("late");
  frame();
  EXPECT_EQ(field->getString(), "aéb");
  EXPECT_EQ(first->getString(), "");
  EXPECT_EQ(TextField::attached(), nullptr);
}

TEST_F(WidgetsTest, KeysFromTheWindowOnlyEverEditTheEndOfTheText) {
  ASSERT_TRUE(window::open({.size = {800, 480}, .headless = true, .mute = true}));
  TextField* field = add(TextField::create("name", "", 20));
  field->attachWithIME();
  input::postText("abc");
  window::queueKey('a', true);  // a field holds no selection: the shortcut does nothing
  window::queueKey('\b');
  window::pumpEvents();
  frame();
  EXPECT_EQ(field->getString(), "ab");
  window::queueKey('a', true);
  window::pumpEvents();
  // Were the text selected, "d" would replace "ab" instead of following it.
  input::postText("d");
  frame();
  EXPECT_EQ(field->getString(), "abd");
}

TEST(TextLines, BreakAtSpacesLineFeedsAndBetweenCjkCharacters) {
  const std::pair<const char*, const char*> cases[] = {
      {"one two three", "one two|three|"}, {"a\n\nb", "a||b|"},
      {"abcdefghij", "abcdefg|hij|"},      {"一二三四五六七。八", "一二三四五六|七。八|"},
      {"a\xff😀\xe4", "a\uFFFD😀\uFFFD|"},   {"", ""}};
  // Each character counts 1 of a width of 7. Seven ideographs would fit, but the full stop may not
  // begin a line, so 七 moves down with it. Broken bytes become U+FFFD, and an empty text has no
  // lines.
  for (const auto& [text, expected] : cases) {
    std::string joined;
    for (const TextLine& line : breakLines(text, 7, [](char32_t) { return 1.0F; }).lines)
      joined += encodeUtf8(line.text) + "|";
    EXPECT_EQ(joined, expected);
  }
}

TEST_F(WidgetsTest, AFontLabelKnowsItsSizeAtOnceAndWhetherItFits) {
  FontLabel* label = FontLabel::create("Recruit a hero", "no such font", 20);
  const Size line = label->getContentSize();
  label->setDimensions({line.width, 20});
  EXPECT_FALSE(label->overflowsBox());
  // One unit too narrow makes the text wrap to two lines. A height of 0 sets no limit, so nothing
  // overflows until the box is given the height of a single line.
  label->setDimensions({line.width - 1, 0});
  EXPECT_EQ(label->getContentSize().height, 2 * line.height);
  EXPECT_FALSE(label->overflowsBox());
  label->setDimensions({line.width - 1, line.height});
  EXPECT_TRUE(label->overflowsBox());
  EXPECT_NEAR(FontLabel::create("中文", 20)->getContentSize().width, 40, 0.1);
}

}  // namespace
}  // namespace engine
