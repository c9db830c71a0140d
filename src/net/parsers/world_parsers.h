#pragma once

#include "data/campaign_state.h"
#include "data/occupy_state.h"
#include "data/shop_state.h"
#include "net/json.h"

namespace tolvar {

/// Reads the army of a campaign city.
class MutableNPCState : public NPCState {
 public:
  void setStateFromJson(Json json);
};

/// Reads the standing in a battle of the campaign.
class MutableBattleState : public BattleState {
 public:
  void setStateFromJson(Json json);
};

/// Reads the standing at a city of the campaign.
class MutableBattleCityState : public BattleCityState {
 public:
  void setStateFromJson(Json json);
};

/// Reads a shop entry.
class MutableShopState : public ShopState {
 public:
  void setStateFromJson(Json json);
};

/// Reads the occupation summary.
class MutableOccupyState : public OccupyState {
 public:
  void setStateFromJson(Json json);
};

/// Reads an occupied city.
class MutableOccupyDetailState : public OccupyDetailState {
 public:
  void setStateFromJson(Json json);
};

}  // namespace tolvar
