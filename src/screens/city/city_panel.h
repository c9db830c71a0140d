#pragma once

#include <functional>
#include <vector>

#include "engine/widgets/label.h"
#include "engine/widgets/menu.h"
#include "screens/common/kit/layout.h"

namespace tolvar {

class MainGameLayer;

/// Everything that lies over the city's map: the player's portrait and counters, the main menu, the help bar and the
/// marquee or the chat.
class CityPanel {
 public:
  explicit CityPanel(MainGameLayer& city);

  void refreshPlayerInfo();
  void showTruce(int seconds);
  /// Shows the salary and mail buttons while something waits behind them.
  void updateBadgeButtons();
  /// Out of the way while buildings are placed or moved.
  void setShown(bool shown);

  void showHelpInfo(bool shown);
  bool showsHelp() const { return helpBar_->isVisible(); }
  void setHelpLine(int index);

  /// A button of the main menu, which hides with the panel.
  engine::SpriteItem* addButton(const char* entry, Place place, std::function<void()> action,
                                const char* captionKey = nullptr);

 private:
  void addCounters();
  void addPortrait();
  void addMenu();
  engine::SpriteItem* addItem(const char* entry, Place place, std::function<void()> action, const char* captionKey);
  engine::MenuCallback menuCallback(std::function<void()> action);
  void slidePanel(bool away);
  void toggleChat();
  void showMarquee();
  void toggleBuildingInfo();
  void openFunctions();
  void openSalary();

  MainGameLayer& city_;
  const Layout& layout_;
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
};

}  // namespace tolvar
