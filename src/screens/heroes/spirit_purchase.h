// The form with which spirit and pure spirit are bought.
#pragma once

#include <functional>
#include <optional>

#include "screens/common/kit/layout.h"

namespace tolvar {

/// The numbers are the buttons' tags.
enum class PurchaseButton { Plus, Minus, Maximum, Minimum, Buy, Cancel };

/// The tags that the two dialogs give the form's total price and count background.
struct PurchaseFormTags {
  int totalPrice;
  std::optional<int> countBackground;
};

struct PurchaseForm {
  engine::Label* totalPrice = nullptr;
  engine::Node* countBackground = nullptr;
  engine::Menu* menu = nullptr;
};

/// Everything but the count input. The layout's section is "HeroDialogLayer". The buttons make no sound.
PurchaseForm addPurchaseForm(const Layout& layout, engine::Node* parent, PurchaseFormTags tags,
                             const std::function<void(PurchaseButton)>& pressed);

}  // namespace tolvar
