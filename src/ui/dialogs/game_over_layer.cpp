/*
 * Asks whether to quit and either ends the director or closes itself and gives the back key back
 * to the opener. A second way out runs through `update`, which polls a source installed once for
 * all dialogs of this type.
 */
#include "ui/dialogs/game_over_layer.h"

#include "data/language_mgr.h"
#include "engine/scene/director.h"
#include "ui/widgets/buttons.h"

namespace tolvar {
namespace {

constexpr char kName[] = "GameOverLayer";
constexpr int kQuestionTag = 0;

// Shared by all instances and empty until `setExitRequestSource` is called.
std::function<bool()> takeExitRequest;

}  // namespace

GameOverLayer::GameOverLayer(engine::Layer* owner) : BlockingLayer(kShadeColor), owner_(owner) {
  setName(kName);
  const UIConfig layout(layoutPath(kName));
  addChild(layout.createScale9SpriteByXml("scale9SpriteBg"));
  addChild(layout.createScale9SpriteByXml("scale9SpriteInside"));
  addChild(layout.createLabelByXml("TitleBMF", languageText(kName, "Title")));
  addChild(layout.createLabelByXml("tipLabel", languageText(kName, "AreYouSureToExit")), 0, kQuestionTag);
  auto* menu = engine::Menu::createAtOrigin();
  menu->addChild(createCaptionedButton(layout, "mitOK", "OKLabel", languageText(kName, "OK"),
                                       {this, &GameOverLayer::menuGameOverButtonCallback}));
  auto* cancel = createCaptionedButton(layout, "mitBack", "CancelLabel", languageText(kName, "Cancel"),
                                       {this, &GameOverLayer::menuCancelCallback});
  menu->addChild(cancel);
  addChild(menu);
}

void GameOverLayer::setExitRequestSource(std::function<bool()> takeRequest) {
  takeExitRequest = std::move(takeRequest);
}

void GameOverLayer::menuGameOverButtonCallback() {
  playButtonSound();
  engine::Director::shared().end();
}

void GameOverLayer::menuCancelCallback() {
  playButtonSound();
  // This must precede the removal, which takes away the parent and may destroy the dialog. With no
  // owner and a parent that is not a layer, no back key is touched.
  if (auto* owner = owner_ ? owner_ : dynamic_cast<engine::Layer*>(getParent())) owner->setBackKeyEnabled(true);
  removeFromParent();
}

void GameOverLayer::update(float) {
  // The first test matters because calling an empty `std::function` throws. Asking also clears the
  // request, so ask once per update.
  if (takeExitRequest && takeExitRequest()) engine::Director::shared().end();
}

}  // namespace tolvar
