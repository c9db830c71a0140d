#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/base/array.h"
#include "engine/base/dictionary.h"
#include "screens/common/kit/screen.h"
#include "ui/widgets/selected_delegate.h"

namespace tolvar {

class BaseItemState;
class SelectedSoldierSlideLayer;

/// One tab of the bag: a paged grid of the model's contents, the detail of the chosen cell and what can be done to
/// it. The four pages differ only by the table in `bag_page.cpp`.
class BagPage : public Screen, public SelectedDelegate {
 public:
  enum class Kind { All, Props, Treasure, Equipment };
  enum Button : int { kUse, kDiscard, kSell, kTakeApart, kButtonCount };
  /// What a page lets go of when the list says that a cell is no longer touched or tapped.
  struct Release {
    bool frameAndDetail;
    std::array<bool, kButtonCount> hides;  // by button
  };

  // The list also reports the cell pressed or tapped before a reload took it away: only `selected2` reads its cell.
  void selected(engine::Object* cell) override;
  void unselected(engine::Object* cell) override;
  void selected2(engine::Object* cell) override;
  void unselected2(engine::Object* cell) override;

  // On the worker.
  void ThrowItemCallback(int code);
  void SellEquipmentCallback(int code);
  void UseItemCallback(int code, int coin, int gold, int food, int, int, engine::Dictionary* items,
                       engine::Dictionary* equipment, engine::Dictionary* treasures, int addExp, int addGold,
                       int addFood, int addCoin, engine::Array* itemIds, engine::Array* equipmentIds,
                       engine::Array* treasureIds, engine::Array* itemCounts, engine::Array* equipmentCounts,
                       engine::Array* treasureCounts);
  void DisintegrateEquipmentCallback(int code, int coin, int gold, int food, int, int, engine::Dictionary* items,
                                     engine::Dictionary* equipment, engine::Dictionary* treasures, int addExp,
                                     int addGold, int addFood, int addCoin, engine::Array* itemIds,
                                     engine::Array* equipmentIds, engine::Array* treasureIds, engine::Array* itemCounts,
                                     engine::Array* equipmentCounts, engine::Array* treasureCounts);

  void menuuseMenuItemCallback();
  /// Discard and sell share this handler; the selected kind decides.
  void menudiscardMenuItemCallback();
  void menuSureToSellCallBack();
  void menuSureToDeleteCallBack();
  void menuTakeApartMenuItemCallback();
  void menuBuyMenuItemCallback();
  void menucloseMenuItemCallback();
  void reloadData();

  void update(float dt) override;
  bool init();

  Kind kind() const { return kind_; }
  /// The kind of the selected cell, 0 when there is none.
  int selectedKind() const { return selectedKind_; }
  int selectedUuid() const { return selectedUuid_; }

 protected:
  explicit BagPage(Kind kind);
  void handleUpdate(int code) override;
  void handleFailure(int result) override;
  /// The result code of the last failed request, which its tip reads.
  int getErrorCode() const { return errorCode_; }

 private:
  struct Cell {
    int uuid = 0;
    int kind = 0;  // 0 for an empty cell
  };

  void addGrid();
  void addDetail();
  void addButtons();
  void loadCells();
  void addCell(const BaseItemState& record, int kind, int index);
  void addEmptyCell(int index);
  void select(engine::Node* cell);
  void clearSelection();
  void hideFrameAndDetail();
  /// What the list's notice that a cell is no longer touched or tapped takes away: it differs from page to page.
  void letGo(const Release& release);
  void showButtons(const BaseItemState* record, int kind);
  void showDetail(const BaseItemState* record, int kind);
  void refreshCounts();
  void refreshPageIndex();
  void ask(const std::string& question, void (BagPage::*onOk)(), bool okSounds = true);
  void closeQuestion();
  /// Closes the question and hides the buttons, the frame and the details, but keeps the choice for the reply; its
  /// client id.
  int closeQuestionKeepingTheChoice();
  void breakDown();
  void showRewards(bool afterBreakDown);
  void keepGains(int addExp, int addGold, int addFood, int addCoin, std::initializer_list<engine::Array*> lists);
  const BaseItemState* selectedRecord() const;
  int pageCount() const;

  const Kind kind_;
  Layout layout_;
  engine::Retained<engine::Dictionary> resultItems;
  engine::Retained<engine::Dictionary> resultEquipment;
  engine::Retained<engine::Dictionary> resultTreasures;
  int selectedUuid_ = 0;
  std::string brokenName;
  int selectedIndex = 0;
  int selectedKind_ = 0;
  float pageWidth = 0;
  float pageStep_ = 0;
  std::array<int, 6> rewardAmounts{};
  std::array<engine::Retained<engine::Array>, 6> rewardLists;

  std::vector<Cell> cells_;
  SelectedSoldierSlideLayer* list_ = nullptr;
  engine::Node* frame_ = nullptr;
  std::array<engine::MenuItem*, kButtonCount> buttons_{};
  engine::Sprite* picture_ = nullptr;
  engine::Label* name_ = nullptr;
  engine::Label* introduce_ = nullptr;
  engine::Node* description_ = nullptr;
  engine::Node* leftArrow_ = nullptr;
  engine::Node* rightArrow_ = nullptr;
  engine::Label* pageIndex_ = nullptr;
  engine::Label* pageCountLabel_ = nullptr;
  engine::Label* used_ = nullptr;
  engine::Label* capacity_ = nullptr;
  std::array<int, 2> gap_{};
  std::array<float, 2> cellSize_{};
  engine::Point origin_;
  int pages_ = 1;
  int shownPage_ = 0;
  int errorCode_ = 0;
};

class AllProAndEquAndTreLayer : public BagPage {
 public:
  AllProAndEquAndTreLayer() : BagPage(Kind::All) {}
  static AllProAndEquAndTreLayer* create();
};

class PropsLayer : public BagPage {
 public:
  PropsLayer() : BagPage(Kind::Props) {}
  static PropsLayer* create();
};

class TreasureLayer : public BagPage {
 public:
  TreasureLayer() : BagPage(Kind::Treasure) {}
  static TreasureLayer* create();
};

class EquipmentLayer : public BagPage {
 public:
  EquipmentLayer() : BagPage(Kind::Equipment) {}
  static EquipmentLayer* create();
};

}  // namespace tolvar
