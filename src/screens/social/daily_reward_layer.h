#pragma once

#include "screens/common/kit/screen.h"

namespace tolvar {

/// The salary panel: the pay of the player's rank, the gift for days in a row, and the VIP gift.
class DailyRewardLayer : public Screen {
 public:
  DailyRewardLayer(int loginDays, int vipLevel, int salary, const std::string& rankTitle);
  static DailyRewardLayer* create(int loginDays, int vipLevel, int salary, const std::string& rankTitle) {
    return engine::make<DailyRewardLayer>(loginDays, vipLevel, salary, rankTitle);
  }

 private:
  void addSalary(int salary, const std::string& rankTitle);
  /// The five days, the one of today marked, and the VIP level's tile.
  void addTiles(int loginDays, int vipLevel);
  /// What today's login and the VIP level bring.
  void addGifts(int loginDays, int vipLevel);
  /// A frame around a gift's picture, which is lit and bordered when the player gets it today.
  Node* addTile(const char* frameEntry, const char* iconEntry, const std::string& picture, bool earned);
  void addDescription(const std::string& text, engine::Point topLeft);

  void receive();
  void gainDailyRewardCallback(int result);
  void handleUpdate(int code) override;

  Layout layout_{"DailyRewardLayerUIConfig.xml", "DailyRewardLayer"};
};

}  // namespace tolvar
