/*
 * Plays the account screens against a sandbox server: quick start, registration, login, password
 * recovery, server choice, settings and the binding of outside platforms. A test taps and types as
 * a player would, then looks at the tips on screen, the requests the server received and the
 * stored preferences. Faults are injected before the tap that sends the request they are meant
 * for, and an optional count says how many requests they hit. Request counts run on through a
 * test, so later steps compare with a number noted earlier or with the running total.
 */
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "app/multi_platform_invite.h"
#include "platform/audio_manager.h"
#include "platform/user_preferences.h"
#include "sandbox/rules/accounts.h"
#include "sandbox/state/world.h"
#include "screens/common/models/before_game_model.h"
#include "screens/common/models/relogin.h"
#include "screens/common/routes.h"
#include "screens/entry/login_layer.h"
#include "screens/entry/password_forms.h"
#include "screens/entry/player_creation_layer.h"
#include "screens/entry/selected_server_layer.h"
#include "screens/entry/setting_layer.h"
#include "screens/entry/setting_model.h"
#include "screens/entry/title_layer.h"
#include "tests/entry/entry_journey.h"
#include "tests/support/fight_steps.h"
#include "tests/support/java_vm.h"
#include "ui/widgets/cursor_text_field.h"
#include "ui/widgets/dynamic_rect_border.h"

namespace tolvar::test {
namespace {

using kvo::UserPreferences;
using sandbox::Fault;
using testing::MatchesRegex;

constexpr char kChecks[] = "BeforeGameModel3Object";
constexpr char kLoginTips[] = "LoginServersErrorTip";
// Pieces that these screens do not add: what they showed is painted into the pictures of the pieces that they do.
const std::map<std::string, std::vector<const char*>> kExtras = {
    {"the title", {"MottoBMF", "LoginBMF", "RegisterBMF", "QuickRegisterBMF"}},
    {"the quick start", {"sprTitleRibbon", "TitleLabel", "HintLabel"}},
    {"the servers", {"sprTitleRibbon", "scale9SpriteGrid", "sprRealm", "sprDivider"}},
    {"character creation", {"scale9SpriteLeft", "sprTitleRibbon", "sprRays", "PortraitBMF", "NickNameBMF"}},
    {"the registration", {"sprTitleRibbon"}},
    {"the login", {"sprTitleRibbon", "scale9SpritePlatforms", "PlatformsLabel", "ForgotPasswordLabel"}},
    {"the recovery", {"sprTitleRibbon", "HintLabel"}},
    {"the password change", {"sprTitleRibbon", "TitleBMF"}},
    {"the settings", {"scale9SpriteTip", "TitleBMF", "MusicIcon", "ResetPasswordIcon", "AccountIcon", "CloseGameIcon"}},
};

// Shared steps for these tests. The helpers that reach the settings start from a password login; a
// test that needs another kind of login has to walk there itself.
class Account : public EntryJourney {
 protected:
  // Waits for the item first. The cast is to a reference, so a node of that name that is no menu
  // item throws instead of passing for unselected.
  bool isSelected(const std::string& item) { return dynamic_cast<engine::MenuItem&>(*waitFor(item)).isSelected(); }

  // Logs in with a password, enters the city and closes its greetings before it opens the
  // settings. The last pause gives the layer time before the first tap.
  void openSettings() {
    logInAsVeteran();
    tap("misOKMenuItem");
    waitForCity();
    closeCityGreetings();
    openFunction("mitSetting");
    waitFor<SettingLayer>();
    runFor(0.6f);
  }

  // The screen must be a key of kExtras, since at() throws for any other name. The check sees what
  // is on screen now, so call it while that screen is open.
  void expectNoExtras(const std::string& screen) {
    for (const char* extra : kExtras.at(screen)) EXPECT_FALSE(find(extra)) << screen << " adds " << extra;
  }

