/*
 * Drives the hero picker in its viewing, fighting and dismissing modes, and from the two screens
 * that open it, the army flag and the tower fight. The fixture builds each picker from the hero
 * map in the shared game state, so a test signs in before it calls open. Choices are then followed
 * to where they end up: a view state, a request to the sandbox server, or a label on the screen
 * beneath.
 */
#include "data/building_state.h"
#include "data/language_mgr.h"
#include "data/uuid_mapping_table.h"
#include "screens/common/heroes/skill_names.h"
#include "screens/common/mailboxes/view_states.h"
#include "screens/heroes/common_select_hero_layer.h"
#include "tests/heroes/hero_journey.h"

namespace tolvar::test {
namespace {

class Picker : public Journey {
 protected:
  static engine::Dictionary* heroes() { return GameState::shareState()->getMapPlayerHeroList(); }
  void open(HeroPickerMode mode) {
    show(routes().heroPicker(heroes(), mode, {}, 0));
    runFrames();
  }
  // Counts the cards on show, which can be fewer than the heroes the player has.
  std::size_t cards() const { return findAll("heroCard").size(); }
};

TEST_F(Picker, ShowsEveryHeroToAVisitorButOnlyFreeOnesForAFight) {
  signIn();
  open(kViewOnly);
  EXPECT_EQ(cards(), player().heroes.size());
  EXPECT_FALSE(find("pCancelMenuItem"));
  runFor(0.5f);
  snapshot("hero_picker");

  open(kPickForFight);
  EXPECT_EQ(cards(), player().heroes.size() - 1);
  const auto* hero = heroes()->at<HeroState>(2);
  // All cards share one name, so the hero's uuid tells which one to tap.
  tap("heroCard", hero->getUuid());
  EXPECT_EQ(textOf("pTtfHeroName"), hero->getName());
  tap("pFunctionMenuItem");
  // The picker hands its choice over through this shared view state, which still holds it after
  // the picker has closed.
  EXPECT_EQ(SelectHeroLayerViewState::shareViewState()->getHeroUuid(), hero->getUuid());
  EXPECT_EQ(SelectHeroLayerViewState::shareViewState()->getUpdateState(), SelectHeroLayerViewState::kHeroPicked);
  EXPECT_FALSE(find<CommonSelectHeroLayer>());
}

// Every picker writes a hero's skills so: each name followed by a blank, empty slots left out.
TEST_F(Picker, SkillNamesEachEndWithABlank) {
  constexpr int kArrowRain = 511408;
  constexpr int kFirebolt = 511301;
  const struct {
    std::vector<int> skillIds;
    const char* names;
  } examples[] = {
      {{}, ""},
      {{0, kArrowRain, 0}, "Arrow Rain "},
      {{kFirebolt, 0, kArrowRain}, "Firebolt Arrow Rain "},
  };
  for (const auto& example : examples) {
    // A fresh hero for each row keeps one row's skills out of the next.
    HeroState hero;
    hero.setVecSkillId(example.skillIds);
    EXPECT_EQ(skillNames(hero), example.names) << example.skillIds.size() << " slots";
  }

  signIn();
  open(kViewOnly);
  const auto* hero = heroes()->at<HeroState>(2);
  tap("heroCard", hero->getUuid());
  EXPECT_EQ(textOf("pTtfSkill"), skillNames(*hero));
}

TEST_F(Picker, DismissesUntilTheRowIsEmpty) {
  signIn(sandbox::Stage::Graduate);
  open(kPickToDismiss);
  // The refusal is spent on the first dismissal, so the second one below goes through.
  server->inject("del_general", sandbox::Fault::refuse(31));
  tap("pFunctionMenuItem");
  snapshot("hero_picker_dismissal");
  // The picker has chosen a hero by itself; its name label is the way back to the hero's state,
  // whose level the question needs.
  const HeroState* chosen = nullptr;
  for (const auto* hero : heroes()->all<HeroState>()) {
    if (hero->getName() == textOf("pTtfHeroName")) chosen = hero;
  }
  ASSERT_TRUE(chosen);
  const auto text = [](const char* key) { return languageText("tavernBuilding", key); };
  // The hero's name and the opening bracket stand together, as the question is written.
  EXPECT_TRUE(shows(text("tip1") + chosen->getName() + "(" + std::to_string(chosen->getLv()) + text("tip2") + ")" +
                    text("tip4")));
  EXPECT_FALSE(showsText("tavernBuilding", "tip3"));
  tapText("Confirm");
  EXPECT_TRUE(showsErrorTip(31));
  EXPECT_EQ(cards(), 1u);

  tap("pFunctionMenuItem");
  tapText("Confirm");
  // One hero stays with the player though the row is empty: the picker does not offer that one for
  // dismissal.
  EXPECT_EQ(player().heroes.size(), 1u);
  EXPECT_EQ(TavernDialogViewState::shareViewState()->getUpdateState(), TavernDialogViewState::kHeroesChanged);
  EXPECT_EQ(cards(), 0u);
  EXPECT_EQ(textOf("pTtfSkill"), "");
  // With nobody chosen, only the caption is left, without a number after it.
  EXPECT_EQ(textOf("pTtfHp"), languageText("commonSelectHeroLayer", "HP"));
  // With the row empty, the same button gives a tip.
  tap("pFunctionMenuItem");
  EXPECT_TRUE(showsText("commonSelectHeroLayer", "tip2"));
}

TEST_F(Picker, SendsAHeroToAnotherLordsArmyFlag) {
  signIn();
  const sandbox::Uuid host = server->createPlayer("Berrin", kPassword, sandbox::Stage::Veteran);
  sandbox::Uuid flagId = 0;
  server->editPlayer(host, [&](sandbox::Player& owner) {
    // The found building is used directly, so the host's stage must come with an army flag.
    auto& flag = *std::ranges::find(owner.buildings, building_id::kArmyFlag, &sandbox::Building::type);
    flag.flagState = sandbox::kFlagGathering;
    flagId = flag.id;
  });
  // The server's ids have 64 bits and the screens' have 32; the table translates between them.
  UuidMappingTable& ids = *UuidMappingTable::sharedMappingTable();
  // Retained keeps the loaded building alive after the callback that delivers it has returned.
  engine::Retained<BuildingState> flag;
  GameState::shareState()->doLoadInfoBuilding(ids.toUuid32(flagId), nullptr, [&](int, auto* loaded) { flag = loaded; });
  settle();
  show(routes().armyFlag(ids.toUuid32(host), flag));

  tap("buttonTip3");
  // No card is tapped first: the hero that the picker has preselected is sent.
  tap("pFunctionMenuItem");
  EXPECT_FALSE(find<CommonSelectHeroLayer>());
  // The field carries the id of the player who joins, not that of the flag's host.
  EXPECT_EQ(lastField("join_armyflag", "other_id"), std::to_string(playerId));
  EXPECT_TRUE(shows(kName));
}

TEST_F(Picker, TheFaceOffOpensItAndTheHeroScreen) {
  signIn();
  show(engine::Layer::create())->addChild(routes().nextTowerFight(heroes(), 1, false));
  const auto* hero = heroes()->at<HeroState>(1);
  // The name and uuid are copied now, so the later checks do not lean on the hero object outliving
  // the screens in between.
  const std::string name = hero->getName();
  const int uuid = hero->getUuid();
  tap("pSelectHeroMenuItem");
  tap("heroCard", uuid);
  tap("pFunctionMenuItem");
  EXPECT_EQ(textOf("pTtfMyHeroName"), name);

  tap("menuItemEdit");
  tap("misNextOneMenuItem");
  EXPECT_EQ(textOf("NameLabel"), name);
  tap("misCloseMenuItem");
  EXPECT_FALSE(find<HeroLayer>() || isBusy());
  EXPECT_EQ(textOf("pTtfMyHeroName"), name);
}

}  // namespace
}  // namespace tolvar::test
