/*
 * Refreshes the city's data and opens its features, mostly in two steps joined by an update code.
 * A first code such as kOpenMail makes load send a request; the reply, on the request's worker,
 * keeps its records in a member and posts a second code such as kMailLoaded, on which open builds
 * the screen from that member. Features that need two requests count their replies in a ReplyJoin,
 * so that one code follows the pair. A failed reply leaves the members as they were.
 */
#include "screens/city/city_commands.h"

#include "data/hero_state.h"
#include "net/game_state.h"
#include "screens/city/building_construct_dialog.h"
#include "screens/city/city_codes.h"
#include "screens/city/city_parts.h"
#include "screens/city/city_tutorial.h"
#include "screens/city/city_view.h"
#include "screens/common/routes.h"
#include "skeleton/skeleton_managers.h"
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
  kTagShop = 56,
  kTagFamousHeroes = 87,
};

constexpr int kMailSection = 2;
constexpr int kShopCategory = 1;
constexpr int kFirstRankingType = 1;
constexpr int kRowsPerPage = 10;

GameState& server() { return *GameState::shareState(); }

}  // namespace

CityCommands::CityCommands(const CityContext& city, CityView& view) : CityPart(city), view_(view) {}

// No code is named in more than one of the three, so a code takes one branch at most and the order
// of the calls does not matter. A code that none of them names does nothing here.
void CityCommands::handle(int code) {
  refresh(code);
  load(code);
  open(code);
}

void CityCommands::refresh(int code) {
  switch (code) {
    case kRefreshPanel:
      return sink_.playerChanged();
    case kReloadPlayer:
      // Not handed to awaitReply, unlike the clock check below: this reply comes back through
      // postBackgroundReply.
      server().doLoadInfoPlayer(requests_.cityNode(), calling(this, &CityCommands::refreshInfoPlayerCallback));
      return;
    case kRefreshAll:
      return refreshAll();
    case kCheckClock:
      return requests_.awaitReply(
          server().doClockCheck(requests_.cityNode(), calling(this, &CityCommands::clockCheckCallback)));
    case kClockChecked:
      return view_.showOccupation();
    case kSalaryTaken:
      requests_.showTip("DailyRewardLayer", "tip_8");
      // CityPanel::updateBadgeButtons shows the salary button by this flag, so clearing it lets
      // the button disappear at the next update.
      state_.dailyReward = false;
      return sink_.playerChanged();
    case kInvitationAccepted:
      // The code's gift is in the server's record only, and the panel should show it now.
      requests_.showTip("bigMap", "tip4");
      return refresh(kReloadPlayer);
    case kContinueTutorial:
      requests_.setBusy(false);
      return city_tutorial::screenClosed(requests_.cityNode());
  }
}

// Joins two background requests so that the panel is refreshed once for both. The 2 must match the
// number of requests joined below, and begin comes first because replies arrive on a worker and
// may be quick.
void CityCommands::refreshAll() {
  refreshReplies_.begin(2, [this](int result) { requests_.postBackgroundReply(result, kRefreshPanel); });
  server().doClockCheck(requests_.cityNode(), joining(refreshReplies_, this, &CityCommands::MultClockCheckCallback));
  server().doLoadInfoPlayer(requests_.cityNode(),
                            joining(refreshReplies_, this, &CityCommands::MultLoadInfoPlayerCallback));
}

void CityCommands::MultClockCheckCallback(int result, bool occupied, int npcState, bool newMail) {
  if (result == result::kGameOk) sink_.keepClock(occupied, npcState, newMail);
}

void CityCommands::MultLoadInfoPlayerCallback(int result, PlayerState* player) {
  if (result == result::kGameOk) keepPlayer(player);
}

// The record is kept before the code is posted, because the step that the code starts reads it.
// The result is posted on failure too.
void CityCommands::refreshInfoPlayerCallback(int result, PlayerState* player) {
  if (result == result::kGameOk) keepPlayer(player);
  requests_.postBackgroundReply(result, kRefreshPanel);
}

void CityCommands::clockCheckCallback(int result, bool occupied, int npcState, bool newMail) {
  if (result == result::kGameOk) sink_.keepClock(occupied, npcState, newMail);
  requests_.postReply(result, kClockChecked);
}

void CityCommands::keepPlayer(PlayerState* player) { state_.keepPlayer(player, {}); }

// Sends nothing for a feature whose route is not available. open calls the routes without asking
// again, so this test has to come before the request.
void CityCommands::load(int code) {
  if (code == kOpenMail && routes().mail.available()) {
    requests_.awaitReply(
        server().doGetEmail(kMailSection, requests_.cityNode(), calling(this, &CityCommands::getEmailCallback)));
  } else if (code == kOpenFriends && routes().friends.available()) {
    requests_.awaitReply(server().doGetFriends(requests_.cityNode(), calling(this, &CityCommands::getFriendsCallback)));
  } else if (code == kOpenShop && routes().shop.available()) {
    requests_.awaitReply(
        server().doGetShopList(kShopCategory, requests_.cityNode(), calling(this, &CityCommands::getShopListCallback)));
  } else if (code == kOpenEquipment && routes().equipment.available()) {
    loadEquipment();
  } else if (code == kOpenRanking && routes().ranking.available()) {
    loadRanking();
  } else if (code == kOpenFamousHeroes && routes().famousHeroes.available()) {
    loadFamousHeroes();
  }
}

// The && sends the second request only if the first call returned true, and awaitReply is given
// true only if both did. The join is set up before either request, so that no reply can come ahead
// of it.
void CityCommands::loadEquipment() {
  requests_.joinReplies(equipmentReplies_, 2, kEquipmentLoaded);
  requests_.awaitReply(
      server().doLoadInfoPlayerHeroList(
          requests_.cityNode(), joining(equipmentReplies_, this, &CityCommands::MultLoadInfoPlayerHeroListCallback)) &&
      server().doLoadInfoPlayerItemList(
          requests_.cityNode(), joining(equipmentReplies_, this, &CityCommands::MultLoadInfoPlayerItemListCallback)));
}

