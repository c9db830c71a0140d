#include "platform/settings.h"

#include <gmock/gmock.h>

#include "engine/base/files.h"
#include "tests/paths.h"

namespace kvo {
namespace {

using engine::files::writeAtomically;

TEST(Settings, EachLayerWinsOverTheOneBefore) {
  const tolvar::test::TempDir folder;
  const std::string home = folder.path();
  writeAtomically(home + "/pack/digests.ini", "\xEF\xBB\xBF[digests]\r\nSkillInfo=aa\r\nAdditionalEffectInfo=bb\r\n");
  writeAtomically(home + "/settings.ini", "; mine\ncontent_root = " + home +
                                              "/pack\nskill_info_digest=cc\n"
                                              "account_port=1\nupdate_port=1\npayment_port=1\n");
  setenv("TOLVAR_UPDATE_PORT", "2", 1);
  setenv("TOLVAR_PAYMENT_PORT", "2", 1);
  const Settings settings = Settings::load({{"home", home}, {"payment_port", "3"}});
  unsetenv("TOLVAR_UPDATE_PORT");
  unsetenv("TOLVAR_PAYMENT_PORT");

  EXPECT_THAT(settings.signingKey, testing::MatchesRegex("[a-z]{6}"));
  EXPECT_EQ(settings.additionalEffectInfoDigest, "bb");
  EXPECT_EQ(settings.skillInfoDigest, "cc");
  EXPECT_EQ(settings.serverListPort, 20087);
  EXPECT_EQ(settings.accountPort, 1);
  EXPECT_EQ(settings.updatePort, 2);
  EXPECT_EQ(settings.paymentBaseAddress(), "http://127.0.0.1:3");
  EXPECT_EQ(settings.downloadRoot, home + "/downloads");
}

TEST(Settings, WithoutAHomeTheFilesFollowTheXdgFolders) {
  const tolvar::test::TempDir folder;
  const std::string base = folder.path();
  setenv("HOME", base.c_str(), 1);
  setenv("XDG_CONFIG_HOME", (base + "/config").c_str(), 1);
  unsetenv("XDG_DATA_HOME");
  const Settings settings = Settings::load({});
  EXPECT_EQ(settings.configFolder, base + "/config/tolvar");
  EXPECT_EQ(settings.writableFolder, base + "/.local/share/tolvar");
}

TEST(Settings, AMistakeIsNamedWithItsFile) {
  const tolvar::test::TempDir home;
  const std::pair<const char*, const char*> kCases[] = {
      {"account_port=70000", "settings.ini: account_port must be a port"},
      {"mute=maybe", "mute must be true or false"},
      {"colour=red", "no setting \"colour\""},
      {"\nmute", "settings.ini:2: expected name=value"}};
  for (const auto& [text, message] : kCases) {
    writeAtomically(home.path() / "settings.ini", text);
    const auto load = [&] { Settings::load({{"home", home.path()}}); };
    EXPECT_THAT(load, testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr(message)));
  }
}

}  // namespace
}  // namespace kvo
