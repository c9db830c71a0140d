#include "screens/city/city_commands.h"

#include "data/hero_state.h"
#include "net/game_state.h"
#include "screens/city/building_construct_dialog.h"
#include "screens/city/city_tutorial.h"
#include "screens/city/city_view.h"
#include "screens/city/global_state_layer.h"
#include "screens/city/main_game_layer.h"
#include "screens/common/routes.h"
#include "ui/layout/xml_config_cache.h"

namespace tolvar {
namespace {

using namespace city_code;
using engine::Dictionary;

enum Tag {
  kTagPicker = 29,
  kTagEquipment = 51,
  kTagFriends = 52,
  kTagRanking = 53,
  kTagStates = 55,
  kTagShop = 56,
  kTagRecharge = 59,
  kTagKing = 61,
  kTagFamousHeroes = 87,
};

constexpr int kMailSection = 2;
constexpr int kShopCategory = 1;
constexpr int kFirstRankingType = 1;
constexpr int kRowsPerPage = 10;

GameState& server() { return *GameState::shareState(); }

auto into(engine::Retained<Dictionary>& held) {
  return [&held](Dictionary* records) { held = records; };
}

}  // namespace

void CityCommands::handle(int code) {
  refresh(code);
  load(code);
  open(code);
}

void CityCommands::refresh(int code) {
  switch (code) {
    case kRefreshPanel:
      return city_.refreshPlayerInfo();
    case kReloadPlayer:
      server().doLoadInfoPlayer(&city_, [this](int result, PlayerState* player) {
        if (result == result::kGameOk) city_.state().player = player;
        city_.postBackgroundReply(result, kRefreshPanel);
      });
      return;
    case kRefreshAll:
      return refreshAll();
    case kCheckClock:
      return city_.awaitReply(
          server().doClockCheck(&city_, city_.keeping([this](auto... facts) { keepClock(facts...); }, kClockChecked)));
    case kClockChecked:
      return city_.view().showOccupation();
    case kSalaryTaken:
      city_.showTip("DailyRewardLayer", "tip_8");
      city_.state().dailyReward = false;
      return city_.refreshPlayerInfo();
    case kInvitationAccepted:
      return city_.showTip("bigMap", "tip4");
    case kContinueTutorial:
      city_.setBusy(false);
      return city_tutorial::screenClosed(&city_);
  }
}

void CityCommands::refreshAll() {
  refreshReplies_.begin(2, [this](int result) { city_.postBackgroundReply(result, kRefreshPanel); });
  server().doClockCheck(&city_, refreshReplies_.part([this](auto... facts) { keepClock(facts...); }));
  server().doLoadInfoPlayer(&city_, refreshReplies_.part(city_.keepPlayer()));
}

void CityCommands::checkClockInBackground() {
  server().doClockCheck(&city_, [this](int result, bool occupied, int npcState, bool newMail) {
    if (result == result::kGameOk) keepClock(occupied, npcState, newMail);
    city_.postBackgroundReply(result, kClockChecked);
  });
}

void CityCommands::keepClock(bool occupied, int npcState, bool newMail) {
  city_.state().occupied = occupied;
  city_.state().npcState = npcState;
  city_.mailbox().setIsNewMail(newMail);
}

void CityCommands::load(int code) {
  if (code == kOpenMail && routes().mail.available()) {
    city_.awaitReply(server().doGetEmail(kMailSection, &city_, city_.keeping(into(mails_), kMailLoaded)));
  } else if (code == kOpenFriends && routes().friends.available()) {
    city_.awaitReply(server().doGetFriends(&city_, city_.keeping(into(friends_), kFriendsLoaded)));
  } else if (code == kOpenShop && routes().shop.available()) {
    city_.awaitReply(server().doGetShopList(kShopCategory, &city_, city_.keeping(into(shop_), kShopLoaded)));
  } else if (code == kOpenEquipment && routes().equipment.available()) {
    loadEquipment();
  } else if (code == kOpenRanking && routes().ranking.available()) {
    loadRanking();
  } else if (code == kOpenFamousHeroes && routes().famousHeroes.available()) {
    loadFamousHeroes();
  }
}

void CityCommands::loadEquipment() {
  const auto keepItems = [this](Dictionary*, Dictionary* equipment, Dictionary* treasures) {
    equipment_ = equipment;
    treasures_ = treasures;
  };
  city_.joinReplies(equipmentReplies_, 2, kEquipmentLoaded);
  city_.awaitReply(server().doLoadInfoPlayerHeroList(&city_, equipmentReplies_.part(into(heroes_))) &&
                   server().doLoadInfoPlayerItemList(&city_, equipmentReplies_.part(keepItems)));
}

void CityCommands::loadRanking() {
  const auto keepRows = [this](std::shared_ptr<RankingPage> rows) { ranking_ = std::move(rows); };
  const auto keepRanks = [this](const PlayerRanks& ranks) { ownRanks_ = ranks; };
  city_.joinReplies(rankingReplies_, 2, kRankingLoaded);
  city_.awaitReply(server().doGetRankInfo(kFirstRankingType, 0, kRowsPerPage, &city_, rankingReplies_.part(keepRows)) &&
                   server().doGetPlayerRank(&city_, rankingReplies_.part(keepRanks)));
}

void CityCommands::loadFamousHeroes() {
  const auto keep = [this](Dictionary* ranked, Dictionary* own, Dictionary* owners, bool) {
    famousHeroes_ = ranked;
    ownFamousHeroes_ = own;
    famousHeroOwners_ = owners;
  };
  city_.awaitReply(server().doGetGeneralRank(1, kRowsPerPage, &city_, city_.keeping(keep, kFamousHeroesLoaded)));
}

void CityCommands::loadKing() {
  if (!routes().king.available()) return;
  const auto keep = [this](CityDefence defence) { defence_ = defence; };
  city_.awaitReply(server().doGetCityDefence(&city_, city_.keeping(keep, kDefenceForKing)));
}

void CityCommands::loadMoneyPacks() {
  if (!routes().recharge.available()) return;
  const auto keep = [this](const auto&... offer) { packs_ = {offer...}; };
  city_.awaitReply(server().doGetMoneyPackInfo(&city_, city_.keeping(keep, kPacksLoaded)));
}

void CityCommands::loadStates() {
  city_.awaitReply(server().doGetPlayerStatus(&city_, city_.keeping(into(states_), kStatesLoaded)));
}

void CityCommands::open(int code) {
  const CityState& state = city_.state();
  switch (code) {
    case kOpenConstruction:
      city_.openCentred(BuildingConstructDialog::create(state.player, state.buildings), kTagPicker);
      return city_tutorial::pickerOpened(&city_);
    case kDefenceForKing:
      return city_.openOverlay(routes().king(state.player, state.soldierCounts, defence_), kTagKing);
    case kMailLoaded:
      return city_.openCentred(routes().mail(mails_));
    case kEquipmentLoaded:
      return openEquipment();
    case kFriendsLoaded:
      return city_.openOverlay(routes().friends(friends_), kTagFriends);
    case kRankingLoaded:
      return city_.openOverlay(routes().ranking(std::move(ranking_), ownRanks_), kTagRanking);
    case kPacksLoaded:
      return city_.openOverlay(routes().recharge(packs_.ids, packs_.amounts, packs_.prices, packs_.firstPayment),
                               kTagRecharge);
    case kShopLoaded:
      return city_.openOverlay(routes().shop(shop_), kTagShop);
    case kStatesLoaded:
      return city_.openOverlay(GlobalStateLayer::create(states_, state.player), kTagStates);
    case kFamousHeroesLoaded:
      return city_.openOverlay(routes().famousHeroes(famousHeroes_, ownFamousHeroes_, famousHeroOwners_),
                               kTagFamousHeroes);
  }
}

void CityCommands::openEquipment() {
  for (const HeroState* hero : heroes_->all<HeroState>()) {
    XmlConfigCache::sharedXmlConfigCache()->xmlConfigWithFile("xml/skeleton/" + hero->getSkeleton() + ".xml");
  }
  city_.openOverlay(routes().equipment(heroes_, equipment_, treasures_), kTagEquipment);
}

}  // namespace tolvar
