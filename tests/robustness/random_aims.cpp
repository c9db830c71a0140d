#include <algorithm>

#include "data/ids.h"
#include "data/player_state.h"
#include "data/rules/hero_rules.h"
#include "net/game_state.h"
#include "platform/user_preferences.h"
#include "sandbox/rules/heroes.h"
#include "sandbox/rules/mail.h"
#include "sandbox/rules/states.h"
#include "sandbox/state/world.h"
#include "screens/campaign/arena/ranking_battle_layer.h"
#include "screens/campaign/conquest/ask_tripod_container_layer.h"
#include "screens/campaign/conquest/ask_tripod_map_layer.h"
#include "screens/campaign/conquest/ask_tripod_pre_fighting_layer.h"
#include "screens/campaign/conquest/conquest_map_rules.h"
#include "screens/campaign/face_off/select_hero_layer.h"
#include "screens/campaign/tower/sky_level_layer.h"
#include "screens/common/models/function_tips.h"
#include "screens/entry/password_forms.h"
#include "screens/entry/setting_layer.h"
#include "screens/entry/title_layer.h"
#include "screens/heroes/bag/bag_layer.h"
#include "screens/heroes/equipment/equip_layer.h"
#include "screens/heroes/equipment/equipment_strengthen_layer.h"
#include "screens/social/mail/email_layer.h"
#include "screens/social/mail/send_email_dialog.h"
#include "tests/robustness/random_player.h"
#include "tests/support/city_steps.h"
#include "ui/dialogs/confirm_dialog.h"
#include "ui/widgets/scroll_menu.h"

