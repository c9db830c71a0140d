#pragma once

#include <atomic>

#include "engine/base/geometry.h"
#include "engine/base/object.h"
#include "screens/common/kit/reply_slot.h"

namespace tolvar {

/// What other screens can ask of the city.
namespace city_code {
inline constexpr int kPlaceBuilding = 1;
inline constexpr int kEditBuildings = 3;
inline constexpr int kOpenConstruction = 15;
inline constexpr int kRefreshPanel = 18;
inline constexpr int kReloadPlayer = 19;
inline constexpr int kOpenMail = 20;
inline constexpr int kOpenEquipment = 31;
inline constexpr int kOpenFriends = 33;
inline constexpr int kOpenRanking = 35;
inline constexpr int kCheckClock = 37;
inline constexpr int kSalaryTaken = 38;
inline constexpr int kOpenShop = 40;
inline constexpr int kContinueTutorial = 48;
inline constexpr int kOpenFamousHeroes = 51;
inline constexpr int kInvitationAccepted = 997;
}  // namespace city_code

enum class CityTouchMode { Normal = 0, Placing = 1, Editing = 2 };
enum class LoadingBarState { Unchanged = 0, Show = 1, Hide = 2 };

/// The city's mailbox: its update codes, and the little state that the screens over it share with it.
class MainGameLayerViewState : public engine::Object, public ReplySlot {
 public:
  /// Makes the mailbox unless there is one. A new city deletes its predecessor's first, and retains its own.
  static void initMainGameLayerViewState();
  /// Null while there is no city.
  static MainGameLayerViewState* shareViewState();
  static void deleteMainGameLayerViewState();
  static engine::Object* getUCDelegate() { return nullptr; }

  int getSelectBuildingId() const { return selectBuildingId_; }
  void setSelectBuildingId(int id) { selectBuildingId_ = id; }
  CityTouchMode getLayerState() const { return layerState_; }
  void setLayerState(CityTouchMode mode) { layerState_ = mode; }
  LoadingBarState getLoadingBarState() const { return loadingBarState_; }
  void setLoadingBarState(LoadingBarState state) { loadingBarState_ = state; }
  bool getIsNewMail() const { return isNewMail_; }
  void setIsNewMail(bool isNewMail) { isNewMail_ = isNewMail; }
  engine::Point getCityGate() const { return cityGate_; }
  void setCityGate(engine::Point gate) { cityGate_ = gate; }
  engine::Point getPalaceGate() const { return {1280, 620}; }

 private:
  int selectBuildingId_ = 0;
  CityTouchMode layerState_ = CityTouchMode::Normal;
  std::atomic<LoadingBarState> loadingBarState_ = LoadingBarState::Unchanged;
  std::atomic<bool> isNewMail_ = false;
  engine::Point cityGate_;
};

/// Posts one of `city_code`, if there is a city.
void postToCity(int code);

}  // namespace tolvar
