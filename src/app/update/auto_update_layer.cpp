/*
 * Leads the player from the update service's reply to the title screen. The reply is stored and
 * the dialogs' buttons leave marks, and update acts on both in a later frame. A reply leads to a
 * dialog or straight to the file check, after which the updater downloads what has changed and
 * reports back through callbacks. Success ends in endUpdate, which calls the target and removes
 * the layer; a failed request or download ends the game.
 */
#include "app/update/auto_update_layer.h"

#include <utility>

#include "app/update/dialog_marks.h"
#include "data/language_mgr.h"
#include "engine/actions/instant_actions.h"
#include "engine/base/log.h"
#include "engine/scene/director.h"
#include "engine/system/message_box.h"
#include "net/game_state.h"
#include "platform/java/jni_utilities.h"
#include "platform/java/play_video.h"
#include "platform/number_text.h"
#include "platform/user_preferences.h"
#include "screens/common/models/before_game_model.h"
#include "screens/entry/title_layer.h"

namespace tolvar {
namespace {

using enum ConfirmDialogType;

enum Tag { kTagClientDialog, kTagNoNetworkDialog, kTagNoWifiDialog };

constexpr float kFontSize = 26;
constexpr float kLabelsLeft = -200;

std::string text(const char* key) { return languageText("AutoUpdateLayer", key); }

void placeOnLine(engine::Label* label, int line) {
  label->setAnchorPoint({0, 0.5f});
  label->setPosition({kLabelsLeft, -kFontSize * static_cast<float>(line)});
}

}  // namespace

LoadResourcesScene::LoadResourcesScene() : ColorLayer({0, 0, 0, 255}) {
  AutoUpdateLayer* layer = addTo(this, AutoUpdateLayer::create());
  // Setting the target after create is early enough, because the layer's constructor only records
  // a failure and leaves the handling to update.
  layer->setTarget({this, &LoadResourcesScene::loadResourcesCallback});
  layer->setPosition(engine::kDesignSize.center());
}

void LoadResourcesScene::loadResourcesCallback() { engine::Director::shared().replaceScene(TitleLayer::scene()); }

AutoUpdateLayer::AutoUpdateLayer() {
  LanguageMgr::sharedLanguageMgr()->init(kLanguageFile);
  engine::SpriteFrameCache::shared().addSheet("plist/texture_02.plist");
  engine::SpriteFrameCache::shared().addSheet("plist/button_05.plist");
  statusLabel_ = addTo(this, engine::FontLabel::create("", kFontSize));
  updater_ = addTo(this, AutoUpdater::create());
  if (!GameState::shareState()->doLoadResources(updater_->getResourcesVersion(), this,
                                                &AutoUpdateLayer::loadResourcesCallback)) {
    // A request that could not be started is treated like a failed reply, so the next update shows
    // the network dialog.
    replyResult_ = result::kFailed;
  }
  scheduleUpdate();
}

void AutoUpdateLayer::loadResourcesCallback(int result, int version, const std::string& baseUrl,
                                            const std::string& list, bool clientUpdateRequired, int newestClient,
                                            const std::string& clientUrl, const std::string& announcementUrl) {
  offer_ = {version, baseUrl, list, clientUpdateRequired, newestClient, clientUrl, announcementUrl};
  replyResult_ = result;
}

void AutoUpdateLayer::update(float) {
  // The result is emptied before it is handled, so one reply cannot open its dialog again in the
  // next frame.
  if (const auto result = std::exchange(replyResult_, std::nullopt)) handleReply(*result);
  const std::string mark = takeMark(getChildByTag(kTagClientDialog));
  // kMarkUpdate comes from updateCancelCallback: the player declined the newer program and goes on
  // with the files. kMarkNoWifi comes from updateConfirmCallback, when the program was wanted but
  // the network is not wifi.
  if (mark == kMarkUpdate || mark == kMarkUpdateResources) {
    checkFiles();
  } else if (mark == kMarkNoWifi) {
    addDialog(
        ConfirmDialog::create(ConfirmAndCancel, text("noWIFI"), {this, &AutoUpdateLayer::updateWithoutWIFICallback}),
        kTagNoWifiDialog);
  }
}

// The result is tested first, since the offer counts only in a good reply. With a newest client of
// 12, a program of version 12 or 13 goes straight to the files, while version 11 gets a dialog:
// one button if the update is required, otherwise a choice to go on without it.
void AutoUpdateLayer::handleReply(int result) {
  const engine::MenuCallback getClient{this, &AutoUpdateLayer::updateConfirmCallback};
  if (result != result::kServiceOk) {
    addDialog(ConfirmDialog::create(OneButton, text("noNetwork"), {this, &AutoUpdateLayer::networkTimeoutCallback}),
              kTagNoNetworkDialog);
  } else if (offer_.newestClient <= engine::parseInt(BeforeGameModel3Object::GetGameVersion())) {
    checkFiles();
  } else if (offer_.clientUpdateRequired) {
    addDialog(ConfirmDialog::create(OneButton, text("enforcementUpdate"), getClient), kTagClientDialog);
  } else {
    const engine::MenuCallback goOn{this, &AutoUpdateLayer::updateCancelCallback};
    addDialog(ConfirmDialog::create(ConfirmAndCancel, text("chooseUpdate"), getClient, goOn), kTagClientDialog);
  }
}

void AutoUpdateLayer::addDialog(engine::Node* dialog, int tag) {
  // The layer's origin is the middle of the screen, so the dialog is moved back by half the design
  // size to start at the screen's corner.
  addTo(this, dialog, {.tag = tag})->setPosition(-engine::kDesignSize.center());
}

void AutoUpdateLayer::updateConfirmCallback(engine::Object* button) {
  const auto network = kvo::PlayVideo::getAPNType();
  if (!network) return engine::logInfo("update", "jni: not exist function");
  *network == "wifi" ? updateWithoutWIFICallback() : markDialogOf(button, kMarkNoWifi, false);
}

void AutoUpdateLayer::updateCancelCallback(engine::Object* button) { markDialogOf(button, kMarkUpdate, true); }

// Opens the new program's page and ends the game, so no files are checked on this path.
void AutoUpdateLayer::updateWithoutWIFICallback() {
  kvo::JniUtilities::viewUrl(offer_.clientUrl.c_str());
  exitCallback();
}

void AutoUpdateLayer::exitCallback() { engine::Director::shared().end(); }

void AutoUpdateLayer::checkFiles() {
  updater_->checkSCB(static_cast<unsigned>(offer_.version), offer_.baseUrl, offer_.list,
                     {this, &AutoUpdateLayer::checkUpdateSCB});
}

void AutoUpdateLayer::checkUpdateSCB() {
  // With nothing to fetch there is no progress label, and the updater is never run.
  if (!updater_->getNeedUpdate()) return updateSCB();
  statusLabel_->setString("Updating...");
  placeOnLine(statusLabel_, 0);
  progressLabel_ = addTo(this, engine::FontLabel::create("0%", kFontSize));
  progressLabel_->setName("progressLabel");
  placeOnLine(progressLabel_, 1);
  // The label must exist before this, because runUpdate reports progress at once and
  // progressCallback writes to the label.
  updater_->setStateTarget({this, &AutoUpdateLayer::progressCallback});
  updater_->runUpdate({this, &AutoUpdateLayer::updateSCB}, {this, &AutoUpdateLayer::updateFCB});
}

void AutoUpdateLayer::checkUpdateFCB(engine::Object* source) {
  if (dynamic_cast<AutoUpdater*>(source)) {
    engine::logInfo("update", "make sure sdcark is usable!");
  } else {
    engine::showMessageBox("Network Error", "make sure network is OK!");
  }
  engine::logInfo("update", "AutoUpdateLayer::checkUpdateFCB End");
}

void AutoUpdateLayer::progressCallback() {
  if (const updater::ActionEntry* action = updater_->getCurrentAction()) statusLabel_->setString(action->name);
  progressLabel_->setString(kvo::to_string(updater_->getProgress() * 100));
}

// Put off by an action, because the updater calls this from inside its own methods and still reads
// its list afterwards. Removing the layer right here could destroy the updater, its child, in the
// middle of that call.
void AutoUpdateLayer::updateSCB() { runAction(engine::Call::create(this, &AutoUpdateLayer::endUpdate)); }

void AutoUpdateLayer::updateFCB() {
  engine::showMessageBox("Download Error", "Download resource fail!");
  exitCallback();
}

void AutoUpdateLayer::endUpdate() {
  kvo::UserPreferences::putString("announcementUrl", offer_.announcementUrl);
  // The target is called before the removal, after which the layer and its members may be gone.
  completed_(this);
  removeFromParent();
}

}  // namespace tolvar
