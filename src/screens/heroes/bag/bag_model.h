#pragma once

#include <string>

#include "data/item_state.h"
#include "data/player_state.h"
#include "engine/base/array.h"
#include "engine/base/dictionary.h"

namespace tolvar {

/// The bag while its window is open. Its dictionaries are the request layer's own, so removing an entry here removes
/// it from the cache too, and a bag request refills them in place: hold ids or retained records across a request.
class BagModel3Object : public engine::Object {
 public:
  static BagModel3Object* sharedBagModel3Object();
  static void purgeSharedBagModel3Object();
  bool init();

  virtual bool getIsFromAcademyDialog() const { return isFromAcademyDialog_; }
  virtual void setIsFromAcademyDialog(bool value) { isFromAcademyDialog_ = value; }

  void setPlayerState(PlayerState* player) { playerState_ = player; }
  PlayerState* getPlayerState() const { return playerState_; }
  /// The bag's size, from the player record.
  int getMaxPackageCount() const;

  // Each setter keeps the dictionary and rebuilds its array; a null one counts as empty.
  void setMapItemList(engine::Dictionary* items);
  void setMapEquipmentList(engine::Dictionary* equipment);
  void setMapTreasureList(engine::Dictionary* treasures);
  engine::Dictionary* getMapItemList() const { return mapItemList_; }
  engine::Dictionary* getMapEquipmentList() const { return mapEquipmentList_; }
  engine::Dictionary* getMapTreasureList() const { return mapTreasureList_; }

  // Remove by client id; an id that is absent changes nothing.
  void removeOneItem(int id);
  void removeOneEquipment(int id);
  void removeOneTreasure(int id);

  // The record stays alive to the end of the frame; null for an absent id.
  ItemState* getItemStateByUuid(int id) const;
  EquipmentState* getEquipmentStateByUuid(int id) const;
  TreasureState* getTreasureStateByUuid(int id) const;

  engine::Array* getArrayItems() const { return arrayItems_; }
  engine::Array* getArrayEquipment() const { return arrayEquipment_; }
  engine::Array* getArrayTreasure() const { return arrayTreasure_; }
  int getArrayItemsCount() const { return arrayItems_->count(); }
  int getArrayEquipmentCount() const { return arrayEquipment_->count(); }
  int getArrayTreasureCount() const { return arrayTreasure_->count(); }

  /// 1 item, 2 equipment, 3 treasure; a digit of no kind counts as an item.
  static int getTypeById(int id);
  /// The name of an equipment type, such as "Helm".
  static std::string getEuipmentTypeString(int type);
  /// The text cut to a width of 2 x n, where a character of several bytes counts 2.
  static std::string getProperString(const std::string& text, int n);

 private:
  using Map = engine::Retained<engine::Dictionary>;
  using Mirror = engine::Retained<engine::Array>;
  static void setMap(Map& map, Mirror& mirror, engine::Dictionary* dictionary);
  static void removeFrom(Map& map, Mirror& mirror, int id);

  bool isFromAcademyDialog_ = false;
  engine::Retained<PlayerState> playerState_;
  engine::Retained<engine::Dictionary> mapItemList_;
  engine::Retained<engine::Dictionary> mapEquipmentList_;
  engine::Retained<engine::Dictionary> mapTreasureList_;
  engine::Retained<engine::Array> arrayItems_;
  engine::Retained<engine::Array> arrayEquipment_;
  engine::Retained<engine::Array> arrayTreasure_;
};

}  // namespace tolvar
