#pragma once

#include <map>
#include <memory>
#include <set>

#include "net/request_types.h"
#include "screens/campaign/rankings/ten_row_pager.h"
#include "screens/common/kit/screen.h"

namespace tolvar {

class ScrollMenu;

/// The leaderboards of five kinds: the first three in large panels, the others in a list that loads as it scrolls, and
/// the player's own place in each.
class RankingListLayer : public Screen {
 public:
  /// Takes the first page of the first kind, and the player's own places.
  static RankingListLayer* create(std::shared_ptr<RankingPage> rows, const PlayerRanks& ownRanks) {
    return engine::makeWithInit<RankingListLayer>(std::move(rows), ownRanks);
  }
  bool init(std::shared_ptr<RankingPage> rows, const PlayerRanks& ownRanks);

  void selectRankingTypeCallback(engine::Object* tab);
  void menuCallback(engine::Object* item);
  void loadRankingInfoCallback();
  void rankingMenuCallback() {}
  void getRankInfoCallback(int result, std::shared_ptr<RankingPage> rows);

  /// "u_05_03_01.png".
  static std::string getSquarePicture(int photo);
  static std::string changeShowCount(int value);
  int currentType() const { return type_; }

 private:
  void handleUpdate(int code) override;
  void handleFailure(int result) override;

  void refreshRankingInfo();
  void refreshRankingMenu();
  engine::Node* createSprite(const PlayerRankingListInfo& row) const;
  void addCaptions();
  void requestPage(int page);

  std::unique_ptr<Layout> layout_;
  std::unique_ptr<Layout> rowLayout_;
  RankingPage rows_;
  std::shared_ptr<RankingPage> arrived_;
  PlayerRanks ownRanks_;
  TenRowPager pager_{0};
  std::set<int> listed_;
  int type_ = 1;
  engine::Menu* types_ = nullptr;
  ScrollMenu* list_ = nullptr;
};

}  // namespace tolvar