  /// Before it is first drawn, a screen holds its children in the order in which it added them: the first child that
  /// is, or holds, the entry of each name comes in the order given.
  static void expectAddedInOrder(const engine::Node& screen, std::initializer_list<const char*> names) {
    // A lambda cannot name itself, so it takes itself as its first argument in order to search the
    // whole subtree.
    const auto holds = [](const auto& self, const engine::Node& node, const std::string& name) -> bool {
      if (node.getName() == name) return true;
      return std::ranges::any_of(node.getChildren(),
                                 [&](const engine::Node* child) { return self(self, *child, name); });
    };
    std::vector<std::string> order;
    for (const engine::Node* child : screen.getChildren()) {
      for (const char* name : names) {
        // A name counts once, at the first child that holds it. Names found within the same child
        // are added in the order given, so their order inside that child is not checked. A name
        // found nowhere leaves the list short, and the comparison fails.
        if (std::ranges::find(order, name) == order.end() && holds(holds, *child, name)) order.emplace_back(name);
      }
    }
    EXPECT_THAT(order, testing::ElementsAreArray(names));
  }

  // Clears the daily reward before entering the city again.
  void closeCityGreetings() {
    beforeGameModel().setDailyReward(0);
    enterCity();
  }
};

TEST_F(Account, AQuickStartLeadsThroughTheFirstFightToTheTutorial) {
  launchToTitle();
  expectNoExtras("the title");
  tap("mitOneButtonRegisterSelected");
  snapshot("entry_quick_start");
  expectNoExtras("the quick start");
  // The first registration is refused as a name already taken. The second tap must come with a
  // newly made name, which is why the refused one is kept for comparison.
  server->inject("register", Fault::refuse(2));
  tap("mitLogin");
  EXPECT_TRUE(showsText("OneButtonRegistrationLayer", "UserNameExist"));
  const std::string refused = lastField("register", "name");
  tap("mitLogin");
  EXPECT_NE(lastField("register", "name"), refused);
  EXPECT_THAT(lastField("register", "name"), MatchesRegex("zq[0-9]{6}"));
  EXPECT_THAT(lastField("register", "pass"), MatchesRegex("[0-9]{6}"));
  // The player typed no address, so the field must be absent, not merely empty.
  EXPECT_FALSE(server->requests("register").back().fields.contains("email"));

  waitFor<SelectedServerLayer>();
  EXPECT_TRUE(shows(beforeGameModel().GetServerMsg()));
  snapshot("entry_servers");
  expectNoExtras("the servers");
  tap("misOKMenuItem");
  // Only an empty name stays here; the sandbox refuses one of blanks, and the game shows why.
  enter("sprNickNameInput", "");
  tap("mitBeginGame");
  EXPECT_TRUE(showsText("PlayerCreationLayer", "NickNameIsNoEmpty"));
  EXPECT_EQ(sent("nickname_photo"), 0u);
  runFor(4);
  enter("sprNickNameInput", "   ");
  tap("mitBeginGame");
  EXPECT_TRUE(showsErrorTip(22));
  EXPECT_EQ(lastField("nickname_photo", "nickname"), "   ");
  runFor(4);
  tap("mitRandomButton");
  snapshot("entry_creation");
  expectNoExtras("character creation");
  // A layer of its own is made for this check because the one on screen has been drawn already.
  // Retained keeps it alive for the length of the call.
  expectAddedInOrder(
      *engine::Retained<PlayerCreationLayer>(PlayerCreationLayer::create()),
      {"scale9SpriteBg", "scale9SpriteTop", "TitleBMF", "sprLeft", "sprRight", "sprRole", "sprMaleIcon",
       "sprFeMaleIcon", "mitMale", "sprShowSprite", "sprShowSpriteFrame", "tipLabel", "sprNickNameInput"});
  tap("mitBeginGame");
  // The host's tasks have to finish first, or the count of register.php could be read too early.
  withoutGate(JavaVm::awaitHostTasks);
  // Neither sprRole nor mitFemale was tapped in this test, so 8 is the photo sent without such a
  // choice.
  EXPECT_EQ(lastField("nickname_photo", "photo"), "8");
  EXPECT_EQ(sent("register.php"), 1u);

  playFirstFight(*this);
  waitUntil([&] { return tutorialStep() == 1; }, "the tutorial");

  returnToTitle();
  waitFor<TitleLayer>();
  // With an account made, the title no longer offers the quick start, and its login button leads
  // to the form.
  EXPECT_FALSE(find("mitOneButtonRegisterSelected"));
  tap("mitSkipAnimation");
  runFor(1.5f);
  EXPECT_FALSE(find("mitSkipAnimation")) << "nothing is left to skip";
  tap("mitLogin");
  EXPECT_TRUE(find<LoginLayer>());
}

TEST_F(Account, RegistrationChecksEachInputAndCreationSendsTheChoice) {
  launchToTitle();
  tap("mitRegister");
  snapshot("entry_registration");
  expectNoExtras("the registration");
  // Each step mends the input that the last one complained of, and the inputs keep their text
  // between steps, so the next check is the one to fail. The address "a.b@cde" is typed first but
  // is faulted only at the third step, once the name has passed with five characters.
  const std::tuple<const char*, const char*, const char*> kSteps[] = {
      {"sprEmailBackground", "a.b@cde", "UserNameIsEmpty"},
      {"sprUserName", "abcd", "UserNameLengthLimite"},
      {"sprUserName", "abcde", "EmailFormatError"},
      {"sprEmailBackground", "first.last@example.org", "PasswordIsEmpty"},
      {"sprPasswordBackground", "12345", "PasswordLengthNoAllow"}};
  for (const auto& [input, text, tip] : kSteps) {
    enter(input, text);
    tap("mitRegister");
    EXPECT_TRUE(showsText(kChecks, tip)) << tip;
  }
  EXPECT_EQ(sent("register"), 0u);
  // The password input still has the focus, so this makes "12345" into "123456", the first
  // password long enough to be sent.
  type("6");
  tap("mitRegister");
  EXPECT_EQ(lastField("register", "email"), "first.last@example.org");
  EXPECT_EQ(UserPreferences::getInt32("OneButtonRegist"), 0);

  tap("misOKMenuItem");
  tap("sprRole", 22);
  tap("mitFemale");
  tap("sprRole", 23);
  enter("sprNickNameInput", "Wilhelmina");
  tapAt({698, 110});
  EXPECT_TRUE(isSelected("mitFemale"));
  EXPECT_FALSE(find("sprUserName"));
  snapshot("entry_creation_lady");
  // A refusal by the server must leave the creation screen open, so that the player can try again
  // with the same choices.
  server->inject("nickname_photo", Fault::refuse(23));
  tap("mitBeginGame");
  EXPECT_TRUE(showsErrorTip(23));
  EXPECT_TRUE(find<PlayerCreationLayer>());
  EXPECT_EQ(lastField("nickname_photo", "photo"), "2");
  // The input keeps eight characters: "Wilhelmina" loses its last two.
  EXPECT_EQ(lastField("nickname_photo", "nickname"), "Wilhelmi");
  // The name goes as it is typed, and the sandbox's refusal of a character that no font of the game can draw, or of
  // blanks at its ends, shows as its error text.
  for (const char* refused : {"A\U0001F600b", " Ada 火"}) {
    runFor(4);
    enter("sprNickNameInput", refused);
    tap("mitBeginGame");
    EXPECT_EQ(lastField("nickname_photo", "nickname"), refused);
    EXPECT_TRUE(showsErrorTip(22)) << refused;
    EXPECT_TRUE(find<PlayerCreationLayer>());
  }
  snapshot("entry_creation_refused_character");
  // The same letters as in the refused " Ada 火", without the leading blank. The blank inside the
  // name is allowed.
  enter("sprNickNameInput", "Ada 火");
  tap("mitBeginGame");
  EXPECT_EQ(lastField("nickname_photo", "nickname"), "Ada 火");
  waitUntil([&] { return !find<PlayerCreationLayer>(); }, "the character");
}

TEST_F(Account, TheLoginFormReportsFailuresAndRecoversAPassword) {
  server->createPlayer(kName, kPassword, sandbox::Stage::Graduate);
  launchToTitle();
  tap("mitLogin");
  snapshot("entry_login");
  expectNoExtras("the login");
  for (const char* item : {"mitXinlangweibo", "mitGantanhao", "mitRenren", "mitFacebook", "mitGree", "mitKaixinwang"}) {
    EXPECT_TRUE(find(item)) << item;
    EXPECT_FALSE(find(std::string(item) + "NameLabel")) << "a sign stands alone: " << item;
  }
  // Nothing has been typed and no login has been made yet, so there is nothing to log in with.
  tap("mitLogin");
  EXPECT_TRUE(showsText("LoginLayer", "NoPreferences"));
  const engine::Point input = middleOf(find("sprAccountInput"));
  // A press that slides six units is a drag and not a tap, so the input does not take the focus.
  drag(input, input + engine::Point{6, 0});
  EXPECT_FALSE(engine::TextField::attached());
  // Five characters are too few for a password, and the form stops the attempt before any request.
  submitLogin(kName, "12345");
  EXPECT_EQ(sent("login"), 0u);
  tap("sprPasswordInput");
  // Tab moves the focus from the password to the account input, recognised by the name it already
  // holds.
  type("\t");
  EXPECT_THAT(engine::TextField::attached()->getString(), testing::StartsWith(kName));
  // The fault hits the server list and not the login itself. The tip must name the list, and the
  // busy state must end so that the form can be used again.
  server->inject("tolvar/servers", Fault::httpError());
  submitLogin(kName, kPassword);
  EXPECT_TRUE(showsServiceTip("ServersListErrorTip", result::kUnreachable));
  EXPECT_FALSE(isBusy());

  tap("mitPassword");
  EXPECT_FALSE(find<LoginLayer>());
  enter("sprEmailInput", "nobody");
  snapshot("entry_recovery");
  expectNoExtras("the recovery");
  tap("mitSendPassword");
  EXPECT_TRUE(showsServiceTip(kLoginTips, 6));
  tap("mitBack");

  tap("mitLogin");
  // An empty account showed NoPreferences at the start of this test. After the login made since
  // then, the same tap leads on to the server choice.
  enter("sprAccountInput", "");
  tap("mitLogin");
  EXPECT_TRUE(find<SelectedServerLayer>());
}

TEST_F(Account, ARecoveredPasswordIsMailedAndLogsIn) {
  server->createPlayer(kName, kPassword, sandbox::Stage::Graduate);
  // The address is written straight into the database, so that the recovery has somewhere to send
  // its letter. The account name alone is entered in the form.
  server->editWorld([](sandbox::World& world) {
    world.database.run("UPDATE accounts SET email = ? WHERE id = ?",
                       {std::string("ruler@example.org"), sandbox::accountNamed(world, kName)});
  });
  launchToTitle();
  tap("mitLogin");
  tap("mitPassword");
  enter("sprEmailInput", kName);
  tap("mitSendPassword");
  EXPECT_TRUE(showsText("PasswordRecoveryLayer", "SendSucceed"));

  const auto outbox = home.path() / "sandbox" / "outbox";
  // Stops here when no letter was written, because opening an iterator on a missing directory
  // throws.
  ASSERT_TRUE(std::filesystem::exists(outbox));
  std::ifstream file(std::filesystem::directory_iterator(outbox)->path());
  const std::string letter((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  EXPECT_THAT(letter, testing::HasSubstr("To: ruler@example.org"));
  // The letter's last blank stands right before the password, which is 12 characters long. A
  // change to the letter's wording after the password would break this.
  const std::string recovered = letter.substr(letter.rfind(' ') + 1, 12);
  tap("mitBack");
  tap("mitLogin");
  submitLogin(kName, recovered);
  waitFor<SelectedServerLayer>();
}

TEST_F(Account, TheDemoAccountPassesTheLoginForm) {
  launchToTitle();
  tap("mitLogin");
  // The reset returns the new password, which is then typed like any other.
  submitLogin(sandbox::Sandbox::kDemoAccount, server->resetDemoPassword());
  waitFor<SelectedServerLayer>();
}

// The forms and the server choice keep no back key of their own: over each, the title asks whether to leave.
TEST_F(Account, TheBackKeyAsksToLeaveOverEveryOpenForm) {
  server->createPlayer(kName, kPassword, sandbox::Stage::Graduate);
  launchToTitle();
  for (const char* opener : {"mitOneButtonRegisterSelected", "mitRegister", "mitLogin"}) {
    tap(opener);
    // The predicate tells that the form is still there, so a back key that closed it would fail
    // the test.
    expectBackAsksToLeave(opener, [this] { return find<AccountForm>() != nullptr; });
    tap("mitBack");
  }
  tap("mitLogin");
  submitLogin(kName, kPassword);
  waitFor<SelectedServerLayer>();
  expectBackAsksToLeave("the server choice", [this] { return find<SelectedServerLayer>() != nullptr; });
}

TEST_F(Account, OnlyTheRightTapsOpenTheOperatorsForm) {
  launchToTitle();
  const engine::Point kZones[] = {{50, 430}, {400, 430}, {400, 50}};
  // One attempt: mute with mitSkip, tap the zones in the order given, then unmute. Zones are
  // numbered from 1, hence the subtraction. The drag from the first zone to the second comes
  // before the taps and must not count as one of them.
  const auto knock = [&](std::initializer_list<int> zones) {
    tap("mitSkip");
    EXPECT_TRUE(isSelected("mitSkip"));
    EXPECT_EQ(UserPreferences::getInt32("BGM", 1), 0);
    drag(kZones[0], kZones[1]);
    for (const int zone : zones) tapAt(kZones[zone - 1]);
    tap("mitSkip");
    EXPECT_TRUE(kvo::AudioManager::sharedAudioManager()->isOpenedSE());
  };
  // Five taps are one too few, and the next attempt ends in the wrong zone. That the third still
  // succeeds shows that a failed attempt leaves nothing behind.
  knock({1, 2, 3, 3, 2});
  knock({1, 2, 3, 3, 2, 2});
  EXPECT_FALSE(find<LoginLayer>());
  knock({1, 2, 3, 3, 2, 1});
  submitLogin("op", "x");
  EXPECT_EQ(sent("gm_login"), 1u);
  EXPECT_TRUE(showsServiceTip(kLoginTips, 3));
}

TEST_F(Account, AStaleTokenIsRenewedOnceAndOnlyForAPasswordLogin) {
  logInAsVeteran();
  // Two refusals: the first makes the game log in again, which brings the count from 1 to 2, and
  // the second must show the error instead of starting a further renewal.
  server->inject("login_t", Fault::refuse(1), 2);
  tap("misOKMenuItem");
  EXPECT_EQ(sent("login"), 2u);
  EXPECT_TRUE(showsErrorTip(1));

  tap("misBackMenuItem");
  tap("mitLogin");
  tapPlatform("mitRenren");
  EXPECT_EQ(lastLoginType(), LoginType::Platform);
  // One refusal is enough here, since a platform login has no password to renew the token with.
  // The error shows at once and neither login count rises.
  server->inject("login_t", Fault::refuse(1));
  tap("misOKMenuItem");
  EXPECT_TRUE(showsErrorTip(1));
  EXPECT_EQ(sent("login"), 2u);
  EXPECT_EQ(sent("sns_login"), 1u);
}

TEST_F(Account, APlatformLoginRenewsItsTokenThereToBindAndAFailedProfileIsReported) {
  // Renren is bound first, so that the platform login further down reaches the same player, who
  // already has a city.
  openSettings();
  tapPlatform("misRENRENMenuItem");
  tap("misAccountMenuItem");
  waitForTitleButtons();
  tap("mitLogin");
  tapPlatform("mitRenren");
  tap("misOKMenuItem");
  waitForCity();
  closeCityGreetings();
  // The same way into the settings as openSettings(), repeated because that helper would log in
  // with the password.
  openFunction("mitSetting");
  waitFor<SettingLayer>();
  runFor(0.6f);

  // The platform accepts the player but the profile cannot be read. Nothing may be bound, and the
  // busy state has to end.
  server->inject("outside_profile", Fault::refuse(10));
  tapPlatform("misSINAMenuItem");
  EXPECT_TRUE(showsText("LoginLayer", "MultipLoginFailed"));
  EXPECT_FALSE(isBusy());

  const std::size_t logins = sent("login");
  const std::size_t platformLogins = sent("sns_login");
  tapPlatform("misSINAMenuItem");
  EXPECT_TRUE(isSelected("misSINAMenuItem"));
  tapPlatform("misSINAMenuItem");
  EXPECT_FALSE(isSelected("misSINAMenuItem"));
  EXPECT_EQ(sent("sns_unbind"), 1u);
  // One platform login to bind and one to unbind. The password login count stays as it was,
  // because this player came in through a platform.
  EXPECT_EQ(sent("sns_login"), platformLogins + 2);
  EXPECT_EQ(sent("login"), logins);
}

TEST_F(Account, AChannelLoginOpensEvenAnEmptyServerList) {
  launchToTitle();
  // The answer serves two requests, the channel login and the server list. It has a token but no
  // servers, so the list comes out empty without being an error.
  server->inject("*", Fault::answer(R"({"err":0,"token":"t"})"), 2);
  beforeGameModel().setUcSid("sid");
  beforeGameModel().setIsNeedUCLogin(true);
  waitFor<SelectedServerLayer>();
  EXPECT_EQ(lastLoginType(), LoginType::Channel);
  EXPECT_EQ(beforeGameModel().getTokenStr(), "t");
  tap("misOKMenuItem");
  // With no server to choose, the tap must send nothing.
  EXPECT_EQ(sent("login_t"), 0u);

  show(SettingLayer::create(nullptr));
  runFor(0.6f);
  tapPlatform("misSINAMenuItem");
  // After a channel login the settings refuse to bind a platform, and they do so without staying
  // busy.
  EXPECT_TRUE(showsText("SettingLayer", "CannotBind"));
  EXPECT_FALSE(isBusy());
}

TEST_F(Account, EveryChannelLogsInWithItsOwnCredentials) {
  const struct {
    const char* platform;
    // Sets what the channel's own login would have left in the model, with the flags last. No
    // button is tapped: the title finds the flags and logs in by itself.
    std::function<void(BeforeGameModel3Object&)> arrive;
    const char* field;
    const char* value;
  } channels[] = {
      {"uc", [](auto& model) { model.setUcSid("s1"), model.setIsNeedUCLogin(true); }, "sid", "s1"},
      {"xiaomi",
       [](auto& model) { model.setXiaomiId("x1"), model.setXiaomiSession("xs"), model.setIsNeedXiaomiLogin(true); },
       "session", "xs"},
      {"91", [](auto& model) { model.setNd91Id("n1"), model.setNd91Session("ns"), model.setIsNeedNd91Login(true); },
       "uid", "n1"},
      {"360", [](auto& model) { model.setQihooAccessTokenCode("q1"), model.setIsNeedQihoo360(true); }, "code", "q1"},
      {"mobage",
       [](auto& model) {
         model.setMobageOauthToken("m1"), model.setMobageVerifier("mv");
         model.setIsGetMobageOauthTokenOK(true), model.setIsLoginMobageSuccess(true);
       },
       "verifier", "mv"},
  };
  launchToTitle();
  for (const auto& channel : channels) {
    // The five channels share one request name, so each round counts from where the last one
    // ended.
    const std::size_t before = sent("third_party_login");
    channel.arrive(beforeGameModel());
    waitFor<SelectedServerLayer>();
    EXPECT_EQ(sent("third_party_login"), before + 1) << channel.platform;
    EXPECT_EQ(lastField("third_party_login", "platform"), channel.platform);
    EXPECT_EQ(lastField("third_party_login", channel.field), channel.value) << channel.platform;
    EXPECT_EQ(lastLoginType(), LoginType::Channel) << channel.platform;
    EXPECT_FALSE(beforeGameModel().getTokenStr().empty()) << channel.platform;
    // The next channel's flags are looked for on the title, so each round has to end there.
    tap("misBackMenuItem");
    waitFor<TitleLayer>();
  }
}

TEST_F(Account, TheServerGridRemembersTheLastVisitWithOneBorder) {
  std::string servers;
  for (const char* name :
       {"Ashford", "Brookmere", "Twin", "Dunmoor", "Eastwatch", "Fairholt", "Glenrock", "Highgate", "Twin"}) {
    // The braces so far give the index, 0 to 8, which becomes the last digit of the id: 4294967300
    // to 4294967308. All of these are beyond 32 bits.
    const std::string number = std::to_string(std::ranges::count(servers, '{'));
    servers += std::string(servers.empty() ? "" : ",") + R"({"server_id":429496730)" + number + R"(,"server_name":")" +
               name + R"(","url":"127.0.0.1","port":1,"mark":)" + number + "}";
  }
  server->inject("tolvar/servers", Fault::answer(R"({"err":0,"server":[{"zone":"North","s":[)" + servers +
                                                 R"(]},{"zone":"South","s":[]}]})"));
  // Two servers bear this name, at indexes 2 and 8. The later one must win, and the stored zone of
  // -1 must be taken as the first zone.
  UserPreferences::putString("LastLoginName", "Twin");
  UserPreferences::putInt32("zone_index", -1);
  logInAsVeteran();
  const auto borders = [&] {
    return std::ranges::count_if(visibleNodes(), [](auto* node) { return dynamic_cast<DynamicRectBorder*>(node); });
  };
  // Every cell owns a border, but just the chosen cell shows it.
  EXPECT_EQ(borders(), 1);
  // Each cell has a border of its own, first of its three children.
  const std::vector<engine::Node*> names = findAll("NameLabel");
  EXPECT_GE(names.size(), 6u);
  for (const engine::Node* name : names) {
    const std::vector<engine::Node*>& children = name->getParent()->getChildren();
    ASSERT_EQ(children.size(), 3u) << name->getParent()->getTag();
    EXPECT_TRUE(dynamic_cast<DynamicRectBorder*>(children[0]) && children[0]->getTag() == 0);
    EXPECT_EQ(children[1], name);
    EXPECT_EQ(children[2]->getName(), "StateLabel");
  }
  // Moving the grid to the remembered row is no report of the list: the arrows stay as laid out, the upper one hidden.
  EXPECT_FALSE(find("sprLeft"));
  EXPECT_TRUE(find("sprRight"));
  snapshot("entry_many_servers");
  tap("misOKMenuItem");
  // 4294967308 - 4294967296 = 12. The first "Twin", 4294967302, would have left 6 here, so this
  // also tells which of the two was chosen.
  EXPECT_EQ(UserPreferences::getInt32("server_id"), 12) << "the low half of 4294967308";
  EXPECT_EQ(UserPreferences::getInt32("zone_index"), 0);

