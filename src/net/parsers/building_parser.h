#pragma once

#include <vector>

#include "data/building_state.h"
#include "net/json.h"

namespace tolvar {

/// Reads a building with the extra properties of its kind, and keeps them in step with later replies.
class MutableBuildingState : public BuildingState {
 public:
  /// A hospital refills `injuredSoldiers`, which is given only for a building of the player's own city.
  void setStateFromJson(Json json, engine::Dictionary* injuredSoldiers = nullptr);

  void setExtralProperties(const std::string& name, int value) { extraProperties_[name] = value; }
  void setExtralProperties(const std::string& name, engine::Dictionary* value) { extraProperties_[name] = value; }

  /// Gives a building that was just built the empty properties of its kind.
  void seedProperties();
  void applyHarvest(Json harvest, engine::Dictionary& injuredSoldiers, engine::Dictionary& injuredHeroes);
  void setTimerFromJson(Json json);
  /// An army flag's timer and state.
  void setConquestFromJson(Json json);

  /// Whether it yields coin or food.
  bool isProducer() const { return id_ == building_id::kMarket || id_ == building_id::kFarm; }

  // A tavern's and an academy's offers; nothing happens to a record without its list.
  void offerHeroes(const std::vector<int>& heroTypes);
  void offerBooks(const std::vector<int>& treasureIds);
  void withdrawHero(int heroType);
  void withdrawBook(int treasureId);

 private:
  template <class List>
  void readList(Property<std::shared_ptr<List>> property, Json array, List entries);
  void readTavern(Json json);
  void readArmyFlag(Json json);
  void readHospital(Json json, engine::Dictionary& injuredSoldiers);
  void harvestHospital(Json harvest, engine::Dictionary& injuredSoldiers, engine::Dictionary& injuredHeroes);
};

}  // namespace tolvar
