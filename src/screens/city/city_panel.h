#pragma once

#include <functional>
#include <vector>

#include "data/city_defence.h"
#include "engine/base/dictionary.h"
#include "engine/widgets/label.h"
#include "engine/widgets/menu.h"
#include "screens/city/city_parts.h"
#include "screens/common/kit/layout.h"

namespace tolvar {

class CityView;

/// Everything that lies over the city's map: the player's portrait and counters, the main menu, the help bar and the
/// marquee or the chat.
class CityPanel : private CityPart {
 public:
  CityPanel(const CityContext& city, CityView& view);
  void handle(int code);

  void refreshPlayerInfo();
  void showTruce(int seconds);
  /// Shows the salary and mail buttons while something waits behind them.
  void updateBadgeButtons();
  /// Out of the way while buildings are placed or moved.
  void setShown(bool shown);

  void showHelpInfo(bool shown);
  void setHelpLine(int index);
  /// Once a second: the help bar shows its next line every few seconds.
  void rotateHelp(float dt);

  /// A button of the main menu, which hides with the panel. Its picture carries its words.
  engine::SpriteItem* addButton(const char* entry, Place place, std::function<void()> action);

 private:
  void addCounters();
  void addPortrait();
  void addMenu();
  engine::SpriteItem* addItem(const char* entry, Place place, std::function<void()> action);
  engine::MenuCallback menuCallback(std::function<void()> action);
  void slidePanel(bool away);
  void toggleChat();
  void showMarquee();
  void toggleBuildingInfo();
  void openFunctions();
  void openSalary();
  void loadKing();
  void loadMoneyPacks();
  void loadStates();
  // On the request's worker.
  void getCityDefenceToKingSceneCallback(int result, CityDefence defence);
  void getMoneyPackInfoCallback(int result, const std::vector<int>& packIds, const std::vector<int>& amounts,
                                const std::vector<double>& prices, bool firstPayment);
  void getPlayerStatusCallback(int result, engine::Dictionary* states);

  CityView& view_;
  std::vector<engine::Retained<engine::Node>> hiddenWhilePlacing_;
  engine::Node* counters_ = nullptr;
  engine::Sprite* arrow_ = nullptr;
  engine::Label* soldiers_ = nullptr;
  engine::Label* provisions_ = nullptr;
  engine::Label* coin_ = nullptr;
  engine::Label* gold_ = nullptr;
  engine::Label* cash_ = nullptr;
  engine::Label* level_ = nullptr;
  engine::Node* truceIcon_ = nullptr;
  engine::Label* truceTime_ = nullptr;
  engine::Menu* menu_ = nullptr;
  engine::MenuItem* slideAway_ = nullptr;
  engine::MenuItem* salary_ = nullptr;
  engine::MenuItem* mail_ = nullptr;
  engine::MenuItem* buildingInfo_ = nullptr;
  engine::Node* helpBar_ = nullptr;
  engine::Label* helpText_ = nullptr;
  engine::Retained<engine::Node> chat_;
  float sinceHelp_ = 0;
  int helpIndex_ = 0;
  // What the replies bring, until the next frame opens their screen.
  CityDefence defence_;
  struct {
    std::vector<int> ids, amounts;
    std::vector<double> prices;
    bool firstPayment = false;
  } packs_;
  engine::Retained<engine::Dictionary> states_;
};

}  // namespace tolvar