namespace tolvar::test {
namespace {

constexpr int kConquestLevel = 40;
constexpr int kHelmChest = 412006;
// A helm that may be sold or taken apart, and a treasure that may be thrown away.
constexpr int kVisorHelm = 422003;
constexpr int kThrowableTreasure = 430001;
constexpr int kAimedPieceId = 990002;
constexpr int kFirstBagCellTag = 100;
constexpr int kCellsTried = 12;
constexpr int kAimedTreasureId = 990003;
constexpr int kDailyArenaFights = 10;
constexpr int kAwardedPlace = 3;
constexpr sandbox::Seconds kWeekSeconds = sandbox::Seconds{7} * 24 * 60 * 60;
constexpr int kAimedStackId = 990001;
constexpr int kAimedStateId = 1;
// The map opens a state to no fewer free heroes.
constexpr int kFewestFreeHeroes = 2;
constexpr int kGateArmy = 800001;
// Another than the one fought for, so that both aims stay open.
constexpr int kHeldStateId = 2;
constexpr const char* kNewsKey = "announcementUrl";
constexpr const char* kNewsAddress = "http://127.0.0.1/news";
constexpr float kUnfoldSeconds = 0.5f;
// Enough for the wall's repair and a few strengthening steps.
constexpr int kAimedCoin = 100000;
// Enough for a few arena fights bought on one day.
constexpr int kAimedCash = 1000;
constexpr int kWallDamage = 900;
constexpr int kAimedHelmId = 990004;
// Where the reply form's title and text fields lie.
constexpr engine::Point kLetterTitle{440, 312};
constexpr engine::Point kLetterText{400, 220};
// A tower run wants three places in the bag; one is too few.
constexpr int kTooFewBagPlaces = 1;
// The one button of a notice, and how many notices may come one after another.
constexpr const char* kNoticeButton = "pCancelMenuItem2";
constexpr int kMostNotices = 3;

// The arena opens at a level, which a newcomer has yet to reach.
void enterArena(sandbox::Player& player) {
  player.level = std::max(player.level, FunctionTips::GetFunctionOpenLevel(kFunctionArena));
}

// The first state that the player does not hold and may fight for now: the aimed one when there is none.
int scoutableState(sandbox::World& world, sandbox::Player& player) {
  for (int state = 1; state <= sandbox::kStateCount; ++state) {
    if (!sandbox::holdingOf(player, state) && !sandbox::isClosed(world, state) &&
        sandbox::stateGradeLimit(state) == 0 && sandbox::stateHoldingsNeeded(state) == 0)
      return state;
  }
  return kAimedStateId;
}

}  // namespace

// A newcomer may not have the screen yet, and the aim then ends where it stands.
template <typename T>
bool RandomPlayer::shown() {
  journey_.settle();
  readNotices();
  return journey_.find<T>();
}

// The city tells of what happened at its gate over whatever window is open, and that notice would take the aim's
// next tap.
void RandomPlayer::readNotices() {
  for (int notice = 0; notice < kMostNotices && journey_.find<ConfirmDialog>() && journey_.find(kNoticeButton);
       ++notice)
    journey_.tap(kNoticeButton);
}

// Openings that a blind player seldom finds: each sets the record up as a player in that spot would have it, enters
// the city afresh and taps through to a screen, where random play goes on.
void RandomPlayer::pursueAim() {
  journey_.server->clearFaults();
  // The aims pursued least are chosen among, so that a run meets each of them.
  const int least = *std::ranges::min_element(aimsPursued_);
  std::vector<double> weights;
  for (const int pursued : aimsPursued_) weights.push_back(pursued == least ? 1.0 : 0.0);
  const int aim = std::discrete_distribution<>(weights.begin(), weights.end())(random_);
  ++aimsPursued_[aim];
  record_ += "aim " + std::to_string(aim) + "\n";
  switch (aim) {
    case 0:
      // The tower's chances are used up, so a start offers to buy one.
      journey_.editPlayer([](sandbox::Player& player) { player.daily.towerAttempts = 0; });
      if (openTower()) journey_.tap("itmStartLevel");
      break;
    case 1:
      // The bag has too little room for a tower run's loot.
      journey_.editPlayer([](sandbox::Player& player) { player.daily.towerAttempts = 1; });
      if (!openTower()) break;
      journey_.tap("itmStartLevel");
      if (!shown<SelectHeroLayer>()) break;
      GameState::shareState()->getPlayerState()->setPackageRemainCount(kTooFewBagPlaces);
      journey_.tap("menuItemStartBattle");
      break;
    case 2:
    case 5:
    case 10: {
      // A strong enough player with free heroes goes to fight for a state and picks the hero who leads. A state that
      // the player holds already offers no fight and no scouting, so the scouting aim looks for one that does.
      int state = kAimedStateId;
      journey_.server->editWorld([id = journey_.playerId, aim, &state](sandbox::World& world) {
        sandbox::Player& player = world.player(id);
        player.level = std::max(player.level, kConquestLevel);
        if (aim == 10) {
          state = scoutableState(world, player);
          player.level = std::max(player.level, sandbox::stateLevelLimit(state));
          player.coin = std::max(player.coin, kAimedCoin);
        }
        // Heroes keep the duties that the city, a state or a flag records too; the player has hired more instead, for
        // a newcomer has one hero besides the defender and the map lets nobody into a state with fewer than two free.
        for (const int type : world.tables.recruits()) {
          if (std::ranges::count(player.heroes, rules::kHeroFree, &sandbox::Hero::duty) >= kFewestFreeHeroes) break;
          if (std::ranges::find(player.heroes, type, &sandbox::Hero::type) == player.heroes.end()) {
            sandbox::addHero(world, player, type);
          }
        }
      });
      enterCityAfresh();
      if (!openFunction("mitAskTripodMap")) break;
      if (!shown<AskTripodMapLayer>()) break;
      journey_.runFor(kUnfoldSeconds);
      journey_.tapAt(conquest::siteOf(conquest::cityIndexOfState(state)).icon);
      if (!shown<AskTripodContainerLayer>()) break;
      // Or the state's furnace is looked at.
      if (aim == 5) {
        if (journey_.find("mis_forging_menu_item")) journey_.tap("mis_forging_menu_item");
        break;
      }
      // Or scouted first.
      if (aim == 10) {
        if (journey_.find("mis_detect")) journey_.tap("mis_detect");
        break;
      }
      if (!journey_.find("mis_fight_button")) break;
      journey_.tap("mis_fight_button");
      if (!shown<AskTripodPreFightingLayer>()) break;
      journey_.runFor(kUnfoldSeconds);
      journey_.tap("mis_selected_hero");
      break;
    }
    case 3:
      // A stack of chests is opened from the bag.
      journey_.editPlayer([](sandbox::Player& player) {
        player.stacks.insert(player.stacks.begin(), sandbox::Stack{kAimedStackId, kHelmChest, 3});
      });
      enterCityAfresh();
      if (!openFunction("mitBag")) break;
      if (!shown<BagLayer>()) break;
      if (journey_.find("misuseMenuItem")) journey_.tap("misuseMenuItem");
      break;
    case 6:
      // An update offered news, which greet the player in the city.
      kvo::UserPreferences::putString(kNewsKey, kNewsAddress);
      enterCityAfresh();
      kvo::UserPreferences::putString(kNewsKey, "");
      break;
    case 7:
      // An army waits at the gate, and the bag is full when the player goes out to meet it.
      journey_.editPlayer([](sandbox::Player& player) { player.army = kGateArmy; });
      enterCityAfresh();
      if (!journey_.find("pNpcMenuItemSprite")) break;
      journey_.tap("pNpcMenuItemSprite");
      if (!journey_.find("sprBattleMenuItemSprite")) break;
      journey_.tap("sprBattleMenuItemSprite");
      if (!shown<SelectHeroLayer>()) break;
      GameState::shareState()->getPlayerState()->setPackageRemainCount(0);
      journey_.tap("menuItemStartBattle");
      break;
    case 8:
      // A state won earlier is stocked with soldiers.
      journey_.server->editWorld([id = journey_.playerId](sandbox::World& world) {
        sandbox::Player& player = world.player(id);
        const auto free = std::ranges::find(player.heroes, rules::kHeroFree, &sandbox::Hero::duty);
        if (free == player.heroes.end() || sandbox::holdingOf(player, kHeldStateId)) return;
        player.level = std::max(player.level, kConquestLevel);
        sandbox::handOver(world, player, free->id, kHeldStateId);
      });
      enterCityAfresh();
      if (!openFunction("mitAskTripodMap")) break;
      if (!shown<AskTripodMapLayer>()) break;
      journey_.runFor(kUnfoldSeconds);
      journey_.tapAt(conquest::siteOf(conquest::cityIndexOfState(kHeldStateId)).icon);
      if (shown<AskTripodContainerLayer>() && journey_.find("mis_buy_marksman")) journey_.tap("mis_buy_marksman");
      break;
    case 9:
      // The settings are opened from the city to change the password, and the form is left again.
      enterCityAfresh();
      if (!openFunction("mitSetting")) break;
      if (!shown<SettingLayer>() || !journey_.find("misResetPasswordMenuItem")) break;
      journey_.tap("misResetPasswordMenuItem");
      if (!shown<ResetPasswordLayer>()) break;
      // Seen before it is left in the same action.
      noteScreens();
      if (journey_.find("mitBack")) journey_.tap("mitBack");
      break;
    case 11:
      // The bag holds two helms and a treasure, which come first on its first page: the treasure is thrown away, a
      // helm sold and one taken apart.
      journey_.editPlayer([](sandbox::Player& player) {
        player.pieces.insert(player.pieces.begin(), {sandbox::Piece{kAimedPieceId, kVisorHelm, 0},
                                                     sandbox::Piece{kAimedPieceId + 2, kVisorHelm, 0}});
        player.stacks = {sandbox::Stack{kAimedTreasureId, kThrowableTreasure, 1}};
      });
      enterCityAfresh();
      if (!openFunction("mitBag") || !shown<BagLayer>()) break;
      // The first page sells the first piece chosen on it; the treasure page throws away, the equipment page
      // takes apart. A page that shows no choice yet has its first pieces tried.
      for (const auto& [tab, button] :
           {std::pair{"", "misSellMenuItem"}, std::pair{"misTreasureMenuItem", "misdiscardMenuItem"},
            std::pair{"misEquipmentMenuItem", "misTakeApartMenuItem"}}) {
        if (*tab) {
          if (!journey_.find(tab)) break;
          journey_.tap(tab);
          journey_.runFrames(2);
        }
        for (int index = 0; index < kCellsTried && !journey_.find(button); ++index) {
          for (const char* cell : {"sprItemBg", "sprEquipmentBg", "sprTreasureBg", "sprBg"}) {
            if (engine::Node* found = journey_.find(cell, kFirstBagCellTag + index)) journey_.tap(found);
          }
        }
        if (!journey_.find(button)) continue;
        journey_.tap(button);
        if (journey_.find("misOkMenuItem")) journey_.tap("misOkMenuItem");
        journey_.settle();
      }
      break;
    case 12:
      // The day's arena fights are used up, and one more is bought with the cash that it costs.
      journey_.editPlayer([](sandbox::Player& player) {
        enterArena(player);
        player.cash = std::max(player.cash, kAimedCash);
        player.daily.arenaFights = kDailyArenaFights + player.daily.arenaFightsBought;
      });
      enterCityAfresh();
      if (!openFunction("mitRankingBattle") || !shown<RankingBattleLayer>() || !journey_.find("misIncreaseMenuItem"))
        break;
      journey_.tap("misIncreaseMenuItem");
      if (journey_.find("misOkMenuItem")) journey_.tap("misOkMenuItem");
      break;
    case 13:
      // Last week's place earned an award, which the award tab collects.
      journey_.editPlayer([now = journey_.server->now()](sandbox::Player& player) {
        enterArena(player);
        player.arena.week = now / kWeekSeconds;
        player.arena.lastWeekPlace = kAwardedPlace;
        player.arena.awardTaken = false;
      });
      enterCityAfresh();
      if (!openFunction("mitRankingBattle") || !journey_.find("misRankingBattleAwardMenuItem")) break;
      journey_.tap("misRankingBattleAwardMenuItem");
      if (journey_.find("mis_get_award_menu_item")) journey_.tap("mis_get_award_menu_item");
      break;
    case 14:
      // The wall was hit and the garrison is reinforced.
      journey_.editPlayer([](sandbox::Player& player) {
        player.coin = std::max(player.coin, kAimedCoin);
        player.defenceDamage = kWallDamage;
      });
      enterCityAfresh();
      if (!journey_.find("mitFunction")) break;
      openBuilding(journey_, building_id::kWall);
      if (journey_.findAll("pHeroMenuItem").empty()) break;
      journey_.tap(journey_.findAll("pHeroMenuItem").back());
      if (journey_.find("pFirmMenuItem")) journey_.tap("pFirmMenuItem");
      break;
    case 15:
      // A helm from the bag is put on and strengthened.
      journey_.editPlayer([](sandbox::Player& player) {
        player.coin = std::max(player.coin, kAimedCoin);
        player.pieces.insert(player.pieces.begin(), sandbox::Piece{kAimedHelmId, kVisorHelm, 0});
      });
      enterCityAfresh();
      if (!openFunction("mitEquipment") || !shown<EquipLayer>()) break;
      journey_.runFrames(3);
      for (int tap = 0; tap < 2 && !journey_.findAll("pEquipmentMenuItem").empty(); ++tap)
        journey_.tap(journey_.findAll("pEquipmentMenuItem").front());
      readNotices();
      if (!journey_.find("pStrengthenMenuItem")) break;
      journey_.tap("pStrengthenMenuItem");
      if (shown<EquipmentStrengthenLayer>() && journey_.find("pStrengthenMenuItem"))
        journey_.tap("pStrengthenMenuItem");
      break;
    case 16:
      // A letter is answered from the mailbox.
      journey_.server->editWorld(
          [id = journey_.playerId](sandbox::World& world) { sandbox::seedMails(world, world.player(id)); });
      enterCityAfresh();
      if (!openFunction("mitInformation") || !shown<EmailLayer>()) break;
      if (journey_.find("pMessageSprite")) journey_.tap("pMessageSprite");
      for (int row = 0; row < kCellsTried && !journey_.find("pReplyMenuItem"); ++row) {
        const auto rows = journey_.findAll("pEmailMenu");
        if (rows.empty()) break;
        auto* list = static_cast<ScrollMenu*>(rows.front());
        if (row >= static_cast<int>(list->getChildrenCount())) break;
        list->setPositionByMenuItemIndex(row);
        journey_.runFrames(1);
        readNotices();
        journey_.tap(list->getMenuItemByIndex(row));
      }
      if (!journey_.find("pReplyMenuItem")) break;
      // The gate's news may have come while the rows were read.
      readNotices();
      journey_.tap("pReplyMenuItem");
      if (!shown<SendEmailDialog>()) break;
      journey_.tapAt(kLetterTitle);
      journey_.type("Truce");
      journey_.tapAt(kLetterText);
      journey_.type("Let us talk.");
      journey_.tap("pSendMenuItem");
      break;
    default:
      // The arena's hero is changed.
      journey_.editPlayer(enterArena);
      enterCityAfresh();
      if (!openFunction("mitRankingBattle")) break;
      if (shown<RankingBattleLayer>() && journey_.find("misSelectedHeroMenuItem"))
        journey_.tap("misSelectedHeroMenuItem");
      break;
  }
  journey_.settle();
}

// A session dropped before the aim sends the player back to the title, from which the player signs in again.
void RandomPlayer::enterCityAfresh() {
  GameState::shareState()->doLoadInfoPlayer(nullptr, [](int, PlayerState*) {});
  journey_.settle();
  journey_.enterCity();
  if (!journey_.find<TitleLayer>()) return;
  journey_.show(engine::Layer::create());
  journey_.settle();
  signInAgain();
  journey_.enterCity();
}

// A session dropped a moment ago sends the player back to the title instead.
bool RandomPlayer::openFunction(const std::string& button) {
  if (!journey_.find("mitFunction")) return false;
  journey_.openFunction(button);
  return true;
}

bool RandomPlayer::openTower() {
  enterCityAfresh();
  if (!openFunction("mitBattle") || !journey_.find("misShuZhuanMenuItem")) return false;
  journey_.tap("misShuZhuanMenuItem");
  return shown<SkyLevelLayer>() && journey_.find("itmStartLevel");
}

}  // namespace tolvar::test
