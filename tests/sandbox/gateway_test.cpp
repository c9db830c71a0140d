// The game's own request layer against the sandbox.
#include <gmock/gmock.h>

#include "data/hero_state.h"
#include "data/player_state.h"
#include "data/uuid_mapping_table.h"
#include "engine/base/array.h"
#include "engine/base/boxed.h"
#include "engine/base/dictionary.h"
#include "net/game_state.h"
#include "net/gateway_hooks.h"
#include "net/request_workers.h"
#include "net/schedule.h"
#include "platform/user_preferences.h"
#include "sandbox/rules/heroes.h"
#include "tests/sandbox/fixture.h"
#include "tests/support/java_vm.h"

namespace sandbox::test {
namespace {

using kvo::UserPreferences;
using tolvar::GameState;

// Runs the game's shared client state against the sandbox that SandboxTest builds. Requests finish
// on workers, so a test starts some with note() as their callback and then reads the codes through
// results().
class Gateway : public SandboxTest {
 protected:
  // The base class has already started the sandbox, so its ports are known here. The shared state
  // is asked for last, once the settings and device facts are in place.
  Gateway() {
    tolvar::test::JavaVm::start(
        home.path(),
        {{"account_port", text(ports.account)}, {"server_list_port", text(ports.list)}, {"signing_key", kKey}});
    tolvar::GatewayHooks::shared() = {[] {
                                        return tolvar::DeviceFacts{"channel", "package", "address", "100"};
                                      },
                                      nullptr};
    game = GameState::shareState();
  }
  // Runs before the members of SandboxTest are destroyed, so the shared state goes while the
  // sandbox and its directory still exist, and the next test does not inherit this login.
  ~Gateway() override {
    GameState::purgeSharedState();
    engine::drainPool();
  }

  /// A callback for any request.
  auto note() {
    return [this](int code, const auto&...) { codes_.push_back(code); };
  }
  /// Waits for all requests and returns the codes noted since the last call.
  std::vector<int> results() {
    tolvar::RequestWorkers::shared().waitUntilIdle();
    return std::exchange(codes_, {});
  }

  // The first two requests have callbacks of their own, so the first results() serves just as a
  // wait: `token` must be filled in before the session login reads it. That login then gives the
  // one noted code.
  void logIn() {
    std::string token;
    game->doLogin("ann", kPassword, nullptr, [&](int, const std::string& issued) { token = issued; });
    game->doGetServersList(nullptr, [](int code, engine::Array* zones, const std::string&) {
      ASSERT_EQ(code, 0);
      auto* entry = zones->at<engine::Dictionary>(0)->get<engine::Array>("s")->at<engine::Dictionary>(0);
      UserPreferences::putString("url", entry->get<engine::Text>("url")->getValue());
      UserPreferences::putInt32("port", entry->get<engine::Integer>("port")->getValue());
    });
    results();
    game->doLogin_t(token, nullptr, note());
    ASSERT_EQ(results(), std::vector{2});
    id = server->findPlayer("ann");
  }

  // Starts seven requests with one code each. The tests compare them with seven equal codes, so
  // the order in which they finish does not matter.
  void load() {
    game->doLoadInfoPlayerBuilding(nullptr, note());
    game->doLoadInfoPlayer(nullptr, note());
    game->doLoadInfoPlayerSoldierList(nullptr, note());
    game->doClockCheck(nullptr, note());
    game->doGetAchievementCompleteList(game->getPlayerId(), nullptr, note());
    game->doGetAchievementCountList(game->getPlayerId(), nullptr, note());
    game->doLoadInfoPlayerHeroList(nullptr, note());
  }

  static int clientId(Uuid uuid) { return tolvar::UuidMappingTable::sharedMappingTable()->toUuid32(uuid); }

  GameState* game = nullptr;

 private:
  std::vector<int> codes_;
};

TEST_F(Gateway, GoesFromANewAccountToItsCityUntilItLogsInElsewhere) {
  game->doRegistration("ann", "", kPassword, false, nullptr, note());
  ASSERT_EQ(results(), std::vector{0});
  logIn();
  EXPECT_EQ(UserPreferences::getString("LoginType"), "NormalLogin");
  // The plain password is the default here, so a missing entry fails as well as one stored in
  // plain text.
  EXPECT_THAT(UserPreferences::getString("password", kPassword), testing::Not(testing::HasSubstr(kPassword)));
  // Getting the defaults back shows that neither entry outlives the login.
  EXPECT_EQ(UserPreferences::getString("url", "gone"), "gone");
  EXPECT_EQ(UserPreferences::getInt32("port", -1), -1);
  EXPECT_EQ(UserPreferences::getInt32("hash", 0), me().session);
  EXPECT_EQ(UserPreferences::getInt64("uuid"), id);

  EXPECT_EQ(game->getPlayerState(), nullptr);
  load();
  ASSERT_EQ(results(), std::vector(7, 2));
  const int coin = me().coin;
  EXPECT_EQ(game->getPlayerState()->getCoin(), coin);
  EXPECT_EQ(tolvar::Schedule::shareSchedule()->getServerTime(), kStart);
  EXPECT_EQ(game->getMapPlayerBuildingList()->count(), 2);

  enter(tokenFor("ann", kPassword));
  ok("building_constract", {{"typeid", "2"}, {"position", "703"}});
  load();
  // The session opened by enter() shuts out the game's older one. All seven requests end with 252
  // and the client keeps what it had: two buildings, though the sandbox has accepted another.
  EXPECT_EQ(results(), std::vector(7, 252));
  EXPECT_EQ(game->getPlayerState()->getCoin(), coin);
  EXPECT_EQ(game->getMapPlayerBuildingList()->count(), 2);
}

TEST_F(Gateway, WhatTheGameWorksOutByItselfMatchesTheSandbox) {
  server->createPlayer("ann", kPassword, Stage::Veteran);
  logIn();
  load();
  // Takes away the seven codes of the load, so that the later check sees just its own three, and
  // waits until the heroes have arrived.
  results();
  const int heroId = clientId(me().heroes[0].id);
  game->doBuildingConstract(kFarm, 1714, nullptr, note());
  game->doAddSpirit(heroId, tolvar::SpiritType::Vit, nullptr, note());
  game->doAddSpirit(heroId, tolvar::SpiritType::Lead, nullptr, note());
  ASSERT_EQ(results(), std::vector(3, 2));

  EXPECT_EQ(game->getPlayerState()->getCoin(), me().coin);
  EXPECT_EQ(game->getPlayerState()->getSpirit(), me().spirit);
  const auto* hero = game->getMapPlayerHeroList()->get<tolvar::HeroState>(heroId);
  server->editWorld([&](World& world) {
    const HeroStats stats(world.tables, world.player(id).heroes[0]);
    EXPECT_EQ(hero->getHpMax(), stats.hpMax);
    EXPECT_EQ(hero->getSoldierCountMax(), stats.capacity);
  });
}

}  // namespace
}  // namespace sandbox::test
