#pragma once

#include <vector>

#include "screens/common/kit/layout.h"

namespace tolvar {

/// The sixteen cards of a victory, the marker that runs over them and the frame that shows what it stands on. The
/// server has drawn the prize already; this is only the show.
class CardLottery {
 public:
  /// `layout` is the victory panel's common set, and must outlive this.
  CardLottery(engine::Node& panel, const Layout& layout);

  void layOutCards(const Layout& cardLayout, std::vector<int> cards);

  /// Starts the marker towards a card that shows the prize. The callbacks ask for `step` and `finish`. A prize on no
  /// card ends the run at once.
  void lotteryAction(int prize, engine::Callback<> stepDone, engine::Callback<> runDone);
  void step();
  void finish(int prize);

  /// Where the cards lie, in order.
  const std::vector<engine::Point>& getCardPositions() const { return positions_; }
  /// The marker's steps so far in this run, and the card that it ends on.
  int getMarkerStep() const { return markerStep_; }
  int getPickedCard() const { return pickedCard_; }

 private:
  void show(int card);

  engine::Node& panel_;
  const Layout& layout_;
  std::vector<engine::Point> positions_;
  std::vector<int> cards_;
  engine::Node* prizeFrame_;
  engine::Label* prizeName_;
  engine::Node* marker_ = nullptr;
  int markerStep_ = 0;
  int pickedCard_ = 0;
};

}  // namespace tolvar
