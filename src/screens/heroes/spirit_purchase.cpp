/*
 * Builds the two halves of a purchase dialog from layout entries and leaves the arithmetic to the
 * caller, which gets the total's label to rewrite and one callback that is told which button was
 * pressed.
 */
#include "screens/heroes/spirit_purchase.h"

namespace tolvar {

PurchaseForm addPurchaseForm(const Layout& layout, engine::Node* parent, PurchaseFormTags tags) {
  layout.addAll(layout.add(parent, "sprBg"), {"sprBgInside", "sprBgInside2"});
  layout.addAll(parent, {"sprIcon", "sprNameBG"});
  // The language key itself comes from the layout, so the name can change without a change here.
  layout.caption(parent, "spiritName", layout.string("nameKey"));
  layout.caption(parent, "UnitPriceBMF", "UnitPrice");
  layout.addAll(parent, {"UnitPriceIcon", "UnitPriceNum"});
  layout.caption(parent, "TotalPriceBMF", "TotalPrice");
  layout.add(parent, "TotalPriceIcon");
  PurchaseForm form;
  // The total starts as the unit price, which is right for a count of one.
  form.totalPrice = layout.label(parent, "TotalPriceNum", layout.string("unitPrice"), {.tag = tags.totalPrice});
  form.countBackground = layout.add(parent, "sprCountBG", {.tag = tags.countBackground});
  return form;
}

engine::Menu* addPurchaseButtons(const Layout& layout, engine::Node* parent,
                                 const std::function<void(PurchaseButton)>& pressed) {
  auto* menu = addTo(parent, engine::Menu::createAtOrigin());
  const auto add = [&](const char* entry, PurchaseButton button) {
    // The enum's value becomes the item's tag, so reordering PurchaseButton changes the tags.
    return layout.item(menu, entry, [pressed, button] { pressed(button); }, {1, static_cast<int>(button)});
  };
  add("pSubMenuItemSprite", PurchaseButton::Minus);
  add("pAddMenuItemSprite", PurchaseButton::Plus);
  // The two buttons carry their words.
  add("pMinMenuItemSprite", PurchaseButton::Minimum);
  add("pMaxMenuItemSprite", PurchaseButton::Maximum);
  centered(layout.caption(add("mitBuy", PurchaseButton::Buy), "BuyBMF", "OK"));
  centered(layout.caption(add("mitClose", PurchaseButton::Cancel), "CloseBMF", "Cancel"));
  return menu;
}

}  // namespace tolvar
