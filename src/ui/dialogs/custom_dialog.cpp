/*
 * Lays out a modal message from a layout file and passes button presses on to the callbacks given
 * at creation. The constructor builds the frame, the message and a menu of captioned buttons, and
 * `_createDialogPlus` can later swap that menu for one with pictures. Both go through
 * `setButtons`, so the variant decides about Cancel either way. `cleanup` drops the callbacks and
 * their target.
 */
#include "ui/dialogs/custom_dialog.h"

#include "data/language_mgr.h"
#include "engine/widgets/nine_slice.h"
#include "ui/widgets/buttons.h"

namespace tolvar {
namespace {

using engine::MenuCallback;

constexpr char kName[] = "CustomDialog";
constexpr int kPictureButtonSet = 1;
constexpr engine::Point kLoneOkPosition{375, 145};
constexpr engine::Point kPairedOkPosition{499, 145};
constexpr char kRibbon[] = "title_ribbon.png";
/// How far a ribbon's centre lies below its title's, so that the words sit a little above its middle.
constexpr float kRibbonBelowTitle = 4;
enum Tag { kOkTag, kCancelTag, kMenuTag };

}  // namespace

// The target is read from the members `ok_` and `cancel_`, not from the moved-from parameters, so
// both must stay declared before `target_`. OK's target wins; Cancel's counts when OK has none.
CustomDialog::CustomDialog(Node* extraNode, const std::string& message, MenuCallback ok, MenuCallback cancel,
                           CustomDialogVariant variant)
    : BlockingLayer(kShadeColor),
      ok_(std::move(ok)),
      cancel_(std::move(cancel)),
      target_(ok_.target() ? ok_.target() : cancel_.target()),
      variant_(variant) {
  setName(kName);
  const UIConfig layout(layoutPath(kName));
  addChild(layout.createScale9SpriteByXml("scale9SpriteBg"));
  addChild(layout.createScale9SpriteByXml("scale9SpriteInside"));
  addChild(extraNode);
  addChild(layout.createLabelByXml("labelMsg", message));
  setButtons(createCaptionedButton(layout, "misOkMenuItem", "OKLabel", languageText(kName, "OK"),
                                   {this, &CustomDialog::menuupdateMenuItemCallback}),
             createCaptionedButton(layout, "misBackMenuItem", "CancelLabel", languageText(kName, "Cancel"),
                                   {this, &CustomDialog::menubackMenuItemCallback}));
}

CustomDialog* CustomDialog::create(Node* extraNode, const std::string& message, MenuCallback ok, MenuCallback cancel,
                                   CustomDialogVariant variant) {
  return engine::make<CustomDialog>(extraNode, message, std::move(ok), std::move(cancel), variant);
}

CustomDialog* CustomDialog::create(Node* extraNode, const std::string& message, const std::string& okFrame,
                                   const std::string& cancelFrame, const std::string&, const std::string&,
                                   MenuCallback ok, MenuCallback cancel, CustomDialogVariant variant) {
  auto* dialog = create(extraNode, message, std::move(ok), std::move(cancel), variant);
  // The frames arrive after the constructor has run, so `_createDialogPlus` can be called only on
  // the finished dialog.
  dialog->okFrame_ = okFrame;
  dialog->cancelFrame_ = cancelFrame;
  return dialog;
}

void CustomDialog::_createDialogPlus() {
  // Sets count from 0, so this reads the second one in the same layout file.
  const UIConfig layout(layoutPath(kName), kPictureButtonSet);
  const auto button = [&](const std::string& name, const std::string& frame, MenuCallback callback) {
    auto* normal = layout.createSpriteByXml(name, engine::Sprite::createWithFrameName(frame));
    auto* selected = layout.createSpriteByXml(name + "Selected", engine::Sprite::createWithFrameName(frame));
    return engine::SpriteItem::create(normal, selected, std::move(callback));
  };
  auto* cancel = button("backMenuItem", cancelFrame_, {this, &CustomDialog::menubackMenuItemCallback});
  cancel->setPosition(layout.getPoint("backPosition"));
  // The old menu goes first, since `setButtons` adds another under the same name.
  findByName("buttons")->removeFromParent();
  setButtons(button("okMenuItem", okFrame_, {this, &CustomDialog::menuupdateMenuItemCallback}), cancel);
}

void CustomDialog::showRibbonUnder(const engine::Node& title) {
  auto* frame = findByName<engine::NineSlice>("scale9SpriteBg");
  // The scale is a divisor below.
  if (!frame || frame->getScaleY() == 0) return;
  // The part of the frame above its anchor is added to its position. With y 320, anchor 0.5,
  // height 200 and scale 1.5 the top is 470.
  const float top =
      frame->getPositionY() + (1 - frame->getAnchorPoint().y) * frame->getContentSize().height * frame->getScaleY();
  // The distance is divided by the scale because the ribbon is placed in the frame's own units.
  // For a top of 470, a title at 460 and scale 1.5 it is 14 / 1.5, about 9.3. Title and frame must
  // share a coordinate space.
  const float drop = (top - title.getPositionY() + kRibbonBelowTitle) / frame->getScaleY();
  frame->setRibbon(engine::SpriteFrameCache::shared().require(kRibbon), 0, drop);
}

void CustomDialog::cleanup() {
  // The target is usually an ancestor, and may be the very node whose clean-up got here.
  if (target_) target_->keepForFrame();
  target_.reset();
  ok_ = cancel_ = nullptr;
  BlockingLayer::cleanup();
}

// Cancel joins the menu in both variants and is merely hidden for `OkOnly`. OK's place is set
// here, while Cancel must come with its own.
void CustomDialog::setButtons(engine::MenuItem* ok, engine::MenuItem* cancel) {
  const bool okOnly = variant_ == CustomDialogVariant::OkOnly;
  if (ok) ok->setPosition(okOnly ? kLoneOkPosition : kPairedOkPosition);
  if (cancel) cancel->setVisible(!okOnly);
  auto* menu = engine::Menu::createAtOrigin();
  menu->setName("buttons");
  menu->addChild(ok, 0, kOkTag);
  menu->addChild(cancel, 0, kCancelTag);
  addChild(menu, 0, kMenuTag);
}

}  // namespace tolvar
