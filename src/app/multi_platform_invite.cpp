/*
 * Binds an outside platform to the player's account in steps driven by update codes. A menu item
 * either starts a platform login or marks a bound platform for unbinding. Once a profile has
 * arrived, bind() sends it to the server, and the reply comes back through postReply() to
 * handleUpdate(), which settles the pending entry.
 */
#include "app/multi_platform_invite.h"

#include "engine/scene/director.h"
#include "net/game_state.h"
#include "screens/entry/setting_model.h"
#include "screens/entry/title_layer.h"
#include "ui/widgets/cursor_puzzle.h"

namespace tolvar {
namespace {

constexpr int kResultTakenByAnother = 36;

}  // namespace

MultiPlatformInvite::MultiPlatformInvite() : BindingScreen("MultiPlatformInvite") {
  if (CursorPuzzle* panel = addTo(this, CursorPuzzle::create())) panel->background0(0, 0);
}

// No request marks a platform as unbound from here, so there is nothing to wait for.
void MultiPlatformInvite::menuPlatformMenuItemCallback(engine::Object* item) {
  const std::string type = get_domain_type(tagOf(item));
  settingModel().isBound(type) ? settingModel().saveInCancelBindingDomain(type) : loginAtPlatform(tagOf(item), slot());
}

void MultiPlatformInvite::menuAccountMenuItemCallback() { engine::Director::shared().pushScene(TitleLayer::scene()); }

void MultiPlatformInvite::bind() {
  const Domain me = profile();
  // Saved before the request goes out, because the reply carries only a result: on kBound this
  // pending entry is what becomes the binding.
  settingModel().saveInBindingDomain(me);
  awaitReply(GameState::shareState()->doDomainBinding(me.userId, me.key, me.name, "", this,
                                                      &MultiPlatformInvite::DomainBindingCallback));
}

void MultiPlatformInvite::DomainBindingCallback(int result) {
  // This result has an update code of its own and passes true as a success does, so that
  // handleUpdate() can answer it with its own tip.
  if (result == kResultTakenByAnother) return postReply(result, kTakenByAnother, true);
  postReply(result, kBound, result == result::kServiceOk);
}

void MultiPlatformInvite::handleUpdate(int code) {
  switch (code) {
    case kProfileArrived:
      return bind();
    case kBound:
      settingModel().turnInBindingDomainToBind();
      return _updatePlatform();
    case kUnbound:
      settingModel().turnInCancelBindingDomainToCancelBind();
      return _updatePlatform();
    case kTakenByAnother:
      return showTip("LoginLayer", "OccupancyByOtherAccount");
    default:
      return BindingScreen::handleUpdate(code);
  }
}

}  // namespace tolvar
