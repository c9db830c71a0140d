#pragma once

#include "data/occupy_state.h"
#include "engine/base/dictionary.h"
#include "screens/common/kit/screen.h"

namespace tolvar {

class ScrollMenu;

/// The hall's second tab: the cities that the player holds, what each yields, and the button that sets one free. It
/// takes no touch of its own: its list and buttons do, and only where the list shows them. At the hall's priority, a
/// tab added after the hall's menu would be asked first and take the touches of the hall's tab buttons and Back.
class KingTerritoryLayer : public Screen {
 public:
  KingTerritoryLayer(engine::Dictionary* occupyDetail, int occupyNum, int occupyNumMax);
  static KingTerritoryLayer* create(engine::Dictionary* occupyDetail, int occupyNum, int occupyNumMax) {
    return engine::make<KingTerritoryLayer>(occupyDetail, occupyNum, occupyNumMax);
  }

 private:
  enum Update { kLiberated = 1 };

  void refreshTerritoryMenu();
  engine::Node* createSprite(const OccupyDetailState& city) const;
  void addLiberateButton(engine::Node* row, const OccupyDetailState& city);
  void showCount();

  /// A row itself does nothing; its button sets the city free.
  void scrollMenuCallback() {}
  void liberateMenuItemCallback(engine::Object* item);
  void liberateCallback(int result) { postReply(result, kLiberated); }
  void handleUpdate(int code) override;
  void handleFailure(int result) override;
  /// The result code of the last failed request, which its tip reads.
  int getErrorCode() const { return errorCode_; }

  Layout layout_{"KingTerritoryLayerUIConfig.xml", "KingTerritoryLayer"};
  engine::Retained<engine::Dictionary> occupyDetail_;
  int occupyNum_;
  int occupyNumMax_;
  ScrollMenu* list_ = nullptr;
  engine::Label* count_ = nullptr;
  int errorCode_ = result::kGameOk;
};

}  // namespace tolvar
