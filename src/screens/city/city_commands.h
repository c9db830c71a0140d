#pragma once

#include <memory>
#include <vector>

#include "data/player_state.h"
#include "engine/base/dictionary.h"
#include "net/request_types.h"
#include "screens/city/city_parts.h"
#include "screens/common/kit/reply_join.h"

namespace tolvar {

class CityView;

/// Carries out what other screens ask of the city: refreshes, and loading and opening the features.
class CityCommands : private CityPart {
 public:
  CityCommands(const CityContext& city, CityView& view);

  void handle(int code);
  /// The city's commands alone keep the record of the player, which the others hand them through the city.
  void keepPlayer(PlayerState* player);
  /// Parses one more of the player's heroes' skeleton files, for a frame in which the city stands alone: the
  /// equipment screen needs them all at once as it opens, and parsing them there took its first frame past its time.
  void readOneSkeletonAhead();

 private:
  using Held = engine::Retained<engine::Dictionary>;

  void refresh(int code);
  void load(int code);
  void open(int code);
  void refreshAll();
  void loadEquipment();
  void loadRanking();
  void loadFamousHeroes();
  void openEquipment();
  void keepAndPost(int result, Held& held, engine::Dictionary* records, int code);

  // Each keeps what its reply brings and, unless it is one of a pair, posts the code of the next step. On the
  // request's worker.
  void refreshInfoPlayerCallback(int result, PlayerState* player);
  void clockCheckCallback(int result, bool occupied, int npcState, bool newMail);
  void MultClockCheckCallback(int result, bool occupied, int npcState, bool newMail);
  void MultLoadInfoPlayerCallback(int result, PlayerState* player);
  void MultLoadInfoPlayerHeroListCallback(int result, engine::Dictionary* heroes);
  void MultLoadInfoPlayerItemListCallback(int result, engine::Dictionary* items, engine::Dictionary* equipment,
                                          engine::Dictionary* treasures);
  void MultGetRankInfoCallback(int result, std::shared_ptr<RankingPage> rows);
  void MultGetPlayerRankCallback(int result, const PlayerRanks& ranks);
  void getEmailCallback(int result, engine::Dictionary* mails);
  void getFriendsCallback(int result, engine::Dictionary* friends);
  void getShopListCallback(int result, engine::Dictionary* shop);
  void getGeneralRankCallback(int result, engine::Dictionary* ranked, engine::Dictionary* own,
                              engine::Dictionary* owners, bool isEnd);

  CityView& view_;
  ReplyJoin refreshReplies_;
  ReplyJoin equipmentReplies_;
  ReplyJoin rankingReplies_;

  // What the replies bring, until the next frame opens their screen.
  Held heroes_, equipment_, treasures_, mails_, friends_, shop_;

  Held famousHeroes_, ownFamousHeroes_, famousHeroOwners_;
  std::shared_ptr<RankingPage> ranking_;
  PlayerRanks ownRanks_;
};

}  // namespace tolvar
