/*
 * Declares the academy's dialog with its update codes, the callbacks of its requests and the state
 * they share. Replies and confirmed questions come to handleUpdate as codes, and it answers with
 * further requests or redraws. The callbacks run on the request's worker, so they store lists and
 * post codes but leave the widgets to handleUpdate.
 */
#pragma once

#include "screens/city/dialogs/offer_dialog.h"
#include "screens/common/mailboxes/view_states.h"

namespace tolvar {

/// The academy, which sells skill books for coin.
class AcademyDialog : public OfferDialog {
 public:
  using Dictionary = engine::Dictionary;

  AcademyDialog(BuildingState* academy, PlayerState* player, Dictionary* items, Dictionary* equipment,
                Dictionary* treasures);
  static AcademyDialog* create(BuildingState* academy, PlayerState* player, Dictionary* items, Dictionary* equipment,
                               Dictionary* treasures) {
    return engine::make<AcademyDialog>(academy, player, items, equipment, treasures);
  }

  void update(float dt) override;

 private:
  // The codes handleUpdate switches over. Two come from the view state, so that both sides mean
  // the same number. A value given twice would be a duplicate case there and would not compile.
  enum Update {
    kRefreshed = 22,
    kRefreshConfirmed = 23,
    kBought = 24,
    kItemsArrived = 25,
    kCardUsed = AcademyDialogViewState::kCardUsed,
    kBagConfirmed = 29,
    kBagChanged = AcademyDialogViewState::kBagChanged,
  };

  AcademyOffers offers() const;
  void refreshMenu();
  void refreshSkillBookInfo();
  void skillBookCallback(engine::Object* cell);
  void countBagUse();

  void onButton(int tag) override;
  void askToRefresh();
  void refreshConfirmCallback(engine::Object* sender);
  void confirmCallback(engine::Object* sender);
  void buySelectedBook();
  /// Loads the three lists of the bag, and then posts `code`.
  void loadBag(int code);
  void handleUpdate(int code) override;
  // On the request's worker.
  void academyRefreshCallback(int result);
  void buySkillBookCallback(int result);
  void loadInfoPlayerItemListCallback(int result, engine::Dictionary* items, engine::Dictionary* equipment,
                                      engine::Dictionary* treasures);
  void refreshPlayerItemListCallback(int result, engine::Dictionary* items, engine::Dictionary* equipment,
                                     engine::Dictionary* treasures);
  void keepItems(int result, engine::Dictionary* items, engine::Dictionary* equipment, engine::Dictionary* treasures);

  // The three lists may be null, which countBagUse allows for.
  engine::Retained<Dictionary> items_;
  engine::Retained<Dictionary> equipment_;
  engine::Retained<Dictionary> treasures_;
  // Entries in the three lists when last counted. A purchase needs it below the package count.
  int bagUse_ = 0;
  // Taken from the chosen cell's tag, or 0 for none.
  int selectedBookId_ = 0;
  int seenBeginTime_ = 0;

  engine::Menu* grid_;
  engine::Label* countdown_;
  engine::Label* bagLabel_;
  engine::Sprite* picture_;
  engine::Label* name_;
  // Null until the first refreshSkillBookInfo, then replaced at each choice.
  engine::Node* description_ = nullptr;
  engine::Label* price_;
};

}  // namespace tolvar
