/*
 * Ties a slider, two step buttons and two labels together, so that the number of soldiers and the
 * cost follow the slider's value. build has to run first, as it makes the slider; reset then gives
 * it a range and a price.
 */
#include "screens/city/dialogs/amount_slider.h"

#include "screens/city/dialogs/building_dialog.h"
#include "ui/layout/ui_config.h"
#include "ui/widgets/common_control_slider.h"

namespace tolvar {
namespace {

constexpr engine::Color3 kTrackTint{132, 88, 52};

}  // namespace

void AmountSlider::build(const Layout& layout, engine::Menu* menu, engine::Label* amount, engine::Label* cost) {
  amount_ = amount;
  cost_ = cost;
  engine::Sprite* track = layout.sprite(nullptr, "sprSlider1");
  track->setColor(kTrackTint);
  slider_ = layout.config().createCommonControlSliderByXml("pSlider", track, layout.sprite(nullptr, "sprSlider2"),
                                                           layout.sprite(nullptr, "sprButton1"));
  // The other methods use the slider unchecked, so one is made even when the layout yields none.
  if (!slider_) slider_ = engine::Slider::create(nullptr, nullptr, nullptr);
  addTo(menu->getParent(), slider_, {dialog_z::kSlider, dialog_tag::kSlider});
  // Holds this, so the object must stay at its address while the slider can call back.
  slider_->setValueChangedCallback([this] { changeSoldierCountBySlider(); });
  layout.addAll(menu->getParent(), {"sprLeftBG", "sprRightBG", "sprCoinIcon"});

  const auto step = [this](float by) { return [this, by] { slider_->setValue(slider_->getValue() + by); }; };
  layout.button(menu, "pLeftMenuItem", step(-1), {dialog_z::kItem, dialog_tag::kMinus});
  layout.button(menu, "pRightMenuItem", step(1), {dialog_z::kItem, dialog_tag::kPlus});
}

void AmountSlider::reset(int maximum, int price) {
  // Set before the slider is touched, as its callback multiplies by it.
  price_ = price;
  slider_->setMinimumValue(0);
  slider_->setMaximumValue(static_cast<float>(maximum));
  slider_->setValue(0);
}

void AmountSlider::changeSoldierCountBySlider() {
  showNumber(amount_, amount());
  // Widened before the product: 50000 soldiers at 50000 each make 2500000000, more than a 32-bit
  // int holds.
  showNumber(cost_, static_cast<long long>(amount()) * price_);
}

}  // namespace tolvar
