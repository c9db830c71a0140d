#pragma once

#include "data/building_state.h"
#include "screens/common/kit/screen.h"

namespace tolvar {

/// An army flag, one's own or another player's: visitors send a hero to it, and its owner leads them out.
class ArmyFlagDialog : public Screen {
 public:
  ArmyFlagDialog(int ownerId, BuildingState* flag);
  static ArmyFlagDialog* create(int ownerId, BuildingState* flag) {
    return engine::make<ArmyFlagDialog>(ownerId, flag);
  }

  void setBackGroundGray();
  void update(float dt) override;

 private:
  enum Update { kHeroesLoaded = 8, kFlagLoaded = 11, kConquestStarted = 12, kRecalled = 14 };

  void addFrame();
  engine::MenuItem* addButton(const std::string& picture, engine::Point position, int tag);
  engine::MenuItem* addAction(const std::string& key, int tag);
  bool isOwner() const;
  void refreshArmyFlagMenu();
  void refreshTime();

  void menuCallback(engine::Object* item);
  void startConquest();
  /// Reloads the flag after the viewer's hero has joined or left it.
  void refreshArmyFlagCallback();
  void handleUpdate(int code) override;
  // On the request's worker.
  void recallArmyflagCallback(int result);
  void startConquestCallback(int result);
  void loadInfoPlayerHeroListCallback(int result, engine::Dictionary* heroes);
  void loadBuildingInfoCallback(int result, BuildingState* flag);

  engine::Retained<BuildingState> flag_;
  engine::Retained<engine::Dictionary> heroes_;
  int ownerId_;
  int ownHeroId_ = 0;
  int periodBegin_ = 0;
  int periodLength_ = 0;

  engine::Menu* menu_;
  /// Holds nothing; it is emptied at each redraw of the places.
  engine::Menu* spareMenu_;
  engine::MenuItem* start_;
  engine::MenuItem* join_;
  engine::MenuItem* recall_;
  engine::Label* stateCaption_;
  engine::Label* countdown_;
};

}  // namespace tolvar
