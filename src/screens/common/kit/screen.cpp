/*
 * Brings the results of requests into the screen's own frame and shows how they went. Callbacks
 * post to the current `ReplySlot`; `update` takes at most one posting a frame, hides the busy
 * indicator if a wait ends, and calls `handleUpdate` or `handleFailure`. `useViewState` swaps the
 * slot, so call it before starting the requests whose replies the screen should see.
 */
#include "screens/common/kit/screen.h"

#include <algorithm>

#include "data/language_mgr.h"
#include "engine/scene/director.h"
#include "screens/common/mailboxes/city_mailbox.h"
#include "screens/common/routes.h"
#include "ui/dialogs/confirm_dialog.h"
#include "ui/dialogs/game_over_layer.h"
#include "ui/dialogs/lite_loading_bar.h"
#include "ui/dialogs/simple_tip_dialog.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/shade_layer.h"

namespace tolvar {
namespace {

// Defaults stack upwards: a confirm dialog at 900 lies under a toast at 1000, and that under the
// busy indicator at 1001.
constexpr int kDialogZ = 900;
constexpr int kToastZ = 1000;
constexpr int kBusyZ = 1001;
constexpr int kSceneToastZ = 500000;
constexpr int kSceneToastTag = 500000;

}  // namespace

Screen::Screen() = default;

// Scheduled on every entry, so that a screen that was taken off the scene works when it is put back.
void Screen::onEnter() {
  removed_ = false;
  scheduleUpdate();
  Layer::onEnter();
}

void Screen::cleanup() {
  // From here on `enqueue` drops replies bound for a view state, until `onEnter` clears the flag.
  removed_ = true;
  Layer::cleanup();
}

void Screen::update(float) {
  const auto posting = slot_->take();
  if (!posting) return;
  // Hidden before the handler runs, so a handler that starts another request can show it again.
  // The result is stored first as well, for `lastResult`.
  if (posting->endsWait) setBusy(false);
  lastResult_ = posting->result;
  // 999 is reserved for failures, so a screen's own update codes must avoid it.
  if (posting->code == kUpdateFailed) return handleFailure(posting->result);
  handleUpdate(posting->code);
}

void Screen::handleFailure(int result) {
  if (result == result::kSessionLost && leavesOnLostSession_) return returnToTitle();
  showErrorTip(result);
}

void Screen::makeModal() {
  modal_ = true;
  enableTargetedTouches(engine::kMenuTouchPriority);
}

void Screen::addShade() { addTo(this, ShadeLayer::create(), {-1})->setContentSize(engine::kDesignSize); }

void Screen::addToast(Place place) { toast_ = addTo(this, SimpleTipDialog::dialogWithFontSize(), place); }

void Screen::addBusyIndicator(Place place) {
  busyIndicator_ = addTo(this, LiteLoadingBar::loadingBarWithType(), place);
  // `isBusy` reads the visibility, so a new indicator has to start hidden.
  busyIndicator_->hide();
}

SimpleTipDialog* Screen::toast() {
  // A toast that was taken off its parent is replaced, not put back.
  if (!toast_ || !toast_->getParent()) addToast({kToastZ});
  return toast_;
}

void Screen::showTip(const std::string& text) { toast()->showWithTips(text); }
void Screen::showTip(const std::string& section, const std::string& key) { toast()->showWithTips(section, key); }
void Screen::showErrorTip(int result) { toast()->showWithErrorCode(result); }

void Screen::setBusy(bool busy) {
  // Leaving early also keeps `setBusy(false)` from creating an indicator that was never needed.
  if (busy == isBusy()) return;
  if (!busyIndicator_ || !busyIndicator_->getParent()) addBusyIndicator({kBusyZ});
  busy ? busyIndicator_->show() : busyIndicator_->hide();
}

bool Screen::isBusy() const { return busyIndicator_ && busyIndicator_->isVisible(); }

void Screen::useViewState(ReplySlot* viewState, PendingCode pending) {
  slot_ = viewState;
  pending == PendingCode::kKept ? slot_->dropReplies() : slot_->clear();
}

void Screen::awaitReply(int started) {
  setBusy(true);
  // A `started` of 0 means that no reply will come, so a failure is posted to end the wait in a
  // later frame.
  if (!started) postReply(result::kFailed, kUpdateFailed);
}

void Screen::postReply(int result, int code, bool succeeded) {
  enqueue({succeeded ? code : kUpdateFailed, result, true});
}

void Screen::postBackgroundReply(int result, int code) {
  enqueue({result == result::kGameOk ? code : kUpdateFailed, result, false});
}

void Screen::enqueue(ReplySlot::Posting reply) {
  // The screen's own slot still takes replies after removal, and they are handled if the screen is
  // put back.
  if (!removed_ || slot_ == &ownSlot_) slot_->post(reply);
  // A view state may serve a newer screen by now, and a borrowed indicator would otherwise stay up for good.
  if (removed_ && reply.endsWait) setBusy(false);
}

void Screen::joinReplies(ReplyJoin& join, int replyCount, int code) { join.begin(replyCount, replyWith(code)); }

void Screen::askToLeave(Place place) {
  setBackKeyEnabled(false);
  addTo(engine::Director::shared().getRunningScene(), GameOverLayer::create(this), place);
}

void Screen::confirm(const std::string& text, int code, Place place) {
  const auto confirmed = [this, code](engine::Object* sender) {
    playButtonSound();
    // The sender lies somewhere inside the dialog. Climbing until the parent is this screen finds
    // the dialog itself, so the whole window goes and not just the button.
    auto* node = static_cast<engine::Node*>(sender);
    while (node->getParent() != this) node = node->getParent();
    node->removeFromParent();
    postUpdate(code);
  };
  addTo(this, ConfirmDialog::create(ConfirmDialogType::ConfirmAndCancel, text, confirmed),
        {place.z.value_or(kDialogZ), place.tag});
}

// The city's bar is shared and outlasts the dialog, so each wait must be ended even after the
// dialog is gone. With no city view state, the dialog uses its own indicator.
void CityDialog::setBusy(bool busy) {
  auto* city = MainGameLayerViewState::shareViewState();
  if (!city) return Screen::setBusy(busy);
  city->setLoadingBarState(busy ? LoadingBarState::Show : LoadingBarState::Hide);
}

bool holdsAWindow(const engine::Node& parent, const engine::Node* besides) {
  return std::ranges::any_of(parent.getChildren(), [besides](const engine::Node* child) {
    return child != besides && child->isVisible() && dynamic_cast<const Screen*>(child);
  });
}

engine::Scene* sceneWith(engine::Node* layer) {
  if (!layer) return nullptr;
  engine::Scene* scene = engine::Scene::create();
  scene->addChild(layer);
  return scene;
}

void showTipOnScene(const std::string& text) {
  engine::Scene* scene = engine::Director::shared().getRunningScene();
  if (!scene) return;
  // The tag finds the toast of an earlier tip, so repeated tips share one node.
  auto* toast = scene->getChildByTag<SimpleTipDialog>(kSceneToastTag);
  if (!toast) toast = addTo(scene, SimpleTipDialog::dialogWithFontSize(), {kSceneToastZ, kSceneToastTag});
  toast->showWithTips(text);
}

void returnToTitle() {
  // Fetched before the stack is touched: without a title scene the player stays where they are.
  // Popping to the root first leaves one scene to replace.
  engine::Scene* title = routes().titleScene();
  if (!title) return;
  engine::Director::shared().popToRootScene();
  engine::Director::shared().replaceScene(title);
}

}  // namespace tolvar
