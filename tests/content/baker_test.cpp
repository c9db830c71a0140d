/*
 * Runs the baker script as a separate process on small sources written by each test, then examines
 * its files, its exit status and its error output. Sources and output share one temporary folder,
 * and the output stays between runs of the same test, so a second bake meets the results of the
 * first. The layout test also loads the baked files through the game's own classes, to show that
 * the script and the game agree on positions.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>

#include "engine/base/files.h"
#include "engine/graphics/sprite_frame.h"
#include "engine/scene/director.h"
#include "platform/ini_file_cache.h"
#include "platform/md5.h"
#include "tests/paths.h"
#include "ui/layout/ui_config.h"
#include "ui/layout/xml_config_cache.h"
#include "ui/widgets/scroll_menu.h"

namespace tolvar::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

const std::string kPrelude = "from baker.api import *\nfrom baker.draw import *\n";
const std::string kLayout = "from baker.layout import *\nui = Layout('Shop')\n";

/// Runs the baker on a small tree of sources of its own.
class Baker : public testing::Test {
 protected:
  // Names the one sheet that the sources may draw on; a sheet called 'nowhere' is refused below.
  Baker() { write("sheets/names.txt", "things\n"); }

  void write(const std::string& name, const std::string& text) {
    fs::create_directories((sources() / name).parent_path());
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // baker starts. Binary mode keeps the line ends as given.
    std::ofstream(sources() / name, std::ios::binary) << text;
  }

  bool run(const std::string& arguments) {
    // The redirection replaces the errors file on each run, so errors() tells only of the latest
    // one.
    const std::string command = "'" + (sourceDir() / "tools/bake.py").string() + "' " + arguments + " 2>'" +
                                (folder_.path() / "errors").string() + "'";
    return std::system(command.c_str()) == 0;
  }

  bool bake() { return run("--source '" + sources().string() + "' --out '" + out().string() + "'"); }
  std::string baked(const std::string& name) const { return engine::files::readPath(out() / name).value_or("<none>"); }
  std::string errors() const { return engine::files::readPath(folder_.path() / "errors").value_or(""); }
  fs::path sources() const { return folder_.path() / "content"; }
  fs::path out() const { return folder_.path() / "out"; }

  TempDir folder_;
};

// Comments go, lines end in CR LF and a single quoted string is written twice, while numbers and a
// list closed by a comma stay as they are. The tuples (1, 2.5) and (3, 4) become {1,2.5},{3,4}.
// Texts from tips.ini and tips.city.ini share the section [tips], and the blank after "Level"
// survives.
TEST_F(Baker, WritesTheStrictIniFormAndDigestsIt) {
  write("tables/SkillInfo.ini", "; comment\n[1]\nname=\"Spear\"\nlist=\"a\",\ncost=1,2\n");
  write("tables/ranks.py", kPrelude + "table('Ranks', {1: {'name': shown('É'), 'at': [(1, 2.5), (3, 4)]}})");
  write("texts/tips.ini", "level=Level \n");
  write("texts/tips.city.ini", "build=Build\\n\n");
  ASSERT_TRUE(bake()) << errors();

  const std::string mark = "\xEF\xBB\xBF";
  EXPECT_EQ(baked("ini/SkillInfo.ini"), mark + "[1]\r\nname=\"Spear\",\"Spear\"\r\nlist=\"a\",\r\ncost=1,2\r\n");
  EXPECT_EQ(baked("ini/Ranks.ini"), mark + "[1]\r\nname=\"É\",\"É\"\r\nat={1,2.5},{3,4}\r\n");
  EXPECT_EQ(baked("ini/languageText.ini"),
            mark + "[tips]\r\nbuild=\"Build\\n\",\"Build\\n\"\r\nlevel=\"Level \",\"Level \"\r\n");
  // The digest covers the baked bytes, mark included, and the Ranks table gets no entry.
  EXPECT_EQ(baked("digests.ini"), "SkillInfo=" + kvo::md5Hex(baked("ini/SkillInfo.ini")) + "\n");
}

TEST_F(Baker, RewritesOnlyWhatChangedAndRemovesWhatIsGone) {
  write("a.py", kPrelude + "emit('kept.txt', 'same')\nemit('edited.txt', 'one')\nemit('dropped.txt', 'x')");
  ASSERT_TRUE(bake()) << errors();
  // Compared after the second bake: equal times show that the file was not written again, where
  // equal text would not.
  const auto keptAt = fs::last_write_time(out() / "kept.txt");

  write("a.py", kPrelude + "emit('kept.txt', 'same')\nemit('edited.txt', lambda: 'two')");
  ASSERT_TRUE(bake()) << errors();
  EXPECT_EQ(fs::last_write_time(out() / "kept.txt"), keptAt);
  EXPECT_EQ(baked("edited.txt"), "two");
  EXPECT_FALSE(fs::exists(out() / "dropped.txt"));

  // The sources are unchanged here, so the baker must notice the lost output itself.
  fs::remove(out() / "edited.txt");
  ASSERT_TRUE(bake()) << errors();
  EXPECT_EQ(baked("edited.txt"), "two");
}

// Positions in the source are screen positions even for a node with a parent, and the game must
// put the nodes there once they are nested.
TEST_F(Baker, PutsLayoutEntriesWhereTheSourceSaysOnTheScreen) {
  write("art.py", kPrelude + "for name in 'panel', 'button_jade': Sheet('things')[name] = Picture(120, 40)");
  write("shop.py", kPrelude + kLayout + R"(
frame = ui.dialog('frame', Box(100, 50, 600, 400))
sign = ui.sprite('sign', 'panel', (300, 200), size=60, anchor=(0, 1), parent=frame)
ui.node('nail', (310, 190), parent=sign)
ui.button('buy', (500, 100), 'caption')
ui.strings(padded=' a  <b>\n', area=Box(1, 2, 3, 4))
Layout('Shop', 1).scroll_menu('goods', Box(100, 100, 400, 300), columns=2, rows=3)
emit('focus.txt', lambda: '%g %g %g %g' % place('Shop', 'sign')))");
  ASSERT_TRUE(bake()) << errors();
  // The picture is 120 by 40, so a width of 60 makes it 20 high. Anchor (0, 1) puts its top left
  // corner at (300, 200), which leaves the bottom at 180.
  EXPECT_EQ(baked("focus.txt"), "300 180 60 20");

  engine::files::setContentRoot(out());
  // Frames, tables and layouts of the same names that an earlier test loaded came from the real content.
  engine::Director::shared().purgeCaches();
  kvo::KVOIniFileCache::sharedKVOIniFileCache()->forgetFiles();
  XmlConfigCache::purge();
  // Added after the purge, which would drop it again, and before the sprites that need its frames.
  engine::SpriteFrameCache::shared().addSheet("plist/things.plist");
  const UIConfig layout(layoutPath("Shop"));
  engine::Node* frame = layout.createScale9SpriteByXml("frame");
  engine::Node* sign = layout.createSpriteByXml("sign");
  engine::Node* nail = layout.createNodeByXml("nail");
  frame->addChild(sign);
  sign->addChild(nail);
  EXPECT_EQ(sign->getWorldBoundingBox(), engine::Rect(300, 180, 60, 20));
  EXPECT_EQ(nail->convertToWorldSpace({0, 0}), engine::Point(310, 190));
  // The middle of the 120 by 40 button, in the button's own coordinates.
  EXPECT_EQ(layout.createLabelByXml("caption", "")->getPosition(), engine::Point(60, 20));
  EXPECT_EQ(layout.getString("padded"), " a  <b>\n");
  EXPECT_EQ(layout.getRect("area"), engine::Rect(1, 2, 3, 4));

  ScrollMenu* goods = UIConfig(layoutPath("Shop"), 1).createScrollMenuByXml("goods");
  for (int count = 0; count < 4; ++count) goods->addChild(engine::MenuItem::create());
  // Two columns and three rows split the 400 by 300 box into cells of 200 by 100. Index 3 is the
  // second cell of the second row from the top: x = 100 + 200 + 100 = 400 and y = 400 - 100 - 50 =
  // 250.
  EXPECT_EQ(goods->getMenuItemByIndex(3)->getPosition(), engine::Point(400, 250));
}

TEST_F(Baker, ABadSourceStopsItWithFileAndName) {
  const struct {
    std::string file, text, place, name;
  } cases[] = {
      {"b.py", kPrelude + "picture('a.png', icon_plate('no-such-icon', RED))", "content/b.py:3", "'no-such-icon'"},
      {"b.py", kPrelude + "Sheet('things')['dot'] = Picture(2, 2)", "content/b.py:3", "'dot.png' is already"},
      {"b.py", kPrelude + "Sheet('things')['torn'] = Picture(2, 2, '<g>')", "content/b.py:3", "'torn.png'"},
      {"b.py", kPrelude + "Sheet('nowhere')", "content/b.py:3", "'nowhere'"},
      {"b.py", kPrelude + "emit('../escape', '')", "content/b.py:3", "'../escape'"},
      {"b.py", kPrelude + "emit('late.txt', lambda: 1 / 0)", "content/b.py:3", "'late.txt'"},
      {"b.py", kLayout + "ui.sprite('sign', 'undrawn')", "content/b.py:3", "'undrawn'"},
      {"b.py", kLayout + "ui.node('twice'); ui.menu('twice')", "content/b.py:3", "'twice' is already"},
      {"b.py", kLayout + "ui.node('dim', opacity=9)", "content/b.py:3", "reads no opacity"},
      {"b.py", "\nnot python", "content/b.py:2", "'python'"},
      {"sheets/things/b.ini", "u_01_1=undrawn", "content/sheets/things/b.ini:1", "'undrawn'"},
      {"texts/tips.more.ini", "\nhello=Again", "content/texts/tips.more.ini:2", "'tips/hello' is already"},
      {"texts/other.ini", "say=a \"b\" c", "content/texts/other.ini:1", "double quote"},
      {"tables/T.ini", "[1]\nid=1\nid=2", "content/tables/T.ini:3", "'id' is already"},
      {"tables/T.ini", "id=1", "content/tables/T.ini:1", "before the first section"},
  };
  // Gives the duplicate cases something to clash with: 'dot' and 'tips/hello' already exist when
  // the bad source repeats them.
  write("a.py", kPrelude + "Sheet('things')['dot'] = Picture(2, 2)");
  write("texts/tips.ini", "hello=Hello");
  for (const auto& bad : cases) {
    SCOPED_TRACE(bad.text);
    write(bad.file, bad.text);
    EXPECT_FALSE(bake());
    EXPECT_THAT(errors(), testing::AllOf(HasSubstr(bad.place), HasSubstr(bad.name)));
    // No bake has succeeded yet in this test, so even the output folder must not exist.
    EXPECT_FALSE(fs::exists(out()));
    fs::remove(sources() / bad.file);
  }
  // With the bad files gone the same sources bake, so each failure above came from its own case.
  EXPECT_TRUE(bake()) << errors();
}

TEST_F(Baker, DrawsAContactSheetOfTheSharedArt) {
  // With TOLVAR_GALLERY set the picture goes to the gallery folder, otherwise to the test's own
  // folder.
  const fs::path sheet = (std::getenv("TOLVAR_GALLERY") ? galleryDir() : folder_.path()) / "shared_art.png";
  // The pattern is quoted so that it reaches the baker unexpanded by the shell.
  ASSERT_TRUE(run("--contact '" + sheet.string() + "' 'art/shared/*'")) << errors();
  EXPECT_THAT(engine::files::readPath(sheet).value_or(""), testing::StartsWith("\x89PNG"));
}

}  // namespace
}  // namespace tolvar::test