  tapText("Glenrock");
  EXPECT_EQ(textOf("CurrentLoginNameLabel"), "Glenrock");
  EXPECT_EQ(borders(), 1);
  // The zone has no servers, so the name of the last choice must not linger.
  tapText("[South]");
  EXPECT_EQ(textOf("CurrentLoginNameLabel"), "");
}

TEST_F(Account, TheSettingsChangeThePasswordAndTheAccount) {
  openSettings();
  // Just the music is turned off behind the menu's back. The tap must then end with the item
  // unselected and the effects off as well.
  kvo::AudioManager::sharedAudioManager()->setIsOpenedBGM(false);
  tap("misMusicMenuItem");
  EXPECT_FALSE(isSelected("misMusicMenuItem"));
  EXPECT_EQ(UserPreferences::getInt32("SE", 1), 0);

  tap("misResetPasswordMenuItem");
  enter("sprOldPasswordBackground", kPassword);
  enter("sprNewPasswordBackground", "another.1");
  snapshot("entry_change_password");
  expectNoExtras("the password change");
  // The confirmation is still empty, so the two entries differ and the form refuses.
  tap("mitRegister");
  EXPECT_TRUE(showsText("ResetPasswordLayer", "PasswordAndConfimPassNotEquals"));
  enter("sprNewPassWordConfirmBackground", "another.1");
  tap("mitRegister");
  EXPECT_TRUE(showsText("ResetPasswordLayer", "ResetPasswordSuccess"));
  // The form closes by itself shortly after the success.
  runFor(0.3f);
  EXPECT_FALSE(find<ResetPasswordLayer>());

  // Over the password form and the settings, the back key is the city's: it asks whether to leave the game.
  tap("misResetPasswordMenuItem");
  expectBackAsksToLeave("the password form", [this] { return find<ResetPasswordLayer>() && find<SettingLayer>(); });
  tap("mitBack");
  runFor(0.6f);

  tap("misAccountMenuItem");
  waitForTitleButtons();
  // The sound turned off in the settings shows on the title too, as a selected mitSkip.
  EXPECT_TRUE(isSelected("mitSkip"));
  tap("mitLogin");
  submitLogin(kName, kPassword);
  // The old password has to fail before the new one is tried, or the change would not be proved.
  EXPECT_TRUE(showsServiceTip(kLoginTips, 3));
  submitLogin(kName, "another.1");
  tap("misOKMenuItem");
  waitForCity();
}

TEST_F(Account, APlatformLooksBoundExactlyWhileItIsAndALostSessionLeavesForTheTitle) {
  openSettings();
  const std::size_t logins = sent("login");
  tapPlatform("misRENRENMenuItem");
  EXPECT_TRUE(isSelected("misRENRENMenuItem"));
  // The label shows the very name that was sent with the bind.
  EXPECT_EQ(textOf("RENRENLabel"), lastField("sns_bind", "name"));
  snapshot("entry_settings");
  expectNoExtras("the settings");
  // Made anew and never drawn, so that its children are still in the order they were added. The
  // last name in the list stands for the menu that holds it.
  const engine::Retained<SettingLayer> fresh = SettingLayer::create(settingModel().getMapDomainList());
  expectAddedInOrder(
      *fresh, {"scale9SpriteBg", "scale9SpriteCenter", "scale9SpriteInside", "peopleSprite",     "TipLabel",
               "titleSprite",    "SINASprite",         "SINABgSprite",       "ME2DAYSprite",     "ME2DAYBgSprite",
               "RENRENSprite",   "RENRENBgSprite",     "FACEBOOKSprite",     "FACEBOOKBgSprite", "GRAYSprite",
               "GRAYBgSprite",   "KAIXINSprite",       "KAIXINBgSprite",     "MusicLabel",       "ResetPasswordLabel",
               "CloseGameLabel", "AccountLabel",       "SINALabel",          "ME2DAYLabel",      "RENRENLabel",
               "FACEBOOKLabel",  "GRAYLabel",          "KAIXINLabel",        "misMusicMenuItem"});
  expectAddedInOrder(*fresh->getChildByTag(31),
                     {"misMusicMenuItem", "misAccountMenuItem", "misResetPasswordMenuItem", "misSINAMenuItem",
                      "misME2DAYMenuItem", "misRENRENMenuItem", "misFACEBOOKMenuItem", "misGREEMenuItem",
                      "misKAIXINMenuItem", "miscloseMenuItem", "misCloseGameMenuItem"});
  // A service is known by its sign alone; its row's one label says whether it is linked, or as whom.
  for (const char* stem : {"SINA", "ME2DAY", "RENREN", "FACEBOOK", "GRAY", "KAIXIN"}) {
    EXPECT_TRUE(find(std::string(stem) + "Label")) << stem;
    EXPECT_FALSE(find(std::string(stem) + "NameLabel")) << stem;
  }

  // A refused unbind must leave the platform looking bound, since it still is. The second tap,
  // with no fault waiting, unbinds it.
  server->inject("sns_unbind", Fault::refuse(10));
  tapPlatform("misRENRENMenuItem");
  EXPECT_TRUE(showsServiceTip(kLoginTips, 10));
  EXPECT_TRUE(isSelected("misRENRENMenuItem"));
  tapPlatform("misRENRENMenuItem");
  EXPECT_FALSE(isSelected("misRENRENMenuItem"));
  EXPECT_TRUE(settingModel().getMapDomainList()->empty());
  // The bind, the refused unbind and the one that worked each took a fresh password login.
  EXPECT_EQ(sent("login"), logins + 3);

  // The bind and the unbind go to the game server, whose lost session ends the game there as everywhere else.
  tapPlatform("misRENRENMenuItem");
  server->inject("sns_unbind", Fault::refuse(result::kSessionLost));
  tapPlatform("misRENRENMenuItem");
  waitFor<TitleLayer>();
}

TEST_F(Account, TheBareBindingPanelCommitsABindWithoutItsChildren) {
  signIn();
  // The panel is created without any of its buttons, so an item made here carries the tag that the
  // callback reads; 1 ends up as "weibo".
  auto* panel = show(MultiPlatformInvite::create());
  auto* item = engine::MenuItem::create();
  item->setTag(1);
  server->inject("sns_bind", Fault::answer(R"({"err":0})"));
  panel->menuPlatformMenuItemCallback(item);
  // The bind is committed only after the host's tasks and the answer have come through, so both
  // waits come before the check.
  withoutGate(JavaVm::awaitHostTasks);
  settle();
  EXPECT_TRUE(settingModel().isBound("weibo"));
}

}  // namespace
}  // namespace tolvar::test
