#pragma once

#include "data/building_state.h"
#include "data/player_state.h"
#include "screens/city/dialogs/building_dialog.h"

namespace tolvar {

/// What the tavern and the academy share: a grid of six offers that a refresh or a card renews.
class OfferDialog : public BuildingDialog {
 protected:
  static constexpr int kCellCount = 6;

  /// Where the first of the cells stands, and how far to the right and down the others follow.
  struct Grid {
    engine::Point first;
    engine::Point step;
  };

  /// The button that takes the selected offer: its entry, its caption's entry and language key, and its tag.
  struct TakeButton {
    std::string name;
    std::string caption;
    std::string key;
    int tag;
  };

  /// The menu holds Cancel, the refresh, `take` and the card button, in that order.
  OfferDialog(const std::string& name, const std::string& section, Backdrop backdrop, BuildingState* building,
              PlayerState* player, const TakeButton& take);

  /// Captions the refresh button: free while any free refresh is left, else with its price.
  void showRefreshTerms(int freeRefreshes);
  engine::MenuItem* addCell(engine::Menu* menu, const Grid& grid, int index, engine::MenuCallback callback);
  /// Disables a cell without an offer, which gets the empty name plate `plateEntry`. When the building has yet to open
  /// it, the plate is hidden, and the cell gets a lock and the label `levelEntry`, which names that level between two
  /// language texts.
  void closeCell(engine::MenuItem* cell, int index, const std::string& plateEntry, const std::string& levelEntry,
                 const std::string& beforeKey, const std::string& afterKey);
  /// Asks the question with the language text `key` of the section, until either button.
  void ask(const std::string& section, const std::string& key, engine::MenuCallback confirmed);
  /// What a question's confirm button does: closes it and posts `code`.
  void answered(int code);
  /// Opens the list of this building's cards; false when the player has none.
  bool offerCards(engine::Dictionary* treasures);
  /// Until the offers renew, by the building's record.
  double secondsToRenewal() const;

  engine::Retained<BuildingState> building_;
  engine::Retained<PlayerState> player_;

 private:
  engine::Label* refreshCaption_;
  engine::Node* cashIcon_;
  engine::Label* refreshPrice_;
};

}  // namespace tolvar
