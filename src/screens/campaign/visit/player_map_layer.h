#pragma once

#include <map>

#include "data/building_state.h"
#include "data/hero_state.h"
#include "data/player_state.h"
#include "engine/base/array.h"
#include "screens/common/city/city_map.h"
#include "screens/common/players/attack_preparation.h"

namespace tolvar {

/// The update codes of a visited city, which outlive it so that a late reply finds no screen.
class PlayerMapLayerViewState : public ViewState<PlayerMapLayerViewState> {
 public:
  static void deletePlayerMapLayerViewState() { deleteViewState(); }
};

/// Another player's city as a scene of its own: his walls and buildings on the home city's map, his defending hero once
/// known, and the buttons to attack, scout, break his defence, write to him and befriend him.
class PlayerMapLayer : public Screen {
 public:
  PlayerMapLayer(engine::Array* buildings, FriendState* player, HeroState* defendingHero, int cityDefence,
                 int destroyCoin);
  ~PlayerMapLayer() override;
  static PlayerMapLayer* create(engine::Array* buildings, FriendState* player, HeroState* defendingHero,
                                int cityDefence, int destroyCoin, bool /*isOccupied*/) {
    return player ? engine::make<PlayerMapLayer>(buildings, player, defendingHero, cityDefence, destroyCoin) : nullptr;
  }
  static engine::Scene* createWithScene(engine::Array* buildings, FriendState* player, HeroState* defendingHero,
                                        int cityDefence, int destroyCoin, bool isOccupied) {
    return sceneWith(create(buildings, player, defendingHero, cityDefence, destroyCoin, isOccupied));
  }

  void onEnter() override;
  void onExit() override;
  void onBackKey() override;
  void onTouchesBegan(const engine::Touches& touches) override;
  void onTouchesMoved(const engine::Touches& touches) override;
  void onTouchesEnded(const engine::Touches& touches) override;

  /// The building, if any, that covers a cell.
  int buildingAt(CityTile tile) const;
  const CityMap& map() const { return map_; }

 private:
  enum Update {
    kDetected = 1,
    kFlagLoaded = 4,
    kDefenceDestroyed = 8,
    kLiberationPriced = 16,
    kLiberationConfirmed = 32,
    kDeleteConfirmed = 64,
    kLiberated = 128,
    kRequestSent = 256,
    kFriendDeleted = 512,
    kAttackReady = 1026,
  };

  void addPlayerPanel();
  void addHeroPanel();
  void addButtons();
  void showFriendButton(bool isFriend);
  void showBreak();
  void setHeroInfo();
  void showDefence();
  void initWithTileGround(int palaceLevel);
  void initWithTileBuliding();

  void menuCallback(engine::Object* item);
  void menuOccupyCallback();
  void detectCallback(int result, HeroState* hero, int cityDefence, int destroyCoin);
  void handleUpdate(int code) override;
  void handleFailure(int result) override;
  /// The result code of the last failed request, which its tip reads.
  int getErrorCode() const { return errorCode_; }

  Layout layout_{"PlayerMapLayerUIConfig.xml", "playerMapLayer"};
  CityMap map_{CityOwner::Visited};
  engine::Retained<engine::Array> buildings_;
  engine::Retained<FriendState> player_;
  engine::Retained<HeroState> defendingHero_;
  engine::Retained<BuildingState> flagBuilding;
  int cityDefence_ = 0;
  int destroyCoin_ = 0;
  int flagBuildingId = 0;
  int liberationCost_ = 0;
  engine::Point touchStart;
  std::map<int, int> occupiedCells;
  AttackPreparation attack_{*this, kAttackReady};
  engine::Menu* menu_ = nullptr;
  engine::MenuItem* detectButton_ = nullptr;
  engine::MenuItem* destroyButton_ = nullptr;
  engine::MenuItem* friendButton_ = nullptr;
  int errorCode_ = result::kGameOk;
};

}  // namespace tolvar
