/*
 * Writes small XML layouts to one file in the test's home folder, loads them through UIConfig and
 * checks the nodes, values and log messages that result. Most tests wrap their settings in a
 * single entry and then ask for it by name with the create call for its type. Refused entries give
 * a null node and a logged reason, which the tests also allow in the log. The last test turns to
 * the document cache, rewriting the same path to see which version it returns.
 */
#include <tinyxml.h>

#include "engine/base/files.h"
#include "engine/widgets/particle_emitter.h"
#include "tests/support/screen_test.h"
#include "ui/layout/ui_config.h"
#include "ui/layout/xml_config_cache.h"
#include "ui/widgets/common_bar_node.h"
#include "ui/widgets/common_control_slider.h"
#include "ui/widgets/dynamic_rect_border.h"
#include "ui/widgets/scroll_menu.h"
#include "ui/widgets/text_field_ttf_with_cursor.h"

namespace tolvar::test {
namespace {

using engine::Color3;
using engine::Point;
using engine::Size;

class LayoutTest : public ScreenTest {
 protected:
  std::string path() const { return home.path() / "layout.xml"; }
  // Each call replaces the file at the same path, and the tests rely on the new UIConfig reading
  // the new text. The index picks one of several config roots, counting from 0.
  UIConfig file(const std::string& xml, int index = 0) {
    engine::files::writeAtomically(path(), xml);
    return UIConfig(path(), index);
  }
  /// A layout whose one entry is named "e".
  UIConfig entry(const std::string& type, const std::string& settings) {
    // The settings are pasted in as they are, so they must be XML fragments, and a broken one
    // breaks the whole document.
    return file("<config><x name='e' type='" + type + "'>" + settings + "</x></config>");
  }
};

TEST_F(LayoutTest, BuildsPictures) {
  auto* sprite = entry("sprite",
                       "<create_type>3</create_type><file>close.png</file><pos>{10,20.5}</pos><anchor>{0,1}</anchor>"
                       "<scale>{2,-1}</scale><zorder>-3</zorder><opacity>300</opacity><color>{300,0,7,9}</color>"
                       "<visible>0</visible><rotation>45.9</rotation>")
                     .createSpriteByXml("e");
  EXPECT_EQ(sprite->getName(), "e");
  EXPECT_EQ(sprite->getContentSize(), Size(46, 46));
  EXPECT_EQ(sprite->getPosition(), Point(10, 20.5));
  EXPECT_EQ(sprite->getAnchorPoint(), Point(0, 1));
  EXPECT_EQ(Point(sprite->getScaleX(), sprite->getScaleY()), Point(2, -1));
  EXPECT_EQ(sprite->getZOrder(), -3);
  // Numbers above 255 wrap and are not clamped: 300 - 256 = 44. The red part of the colour does
  // the same, and the colour's fourth number is ignored.
  EXPECT_EQ(sprite->getOpacity(), 44);
  EXPECT_EQ(sprite->getColor(), (Color3{44, 0, 7}));
  EXPECT_FALSE(sprite->isVisible());
  // Rotation is read as a whole number, so the fraction of 45.9 is cut off, not rounded.
  EXPECT_EQ(sprite->getRotation(), 45);

  // The same number means a file here and a frame there.
  const std::string spinner = "<file>png/juhua.png</file>";
  EXPECT_TRUE(entry("sprite", "<create_type>2</create_type>" + spinner).createSpriteByXml("e")->getTexture());
  EXPECT_TRUE(entry("nine_slice", "<create_type>1</create_type>" + spinner).createScale9SpriteByXml("e")->getFrame());
  auto* panel = entry("nine_slice", "<create_type>2</create_type><file>panel.png</file><size>{300,200}</size>")
                    .createScale9SpriteByXml("e");
  EXPECT_EQ(panel->getContentSize(), Size(300, 200));

  auto* timer = entry("progress", "<create_type>1</create_type><type>2</type><percentage>40</percentage>")
                    .createProgressTimerByXml("e");
  EXPECT_EQ(timer->getType(), engine::ProgressTimer::Type::Bar);
  EXPECT_EQ(timer->getPercentage(), 40);
}

TEST_F(LayoutTest, BuildsLabelsAndConfiguresExistingOnes) {
  const UIConfig font = entry("font_label",
                              "<label/><font_name/><font_size>22</font_size><dimension>{90,60}</dimension>"
                              "<h_align>3</h_align><v_align>2</v_align><color>orange</color>");
  auto* label = font.createLabelTTFByXml("e");
  EXPECT_EQ(label->getFontSize(), 22);
  // Alignments are numbers in the layout: 3 gives right horizontally, and 2 gives centre
  // vertically.
  EXPECT_EQ(label->getStyle().hAlign, engine::HAlign::Right);
  EXPECT_EQ(label->getStyle().vAlign, engine::VAlign::Center);
  EXPECT_EQ(label->getColor(), (Color3{255, 127, 0}));

  auto* existing = engine::FontLabel::create("kept", 10);
  // A label passed in is configured in place and returned. It takes the dimensions but keeps its
  // own text and font size, although the entry has an empty label and a size of 22.
  EXPECT_EQ(font.createLabelTTFByXml("e", existing), existing);
  EXPECT_EQ(existing->getString(), "kept");
  EXPECT_EQ(existing->getFontSize(), 10);
  EXPECT_EQ(existing->getDimensions(), Size(90, 60));

  const std::string bitmap = "<label>Hi</label><font_file>font/NewWord1.fnt</font_file><size>14</size>";
  // Without a scale setting the size decides: 14 gives half scale here. An explicit scale wins,
  // even though it stands before the size in the entry.
  EXPECT_EQ(entry("bitmap_label", bitmap).createLabelByXml("e", "Ho")->getScale(), 0.5f);
  EXPECT_EQ(entry("bitmap_label", "<scale>{1,1}</scale>" + bitmap).createLabelBMFontByXml("e")->getScale(), 1);
}

TEST_F(LayoutTest, BuildsMenusAndContainers) {
  const std::string pictures =
      "<create_type>2</create_type><file_normal>close.png</file_normal><file_select>close.png</file_select>";
  int taps = 0;
  auto* item = entry("menu_item", pictures).createMenuItemSpriteByXml("e", [&] { ++taps; });
  item->activate();
  EXPECT_EQ(taps, 1);
  // Both states use the same picture, so the selected one is greyed by default to tell them apart;
  // setting is_select_gray to 0 leaves it white.
  EXPECT_EQ(item->getSelectedImage()->getColor(), engine::kGray);
  item = entry("menu_item", pictures + "<is_select_gray>0</is_select_gray><is_selected>1</is_selected>")
             .createMenuItemSpriteByXml("e", nullptr);
  EXPECT_EQ(item->getSelectedImage()->getColor(), engine::kWhite);
  EXPECT_TRUE(item->isSelected());

  EXPECT_FALSE(entry("menu", "<enabled>0</enabled>").createMenuByXml("e")->isEnabled());
  EXPECT_EQ(entry("node", "<pos>{1,2}</pos>").createNodeByXml("e")->getPosition(), Point(1, 2));
  auto* layer =
      entry("layer", "<touch_mode>2</touch_mode><touch_priority>-5</touch_priority><touch_enabled>1</touch_enabled>")
          .createLayerByXml("e");
  EXPECT_EQ(layer->getTouchMode(), engine::TouchMode::OneByOne);
  EXPECT_EQ(layer->getTouchPriority(), -5);
  EXPECT_TRUE(layer->isTouchEnabled());
}

TEST_F(LayoutTest, BuildsWidgets) {
  auto* field = entry("TextFieldTTFWithCursor",
                      "<width>100</width><height>30</height><font_name/><font_size>18</font_size><content>7</content>"
                      "<maxLength>3</maxLength><is_only_input_numbers>1</is_only_input_numbers>")
                    .createTextFieldTTFWithCursorByXml("e");
  EXPECT_EQ(field->getString(), "7");
  EXPECT_EQ(field->getMaxLength(), 3);
  EXPECT_TRUE(field->getIsOnlyInputNumbers());

  auto* bar =
      entry("CommonBarNode", "<size>{11,12}</size><frame_bar>bar_gold.png</frame_bar><percentage>250</percentage>")
          .createCommonBarNodeByXml("e");
  // Percentages above the full bar are held at 100, so 250 does not overflow the frame.
  EXPECT_EQ(bar->getPercentage(), 100u);

  // The setting names must be spelled exactly this way, as these are the keys the reader looks up.
  // Comparing through a Point checks both ends of the range at once.
  auto* slider = entry("CommonControlSlider", "<mininum_value>5</mininum_value><maxinum_value>9</maxinum_value>")
                     .createCommonControlSliderByXml("e", nullptr, nullptr, nullptr);
  EXPECT_EQ(Point(slider->getValue(), slider->getMaximumValue()), Point(5, 9));

  auto* border = entry("DynamicRectBorder",
                       "<create_type>2</create_type><size>{200,100}</size><type>2</type>"
                       "<file>plist/dynamic_rect_border.plist</file>")
                     .createDynamicRectBorderByXml("e");
  EXPECT_EQ(border->getSpeed(), 360);
  EXPECT_EQ(border->getChildByTag<engine::ParticleEmitter>(2)->getEmissionRate(), 180);
}

TEST_F(LayoutTest, ReadsTheChosenSetAndItsValues) {
  // Index 1 means the second config root, as the other root between them is not counted. In it the
  // nameless element is skipped, and the first of the two entries named e wins, so the node with
  // z-order 1 is found and not the menu.
  const std::string xml =
      "<config><a name='e' type='node'/></config><other/>"
      "<config><nameless/><a name='e' type='node'><zorder>1</zorder></a><a name='e' type='menu'/>"
      "<a name='__string'><home>{3,4}</home><blank/></a><a name='__constant'><speed> -12px</speed></a></config>";
  const UIConfig second = file(xml, 1);
  EXPECT_EQ(second.createNodeByXml("e")->getZOrder(), 1);
  EXPECT_EQ(second.getPoint("home"), Point(3, 4));
  EXPECT_EQ(second.getString("blank"), "");
  // Parsing skips the leading blank and stops at the unit, so -12 remains.
  EXPECT_EQ(second.getConstant("speed"), -12);
  // Strings and constants are separate sets, so a name in one is not found in the other.
  EXPECT_FALSE(second.hasConstant("home"));
  // An index past the last config root gives a layout without entries, and the type of an unknown
  // entry is an empty string.
  EXPECT_EQ(file(xml, 2).entryType("e"), "");

  log.allow("lacks \"absent\"");
  EXPECT_EQ(second.getConstant("absent"), 0);
  EXPECT_TRUE(log.saw("lacks \"absent\""));
}

TEST_F(LayoutTest, BrokenEntriesBuildNothingAndSayWhy) {
  // The node is built as the call's argument, before this body runs, so its message is already
  // logged by the time the reason is allowed here.
  const auto expectRefusal = [&](const engine::Node* built, const std::string& reason) {
    log.allow(reason);
    EXPECT_EQ(built, nullptr) << reason;
    EXPECT_TRUE(log.saw(reason)) << reason;
  };
  log.allow("layout entry");
  expectRefusal(entry("node", "").createNodeByXml("other"), "is missing");
  expectRefusal(entry("node", "").createSpriteByXml("e"), "is not of type sprite");
  expectRefusal(entry("sprite", "").createSpriteByXml("e"), "unknown \"create_type\"");
  expectRefusal(entry("sprite", "<create_type>3</create_type>").createSpriteByXml("e"), "lacks \"file\"");
  expectRefusal(entry("font_label", "<label/><font_name/>").createLabelTTFByXml("e"), "lacks \"font_size\"");
  // A node passed in to be configured must already be a progress timer; a plain one is refused.
  expectRefusal(entry("progress", "").createProgressTimerByXml("e", engine::Node::create()), "no progress timer");
  expectRefusal(entry("ScrollMenu", "<visitRect/><menuItemPosition/>").createScrollMenuByXml("e"), "menuItemDistance");
  // Empty settings count as present, so the refusal comes from the alignment 4, which names no
  // known side.
  expectRefusal(entry("TextFieldTTFWithCursor", "<width/><height/><font_name/><font_size/><h_align>4</h_align>")
                    .createTextFieldTTFWithCursorByXml("e"),
                "h_align");
  // A width of 10 is refused for the same picture that was accepted at 11 above.
  expectRefusal(
      entry("CommonBarNode", "<size>{10,12}</size><frame_bar>bar_gold.png</frame_bar>").createCommonBarNodeByXml("e"),
      "narrower");

  log.allow("is not well-formed XML");
  // Entries before the break stay usable, so e is still built. Its position lacks the braces and
  // therefore reads as the origin.
  const UIConfig cutShort = file("<config><a name='e' type='node'><pos>1,2</pos></a><a name='f' type=");
  EXPECT_EQ(cutShort.createNodeByXml("e")->getPosition(), Point(0, 0));
  EXPECT_TRUE(log.saw("layout.xml\" is not well-formed XML"));
  // Deep enough to overflow the parser's stack.
  std::string deep = "<config><a name='e' type='node'>";
  // Unlike the file that is merely cut short, this one yields nothing, not even the entry e at its
  // start.
  for (int level = 0; level < 60'000; ++level) deep += "<pos>";
  log.allow("nested deeper");
  EXPECT_EQ(file(deep + "</a></config>").createNodeByXml("e"), nullptr);
  EXPECT_TRUE(log.saw("layout.xml\" is nested deeper"));
  for (const char* color : {"", "{", "{}", "{1,2}", "pink"})
    EXPECT_EQ(UIConfig::colorFromString(color), engine::kWhite);

  log.allow("absent.xml");
  UIConfig absent;
  EXPECT_FALSE(absent.initWithFile("absent.xml"));
  EXPECT_EQ(absent.createMenuByXml("e"), nullptr);
}

TEST_F(LayoutTest, TheDocumentCacheKeepsPinnedFilesAndRemembersMissingOnes) {
  auto* cache = XmlConfigCache::sharedXmlConfigCache();
  // Dereferences the document unchecked, so it may be called only where the cache is expected to
  // have one.
  const auto rootName = [&] { return std::string(cache->xmlConfigWithFile(path())->RootElement()->Value()); };
  log.allow("layout.xml");
  EXPECT_EQ(cache->xmlConfigWithFile(path()), nullptr);
  file("<first/>");
  // The earlier miss is remembered: the file now exists, but the cache returns null until it is
  // cleared.
  EXPECT_EQ(cache->xmlConfigWithFile(path()), nullptr);
  cache->removeConfigCache();
  EXPECT_EQ(rootName(), "first");

  file("<second/>");
  // Loading reads the file again in place of the cached first version, and it pins the result:
  // clearing the cache leaves second in place until the path is unloaded.
  cache->loadXmlConfig(path());
  EXPECT_EQ(rootName(), "second");
  file("<third/>");
  cache->removeConfigCache();
  EXPECT_EQ(rootName(), "second");
  cache->unloadXmlConfig(path());
  EXPECT_EQ(rootName(), "third");
  {
    // While this object lives, clearing the cache keeps the documents in it. Once the scope ends,
    // the next clearing drops third, and the file is read again as fourth.
    const XmlConfigCache::Hold fight;
    file("<fourth/>");
    cache->removeConfigCache();
    EXPECT_EQ(rootName(), "third") << "a held document outlives the end of another fight";
  }
  cache->removeConfigCache();
  EXPECT_EQ(rootName(), "fourth");
  // The cache is shared and outlasts this test, so its documents are dropped before other tests
  // run.
  XmlConfigCache::purge();
}

}  // namespace
}  // namespace tolvar::test
