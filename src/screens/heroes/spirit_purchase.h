// The form with which spirit and pure spirit are bought.
#pragma once

#include <functional>

#include "screens/common/kit/layout.h"

namespace tolvar {

/// The numbers are the buttons' tags.
enum class PurchaseButton { Plus, Minus, Maximum, Minimum, Buy, Cancel };

struct PurchaseForm {
  engine::Label* totalPrice = nullptr;
  engine::Node* countBackground = nullptr;
  engine::Menu* menu = nullptr;
};

/// Everything but the count input. The layout's section is "HeroDialogLayer". The buttons make no sound.
PurchaseForm addPurchaseForm(const Layout& layout, engine::Node* parent,
                             const std::function<void(PurchaseButton)>& pressed);

}  // namespace tolvar
