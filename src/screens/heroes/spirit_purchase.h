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
};

/// The pictures and texts, to which a dialog adds its count input and then the buttons. The layout's section is
/// "HeroDialogLayer".
PurchaseForm addPurchaseForm(const Layout& layout, engine::Node* parent, PurchaseFormTags tags);
/// The buttons, in a menu at the origin; they make no sound.
engine::Menu* addPurchaseButtons(const Layout& layout, engine::Node* parent,
                                 const std::function<void(PurchaseButton)>& pressed);

}  // namespace tolvar
