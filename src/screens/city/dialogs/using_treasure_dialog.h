#pragma once

#include <vector>

#include "data/item_state.h"
#include "engine/base/dictionary.h"
#include "screens/city/dialogs/building_dialog.h"

namespace tolvar {

/// Spends one card to renew the offers of the tavern or the academy, and tells that dialog's mailbox.
class UsingTreasureDialog : public BuildingDialog {
 public:
  UsingTreasureDialog(engine::Dictionary* treasures, bool forAcademy);
  /// The third dictionary, which the tavern hands over, goes unused.
  static UsingTreasureDialog* create(engine::Dictionary* treasures, bool forAcademy,
                                     engine::Dictionary* /*extra*/ = nullptr) {
    return engine::make<UsingTreasureDialog>(treasures, forAcademy);
  }

  /// The treasures that it would list.
  static std::vector<TreasureState*> cardsAmong(const engine::Dictionary* treasures, bool forAcademy);

 private:
  enum Update { kCardUsed = 27 };

  /// The picture of one card: its frame holding the treasure's icon and rank.
  engine::Sprite* createSprite(const TreasureState* treasure) const;
  void addCard(ScrollMenu* row, const TreasureState& card);
  void selectTreasureCallback(engine::Object* item);
  void onButton(int tag) override;
  void handleUpdate(int code) override;
  /// On the request's worker.
  void useCardCallback(int result);

  bool forAcademy_;
};

}  // namespace tolvar
