/*
 * Builds the time-out message and runs the installed return function when it is confirmed. A
 * static flag, set in `create` and cleared in `menuCallback`, keeps a second dialog from being
 * made meanwhile.
 */
#include "ui/dialogs/timeout_dialog.h"

#include "data/language_mgr.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/shade_layer.h"

namespace tolvar {
namespace {

constexpr char kName[] = "TimeoutDialog";
constexpr int kTouchPriority = -254;
constexpr int kMenuTag = 0;

std::function<void()> showTitle;

}  // namespace

TimeoutDialog::TimeoutDialog() : BlockingLayer(kNoShade, kTouchPriority) {
  setName(kName);
  auto* shade = ShadeLayer::create();
  shade->setContentSize(engine::kDesignSize * 2);
  shade->setPosition({-200, -200});
  addChild(shade, -1);

  const UIConfig layout(layoutPath(kName));
  auto* frame = layout.createScale9SpriteByXml("sprBG");
  auto* well = layout.createScale9SpriteByXml("sprBG2");
  // The entry's x is read before the position is overwritten. In a frame of 400 by 300, an x of 20
  // puts the well at (200, 170), in the frame's own coordinates because it becomes its child.
  if (frame && well) {
    // The entry's x says how far above the frame's centre the well lies.
    well->setPosition(frame->getContentSize().center() + engine::Point{0, well->getPositionX()});
    frame->addChild(well);
  }
  addChild(frame);
  addChild(layout.createLabelByXml("pTtfTimeout", languageText("systemTips", "timeout")));

  if (auto* menu = layout.createMenuByXml("pMenu")) {
    // One lower than the dialog's own, so that the button gets touches ahead of the layer that
    // blocks them.
    menu->setTouchPriority(kTouchPriority - 1);
    menu->addChild(createCaptionedButton(layout, "menuItem1", "pBMFontCancel", languageText("commonTips", "confirm"),
                                         {this, &TimeoutDialog::menuCallback}));
    addChild(menu, menu->getZOrder(), kMenuTag);
  }
}

TimeoutDialog* TimeoutDialog::create() {
  // The exchange sets the flag and yields its old value in one step, so a repeated call gets null.
  return std::exchange(m_isCreateTimeoutDialog, true) ? nullptr : engine::make<TimeoutDialog>();
}

void TimeoutDialog::setReturnToTitle(std::function<void()> returnToTitle) { showTitle = std::move(returnToTitle); }

void TimeoutDialog::menuCallback() {
  playButtonSound();
  if (showTitle) showTitle();
  // Cleared last, so `create` still returns null while the title is being brought up. The flag is
  // static and can be written even if the dialog is gone by then.
  m_isCreateTimeoutDialog = false;
}

}  // namespace tolvar