void CityCommands::MultLoadInfoPlayerHeroListCallback(int result, Dictionary* heroes) {
  if (result == result::kGameOk) heroes_ = heroes;
}

// The first dictionary, the plain items, is left unnamed because the equipment screen is built
// from equipment and treasures alone.
void CityCommands::MultLoadInfoPlayerItemListCallback(int result, Dictionary*, Dictionary* equipment,
                                                      Dictionary* treasures) {
  if (result != result::kGameOk) return;
  equipment_ = equipment;
  treasures_ = treasures;
}

void CityCommands::loadRanking() {
  requests_.joinReplies(rankingReplies_, 2, kRankingLoaded);
  requests_.awaitReply(
      server().doGetRankInfo(kFirstRankingType, 0, kRowsPerPage, requests_.cityNode(),
                             joining(rankingReplies_, this, &CityCommands::MultGetRankInfoCallback)) &&
      server().doGetPlayerRank(requests_.cityNode(),
                               joining(rankingReplies_, this, &CityCommands::MultGetPlayerRankCallback)));
}

void CityCommands::MultGetRankInfoCallback(int result, std::shared_ptr<RankingPage> rows) {
  if (result == result::kGameOk) ranking_ = std::move(rows);
}

void CityCommands::MultGetPlayerRankCallback(int result, const PlayerRanks& ranks) {
  if (result == result::kGameOk) ownRanks_ = ranks;
}

// One reply brings all three dictionaries, so this needs no join, unlike the ranking above.
void CityCommands::loadFamousHeroes() {
  requests_.awaitReply(server().doGetGeneralRank(1, kRowsPerPage, requests_.cityNode(),
                                                 calling(this, &CityCommands::getGeneralRankCallback)));
}

void CityCommands::getEmailCallback(int result, Dictionary* mails) { keepAndPost(result, mails_, mails, kMailLoaded); }

void CityCommands::getFriendsCallback(int result, Dictionary* friends) {
  keepAndPost(result, friends_, friends, kFriendsLoaded);
}

void CityCommands::getShopListCallback(int result, Dictionary* shop) { keepAndPost(result, shop_, shop, kShopLoaded); }

void CityCommands::getGeneralRankCallback(int result, Dictionary* ranked, Dictionary* own, Dictionary* owners, bool) {
  if (result == result::kGameOk) {
    famousHeroes_ = ranked;
    ownFamousHeroes_ = own;
    famousHeroOwners_ = owners;
  }
  requests_.postReply(result, kFamousHeroesLoaded);
}

// held refers to the member that open reads when the code arrives, so it is filled before the code
// is posted. On failure the member keeps its earlier records and the result goes out with the code
// all the same.
void CityCommands::keepAndPost(int result, Held& held, Dictionary* records, int code) {
  if (result == result::kGameOk) held = records;
  requests_.postReply(result, code);
}

void CityCommands::open(int code) {
  switch (code) {
    case kOpenConstruction:
      // The picker needs only what the city already holds, so it opens on the first code without a
      // request. The tutorial is told after it has been opened.
      sink_.openCentred(BuildingConstructDialog::create(state_.player(), state_.buildings), kTagPicker);
      return city_tutorial::pickerOpened(requests_.cityNode());
    case kMailLoaded:
      return sink_.openCentred(routes().mail(mails_));
    case kEquipmentLoaded:
      return openEquipment();
    case kFriendsLoaded:
      return sink_.openOverlay(routes().friends(friends_), kTagFriends);
    case kRankingLoaded:
      // Hands the page over, so ranking_ must not be read again until another reply has set it.
      return sink_.openOverlay(routes().ranking(std::move(ranking_), ownRanks_), kTagRanking);
    case kShopLoaded:
      return sink_.openOverlay(routes().shop(shop_), kTagShop);
    case kFamousHeroesLoaded:
      return sink_.openOverlay(routes().famousHeroes(famousHeroes_, ownFamousHeroes_, famousHeroOwners_),
                               kTagFamousHeroes);
  }
}

void CityCommands::openEquipment() {
  // Files that readOneSkeletonAhead has already parsed are only looked up here; the rest are
  // parsed now, before the screen that needs them is built.
  for (const HeroState* hero : heroes_->all<HeroState>()) {
    XmlConfigCache::sharedXmlConfigCache()->xmlConfigWithFile(skeletonFileOf(hero->getSkeleton()));
  }
  sink_.openOverlay(routes().equipment(heroes_, equipment_, treasures_), kTagEquipment);
}

// A parsed file is kept until a fight ends, so the city reads them again when it comes back from one; looking up
// one that is kept costs nothing.
void CityCommands::readOneSkeletonAhead() {
  Dictionary* heroes = GameState::shareState()->getMapPlayerHeroList();
  if (!heroes) return;
  XmlConfigCache* cache = XmlConfigCache::sharedXmlConfigCache();
  // The count tells a parse from a lookup. If it stands at 3 and the first two heroes' files are
  // kept, it stays at 3 for them; a third hero's new file makes it 4, and the method returns until
  // its next call. Once every file is kept, the loop runs through without parsing.
  const std::size_t filesRead = cache->getFilesRead();
  for (const HeroState* hero : heroes->all<HeroState>()) {
    if (hero->getSkeleton().empty()) continue;
    cache->xmlConfigWithFile(skeletonFileOf(hero->getSkeleton()));
    if (cache->getFilesRead() != filesRead) return;
  }
}

}  // namespace tolvar
