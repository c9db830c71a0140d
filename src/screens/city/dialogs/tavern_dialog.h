/*
 * Declares a recruiting dialog on top of OfferDialog, with the retained heroes and treasures, the
 * selected hero and a countdown as its state. Request callbacks run on the request's worker, while
 * handleUpdate takes update codes. Two of those codes come from TavernDialogViewState, so another
 * dialog can raise them: UsingTreasureDialog sets kCardUsed there once a card is spent.
 */
#pragma once

#include <array>

#include "screens/city/dialogs/offer_dialog.h"
#include "screens/common/mailboxes/view_states.h"

namespace tolvar {

class HeroInfo;

/// The tavern, where heroes are recruited for coin.
class TavernDialog : public OfferDialog {
 public:
  TavernDialog(PlayerState* player, BuildingState* tavern, engine::Dictionary* heroes);
  static TavernDialog* create(PlayerState* player, BuildingState* tavern, engine::Dictionary* heroes) {
    return engine::make<TavernDialog>(player, tavern, heroes);
  }

  void update(float dt) override;

 private:
  // One int carries all of these into handleUpdate, so a new code must differ from the literal
  // ones and from the two taken from TavernDialogViewState.
  enum Update {
    kRecruited = 15,
    kDismissConfirmed = 16,
    kRefreshConfirmed = 17,
    kRefreshed = 18,
    kRenewed = 19,
    kCardUsed = TavernDialogViewState::kCardUsed,
    kItemsArrived = 25,
    kHeroesChanged = TavernDialogViewState::kHeroesChanged,
  };

  void addDetailSide();
  TavernOffers offers() const;
  void refreshTavernHeroMenu();
  void refreshHeroInfo();
  void showHeroCount();
  void tavernHeroCallback(engine::Object* cell);

  void onButton(int tag) override;
  void onClose() override;
  void askToRefresh();
  void refreshHeroConfirmCallback(engine::Object* sender);
  void dismissConfirmCallback(engine::Object* sender);
  void refreshOffers();
  void recruitSelectedHero();
  void welcomeRecruit();
  void restartCountdown();
  void renewOffers();

  void handleUpdate(int code) override;
  // On the request's worker.
  void addHeroCallback(int result);
  void tavernRefreshCallback(int result);
  void buildingHarvestCallback(int result);
  void loadInfoPlayerHeroCallback(int result, engine::Dictionary* heroes);
  void loadInfoPlayerItemListCallback(int result, engine::Dictionary* items, engine::Dictionary* equipment,
                                      engine::Dictionary* treasures);

  engine::Retained<engine::Dictionary> heroes_;
  engine::Retained<engine::Dictionary> treasures_;
  // A plain pointer that keeps nothing alive, unlike the two retained dictionaries above. It
  // starts as null, which means that no hero is selected.
  const HeroInfo* selectedHero_ = nullptr;
  std::string recruitName_;
  double remaining_ = 0;
  float elapsed_ = 0;
  /// From a renewal's request until its success; so none follows one that failed.
  bool renewing_ = false;

  // None of the widget pointers from here on has an initial value, so they must be set before
  // anything reads them.
  engine::Menu* grid_;
  engine::Label* heroCount_;
  engine::Label* countdown_;
  engine::Label* hitPoints_;
  std::array<engine::Label*, 4> attributes_;
  engine::Sprite* picture_;
  engine::Label* name_;
  engine::Label* skill_;
  engine::Label* price_;
};

}  // namespace tolvar
