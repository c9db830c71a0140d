#pragma once

#include <vector>

#include "screens/heroes/hero_model.h"
#include "screens/heroes/hero_screen.h"
#include "screens/heroes/spirit_purchase.h"

namespace tolvar {

class CursorTextField;

enum class HeroDialogKind { History = 1, Training = 2, BuySpirit = 3 };

/// The current hero's history, or their spirit training with a part over it in which spirit is bought.
class HeroDialogLayer : public HeroScreen {
 public:
  static HeroDialogLayer* create(HeroDialogKind kind) { return engine::makeWithInit<HeroDialogLayer>(kind); }
  /// Only a close button, and only for the history; the text is not shown.
  static HeroDialogLayer* create(HeroDialogKind kind, const std::string& text);
  bool init(HeroDialogKind kind);

  static int CaculateMoney(int count) { return rules::spiritPrice(count); }

  void update(float dt) override;
  void onTouchEnded(const engine::Touch& touch) override;

 private:
  enum Update { kPurchased = 1 };

  struct Row {
    SpiritIncreaseType type;
    engine::Label* value;
    engine::Label* nextValue;
    engine::Label* cost;
  };

  void createHeroHistoryDialog();
  void createExerciseDialog();
  void showRows();
  void menuIncreaseCallback(engine::Object* sender);
  void menuCloseCallback();

  void createGeneralHeartLackDialog();
  void onPurchaseButton(PurchaseButton button);
  void menuAddCallback();
  void menuSubCallback();
  void menuMaxCallback();
  void menuMinCallback();
  void menuBuySpiritCallback();
  /// Cancels the purchase, back to the training beneath.
  void menuBackCallback();
  void PurchaseSoulCallback(int result);
  int typedCount() const;
  /// Ends typing, and shows the count, kept within what one purchase allows, with its price.
  void setCount(int count);
  void closeBuyPart();
  void handleUpdate(int code) override;

  engine::Label* spirit_ = nullptr;
  std::vector<Row> rows_;
  engine::Menu* trainingMenu_ = nullptr;

  // Null while no spirit is being bought.
  engine::Node* buyPart_ = nullptr;
  engine::Menu* buyMenu_ = nullptr;
  CursorTextField* countInput_ = nullptr;
  PurchaseForm form_;
};

}  // namespace tolvar
