#pragma once

#include <map>
#include <memory>
#include <vector>

#include "data/city_defence.h"
#include "data/player_state.h"
#include "engine/base/dictionary.h"
#include "net/request_types.h"

namespace tolvar {

/// What the king's hall and its tabs share while it is open: the player, his free soldiers and city defence, which
/// tabs are built, and which famous heroes he has obtained.
class KingModel3Object : public engine::Object {
 public:
  enum Tab { kInformationTab, kTerritoryTab, kHeroRecordTab, kTabCount };

  static KingModel3Object* sharedKingModel3Object();
  /// The next use builds a fresh model.
  static void deleteSharedModel3Object();

  bool init();

  virtual PlayerState* getPlayerState() const { return playerState_; }
  virtual void setPlayerState(PlayerState* player) { playerState_ = player; }
  /// Borrowed from the city, which lives beneath the hall. Key: soldier type * 10 + rank.
  virtual SoldierCounts* getSoldierCount() const { return soldierCount_; }
  virtual void setSoldierCount(SoldierCounts* counts) { soldierCount_ = counts; }
  virtual std::vector<bool>* getHasCreateLayer() const { return hasCreateLayer_.get(); }
  virtual void setHasCreateLayer(std::vector<bool>* flags) { hasCreateLayer_.reset(flags); }
  virtual CityDefence getCityDefences() const { return cityDefences_; }
  virtual void setCityDefences(CityDefence defence) { cityDefences_ = defence; }

  /// Hero type to a boxed 1 for a hero obtained, anything else for one not.
  engine::Dictionary* getMapGetBookGenerals() const { return mapGetBookGenerals_; }
  /// The hero types in the order of the record, which is the list's order.
  const std::vector<int>& getMapGetBookGeneralsKeys() const { return *mapGetBookGeneralsKeys_; }
  void setMapGetBookGenerals(engine::Dictionary* record);
  /// Whether the record says that the player has this hero.
  bool isObtained(int heroType) const;
  int getSoldierTypeInt(int pos) const { return pos == 2 || pos == 3 ? pos : 1; }

 private:
  engine::Retained<PlayerState> playerState_;
  SoldierCounts* soldierCount_ = nullptr;
  engine::Retained<engine::Dictionary> mapGetBookGenerals_;
  std::unique_ptr<std::vector<bool>> hasCreateLayer_;
  std::unique_ptr<std::vector<int>> mapGetBookGeneralsKeys_;
  CityDefence cityDefences_;
};

inline KingModel3Object& kingModel() { return *KingModel3Object::sharedKingModel3Object(); }

}  // namespace tolvar
