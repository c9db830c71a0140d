#pragma once

#include <memory>
#include <vector>

#include "data/city_defence.h"
#include "engine/base/dictionary.h"
#include "net/request_types.h"
#include "screens/common/kit/reply_join.h"

namespace tolvar {

class MainGameLayer;

/// Carries out what other screens ask of the city: refreshes, and loading and opening the features.
class CityCommands {
 public:
  explicit CityCommands(MainGameLayer& city) : city_(city) {}

  void handle(int code);

  void loadKing();
  void loadMoneyPacks();
  void loadStates();
  /// Leaves the busy indicator alone, which may be up for another request.
  void checkClockInBackground();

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
  void keepClock(bool occupied, int npcState, bool newMail);

  MainGameLayer& city_;
  ReplyJoin refreshReplies_;
  ReplyJoin equipmentReplies_;
  ReplyJoin rankingReplies_;

  // What the replies bring, until the next frame opens their screen.
  Held heroes_, equipment_, treasures_, mails_, friends_, shop_, states_;
  Held famousHeroes_, ownFamousHeroes_, famousHeroOwners_;
  std::shared_ptr<RankingPage> ranking_;
  PlayerRanks ownRanks_;
  CityDefence defence_;
  struct {
    std::vector<int> ids, amounts;
    std::vector<double> prices;
    bool firstPayment = false;
  } packs_;
};

}  // namespace tolvar
