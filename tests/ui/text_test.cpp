/*
 * Checks rich text layout as plain data, then two kinds of text input under typed, pasted and
 * erased text. For the inputs, what the player entered must be kept apart from what is drawn,
 * which may be masked, shortened at its front or end in the cursor sign. The cursor blinks, so
 * some checks of drawn text depend on how much time has run.
 */
#include "engine/input/input.h"
#include "engine/widgets/nine_slice.h"
#include "tests/ui/stage.h"
#include "ui/widgets/cursor_text_field.h"
#include "ui/widgets/custom_label.h"
#include "ui/widgets/text_field_ttf_with_cursor.h"

namespace tolvar::test {
namespace {

using engine::Point;

std::vector<std::string> runTexts(std::string_view text, const std::vector<std::string>& inserts = {}) {
  std::vector<std::string> texts;
  for (const TextRun& run : layOutRichText(text, inserts, 14, kNoTextBox)) texts.push_back(run.text);
  return texts;
}

TEST(RichTextTest, OnlyASignEndsARun) {
  using Texts = std::vector<std::string>;
  EXPECT_EQ(runTexts("abc"), Texts{});
  // Both the two characters backslash and n and a real line break end a run, which gives the empty
  // one between them. An unknown escape or an incomplete mark stays as text, and what follows the
  // last sign is dropped.
  EXPECT_EQ(runTexts("a\\n\nb\\x&RG\ndropped"), (Texts{"a", "", "b\\x&RG"}));
  // An @ takes the next insert and ends its run; with none left it only ends it.
  EXPECT_EQ(runTexts("a@b@\n", {"1"}), (Texts{"a1", "b", ""}));
  // An opened but unclosed mark ends the run and swallows the rest, line breaks included.
  EXPECT_EQ(runTexts("a&RGB{1,2\nb\n"), Texts{"a"});
  EXPECT_EQ(runTexts("a&RGB{"), Texts{"a"});
}

TEST(RichTextTest, AMarkColoursTheRunBeforeItAndRunsAdvanceByTheirBoxes) {
  const std::string text = "Atk火&RGB{300,0,9} +5\\nnext\\n";
  const auto runs = layOutRichText(text, {}, 18, kNoTextBox);
  ASSERT_EQ(runs.size(), 3u);
  // 300 does not fit a colour byte and comes out as 300 - 256 = 44.
  EXPECT_EQ(runs[0].color, (engine::Color3{44, 0, 9}));
  EXPECT_EQ(runs[1].color, engine::kWhite);
  // Three narrow letters of 10 and one wide character of 18 place the next run at 48; with a box
  // 200 wide it starts at 200 instead.
  EXPECT_FLOAT_EQ(runs[1].topLeft.x, 3 * 10 + 18);
  EXPECT_EQ(runs[2].topLeft, Point(0, -20));
  EXPECT_EQ(layOutRichText(text, {}, 18, {200, 0})[1].topLeft, Point(200, 0));
}

class TextInputTest : public StageTest {
 protected:
  void paste(const std::string& text) {
    engine::input::postText(text);
    runFrames();
  }
  static std::string drawn(TextFieldTTFWithCursor* input) {
    return input->getChildByTag<engine::Label>(1)->getString();
  }
};

TEST_F(TextInputTest, TypesAndDeletesWholeCharactersUpToTheWidthLimit) {
  auto* field = add(CursorTextField::textFieldWithPlaceHolder("Name", "", 20));
  field->setMaxSize(8);
  field->myAttachWithIME();
  type("aé火😀火\nbc");
  // The second 火 is too wide for what is left, the narrower b still fits and c does not, so one
  // refused character does not stop those after it. The line break is not kept.
  EXPECT_EQ(field->getInputText(), "aé火😀b");
  for (const char* left : {"aé火😀", "aé火", "aé", "a", "", ""}) {
    erase(1);
    EXPECT_EQ(field->getInputText(), left);
  }

  field->setIsOnlyNum(true);
  // This paste is cut at the first character that is not a digit, so 34 is lost too.
  paste("12a34");
  EXPECT_EQ(field->getString(), "12|");
  runFor(0.4f);
  EXPECT_EQ(field->getString(), "12");
}

TEST_F(TextInputTest, APasswordIsNeverDrawnAndItsMaskEmptiesWithIt) {
  auto* field = add(CursorTextField::textFieldWithPlaceHolder("Password", "", 20, true, false), {300, 200});
  pressAt({310, 210});
  type("a火");
  // Two characters give four stars, as many as their UTF-8 bytes, 1 + 3.
  EXPECT_EQ(field->getString(), "****|");
  erase(2);
  pressAt({600, 400});
  EXPECT_FALSE(field->isAttached());
  EXPECT_EQ(field->getString(), "");
  EXPECT_EQ(field->getPlaceHolder(), "Password");
}

TEST_F(TextInputTest, ALongLineShowsItsEndInsideItsBox) {
  auto* field = add(CursorTextField::textFieldWithPlaceHolder("", "", 20), {100, 200});
  field->setMaxSize(120);
  field->keepInside({90, 200, 160, 30});
  field->myAttachWithIME();
  const std::string address = "a.very.long.name.with.火@example.org";
  paste(address);
  const std::string drawnLine = field->FontLabel::getString();
  EXPECT_EQ(field->getInputText(), address);
  // The box ends at 90 + 160 = 250 and the field starts at 100.
  EXPECT_LE(field->getContentSize().width, 150);
  EXPECT_TRUE(drawnLine.starts_with("…") && drawnLine.ends_with("ple.org|")) << drawnLine;
  runFor(0.4f);
  EXPECT_EQ(field->FontLabel::getString() + "|", drawnLine) << "the blink moves nothing";
  // Of 35 characters three are left, short enough to show from the start again.
  erase(32);
  EXPECT_TRUE(field->FontLabel::getString().starts_with("a.v"));
}

TEST_F(TextInputTest, TheBoxedInputKeepsToItsLimitAndFilters) {
  auto* input = add(TextFieldTTFWithCursor::textFieldWithWidthHeight(200, 30, "", 18));
  input->setMaxLength(4);
  input->attachWithIME();
  type("é火abc");
  EXPECT_EQ(drawn(input), "é火ab|");
  erase(3);
  EXPECT_EQ(input->getString(), "é");
  EXPECT_EQ(drawn(input), "é|");

  paste("火火火火火");
  EXPECT_EQ(drawn(input), "火火火火") << "an overlong paste replaces the text and ends the editing";
  EXPECT_EQ(engine::TextField::attached(), nullptr);

  input->setString("9");
  input->setIsOnlyInputNumbers(true);
  input->setIsCipherEnabled(true);
  input->attachWithIME();
  // Letters are skipped and digits taken until the text has four characters: 9, then 1, 2 and 3.
  paste("a1b2c345");
  input->detachWithIME();
  EXPECT_EQ(input->getString(), "9123");
  EXPECT_EQ(drawn(input), "****");
  EXPECT_FALSE(shows("****"));
  input->setIsIsNeedToHideTTF(false);
  EXPECT_TRUE(shows("****"));
}

TEST_F(TextInputTest, ABoxedLineShowsItsEndAndAWrappingBoxAllOfIt) {
  auto* line = add(TextFieldTTFWithCursor::textFieldWithWidthHeight(120, 30, "", 18));
  // Height 0 makes a box that wraps, so nothing is cut; with a height of 30 the line loses its
  // front, but only in the drawing.
  auto* page = add(TextFieldTTFWithCursor::textFieldWithWidthHeight(120, 0, "", 18));
  const std::string text = "a long letter to a friend, 火 and all";
  line->setString(text);
  page->setString(text);
  EXPECT_TRUE(drawn(line).starts_with("…") && drawn(line).ends_with("and all")) << drawn(line);
  EXPECT_EQ(line->getString(), text);
  EXPECT_EQ(drawn(page), text);
}

TEST_F(TextInputTest, Gallery) {
  add(engine::NineSlice::createWithFrameName("panel.png", {620, 280}), {400, 240});
  for (const int y : {310, 240, 170}) add(engine::NineSlice::createWithFrameName("input_box.png", {240, 40}), {260, y});
  const auto addField = [&](const char* placeholder, bool isPassword, int y) {
    auto* field = add(CursorTextField::textFieldWithPlaceHolder(placeholder, "", 20, isPassword), {152, y});
    field->setAnchorPoint({0, 0.5f});
    field->setColor(engine::kBlack);
    return field;
  };
  addField("Account name", false, 310);
  addField("Password", true, 240)->setInputText("hidden");
  auto* input = add(TextFieldTTFWithCursor::textFieldWithWidthHeight(216, 36, "", 20), {152, 188});
  input->setFontColor(engine::kBlack);
  input->attachWithIME();
  type("Héloïse 火");
  // The insert 3 takes the place of the @ in the last line.
  add(CustomLabel::create({"3"}, "Tavern card&RGB{255,220,120}\\nBrings new heroes to the tavern.\\nUses left: @\\n",
                          "", 16, {250, 0}),
      {420, 326});
  snapshot("ui_text_inputs");
  EXPECT_TRUE(shows("Uses left: 3"));
}

}  // namespace
}  // namespace tolvar::test
