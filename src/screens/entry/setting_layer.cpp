/*
 * Shows the settings: sound, password reset, change of account, leaving the game, and binding the
 * account to social platforms. Both binding and unbinding run as a chain of requests, in which
 * each reply posts an update code and handleUpdate starts the next step. Either chain first logs
 * in again for a fresh token, kept in token_, and the shared setting model holds the pending
 * change until the server confirms it. The sound and platform items are redrawn in update from the
 * current state, not by the taps themselves.
 */
#include "screens/entry/setting_layer.h"

#include "data/game_info.h"
#include "engine/actions/actions.h"
#include "net/announcement_manager.h"
#include "net/chat_manager.h"
#include "platform/audio_manager.h"
#include "platform/social/platform_ids.h"
#include "screens/common/models/relogin.h"
#include "screens/entry/password_forms.h"
#include "screens/entry/setting_model.h"
#include "screens/entry/sound_switch.h"
#include "ui/dialogs/game_over_layer.h"

namespace tolvar {
namespace {

constexpr char kSection[] = "SettingLayer";
// Each platform takes two tags in a row, picture then background, so the six rows use 6 to 17.
constexpr int kTagFirstPlatformSprite = 6;
constexpr int kTagClose = 30;

/// A platform, and the stems of the names of its layout entries.
struct PlatformRow {
  PlatformId platform;
  // Begins the names of the pictures and of the text label, such as "GRAYSprite" and "GRAYLabel".
  std::string pictureStem;
  // Begins the names of the menu item and its captions. It is kept apart because one row differs:
  // its pictures start with "GRAY" but its item is "misGREEMenuItem".
  std::string itemStem;
};

// The order of the rows sets the sprite tags, so moving a row changes the tags of those after it.
const PlatformRow kPlatformRows[] = {{kPlatformWeibo, "SINA", "SINA"},      {kPlatformMe2day, "ME2DAY", "ME2DAY"},
                                     {kPlatformRenren, "RENREN", "RENREN"}, {kPlatformFacebook, "FACEBOOK", "FACEBOOK"},
                                     {kPlatformGree, "GRAY", "GREE"},       {kPlatformKaixin, "KAIXIN", "KAIXIN"}};

engine::Action* popUp() {
  using engine::ScaleTo;
  // Grows slightly past full size, dips below it and settles at exactly 1, in half a second
  // altogether.
  return engine::Sequence::create(ScaleTo::create(0.2f, 1.02f), ScaleTo::create(0.2f, 0.98f), ScaleTo::create(0.1f, 1));
}

}  // namespace

// The pictures and labels come first, the platforms' in rows of their own; the menu, which holds the items, last.
SettingLayer::SettingLayer(const DomainMap* bound) : BindingScreen(kSection), musicOn_(isMusicStoredOn()) {
  // The model gets the bound platforms first; togglePlatform later asks it whether a tap means
  // binding or unbinding.
  settingModel().setMapDomainList(bound);
  const Layout layout("SettingLayerUIConfig.xml", kSection);
  layout.addAll(this, {"scale9SpriteBg", "scale9SpriteCenter", "scale9SpriteInside", "peopleSprite"});
  layout.caption(this, "TipLabel", "Tip");
  layout.add(this, "titleSprite");
  int spriteTag = kTagFirstPlatformSprite;
  for (const PlatformRow& row : kPlatformRows) {
    layout.sprite(this, row.pictureStem + "Sprite", {.tag = spriteTag++});
    layout.sprite(this, row.pictureStem + "BgSprite", {.tag = spriteTag++});
  }
  layout.caption(this, "MusicLabel", "Music");
  layout.caption(this, "ResetPasswordLabel", "ResetPassword");
  layout.caption(this, "CloseGameLabel", "CloseGameBMF");
  layout.caption(this, "AccountLabel", "ChangeAccount");
  for (const PlatformRow& row : kPlatformRows) {
    layout.caption(this, row.pictureStem + "Label", "Unbinding", {.tag = get_label_tag(row.platform)});
  }
  engine::Menu* menu = engine::Menu::createAtOrigin();
  addGeneralSettings(layout, menu);
  addPlatformItems(layout, menu);
  layout.button(menu, "miscloseMenuItem", {this, &SettingLayer::close}, {.tag = kTagClose});
  const auto askToLeave = [this] {
    openOverScene(GameOverLayer::create(this));
    // The back key is switched off for this layer once the dialog lies over it.
    setBackKeyEnabled(false);
  };
  layout.button(menu, "misCloseGameMenuItem", askToLeave, "CloseGameBMF", "CloseGame");
  addTo(this, menu, {.tag = kTagMenu});
  addToastAndBusyIndicator(kTagToast, kTagBusy);
  // The layer starts almost invisible, and popUp brings it to full size.
  setScale(0.01f);
  runAction(popUp());
}

void SettingLayer::addGeneralSettings(const Layout& layout, engine::Menu* menu) {
  const auto resetPassword = [this] { openOverScene(ResetPasswordLayer::create()); };
  engine::SpriteItem* music = layout.button(menu, "misMusicMenuItem", {this, &SettingLayer::toggleSound});
  layout.caption(music->getNormalImage(), "MusicCloseBMF", "Close");
  layout.caption(music->getSelectedImage(), "MusicOpenBMF", "Open");
  // Kept so that update can switch between the two captioned images according to musicOn_.
  musicItem_ = music;
  layout.button(menu, "misAccountMenuItem", {this, &SettingLayer::changeAccount}, "AccountBMF", "Change");
  layout.button(menu, "misResetPasswordMenuItem", resetPassword, "ResetPasswordBMF", "Reset");
}

void SettingLayer::addPlatformItems(const Layout& layout, engine::Menu* menu) {
  for (const auto& [platform, pictureStem, itemStem] : kPlatformRows) {
    auto* item =
        layout.button(menu, "mis" + itemStem + "MenuItem", {this, &SettingLayer::togglePlatform}, {.tag = platform});
    layout.caption(item->getNormalImage(), itemStem + "OpenBMF", "Binding");
    layout.caption(item->getSelectedImage(), itemStem + "CloseBMF", "DisBinding");
  }
}

void SettingLayer::showSimpleTipDialog(const std::string& text, int code) {
  // An explicit text wins; the error text for the code is looked up only when none is given.
  showTip(text.empty() ? GameInfo::sharedInfo()->getErrorTip(code) : text);
}

void SettingLayer::update(float dt) {
  BindingScreen::update(dt);
  showSelected(musicItem_, musicOn_);
  _updatePlatform();
}

void SettingLayer::toggleSound() {
  const kvo::AudioManager* audio = kvo::AudioManager::sharedAudioManager();
  // Sound counts as on if either music or effects are on. With music off and effects on, a tap
  // therefore gives false, and only with both off does it give true.
  musicOn_ = !audio->isOpenedBGM() && !audio->isOpenedSE();
  switchSound(musicOn_, "music/background_music");
}

void SettingLayer::changeAccount() {
  // Announcements and chat lines gathered under this account are dropped before the title returns,
  // where another account can log in.
  GameState::shareState()->getAnnouncementManager()->clearBuffer();
  GameState::shareState()->getChatManager()->clearBuffer();
  returnToTitle();
}

void SettingLayer::togglePlatform(engine::Object* item) {
  // Both directions need a new login for their token, so a player who cannot log in again is
  // turned away before anything starts.
  if (!canRelogin()) return showTip(kSection, "CannotBind");
  const std::string type = get_domain_type(tagOf(item));
  if (!settingModel().isBound(type)) return loginAtPlatform(tagOf(item), slot());
  // Remembered here because the request that needs it is sent only after the token has arrived, in
  // handleUpdate.
  typeToUnbind_ = type;
  settingModel().saveInCancelBindingDomain(type);
  awaitReply(reloginForCancelBinding());
}

int SettingLayer::reloginForBinding() {
  // The last way of logging in decides which callback fits. Both callbacks end in the same code,
  // so the chain goes on alike.
  const bool atPlatform = lastLoginType() == LoginType::Platform;
  return relogin(this,
                 atPlatform ? &SettingLayer::DomainLoginForBindingCallback : &SettingLayer::LoginForBindingCallback);
}

int SettingLayer::reloginForCancelBinding() {
  const bool atPlatform = lastLoginType() == LoginType::Platform;
  return relogin(this, atPlatform ? &SettingLayer::DomainLoginForCancelBindingCallback
                                  : &SettingLayer::LoginForCancelBindingCallback);
}

void SettingLayer::LoginForBindingCallback(int result, const std::string& token) {
  // Stored before the update is posted, since bind reads token_ when that update is handled.
  token_ = token;
  postServiceReply(result, kTokenForBind);
}

void SettingLayer::DomainLoginForBindingCallback(int result, const std::string& token) {
  LoginForBindingCallback(result, token);
}

void SettingLayer::LoginForCancelBindingCallback(int result, const std::string& token) {
  token_ = token;
  // A code apart from kTokenForBind is what tells the two chains apart, as both keep their token
  // in the same member.
  postServiceReply(result, kTokenForUnbind);
}

void SettingLayer::DomainLoginForCancelBindingCallback(int result, const std::string& token) {
  LoginForCancelBindingCallback(result, token);
}

void SettingLayer::bind() {
  const Domain me = profile();
  // Noted as pending before the request goes out; only kBound turns it into a bound platform in
  // the model.
  settingModel().saveInBindingDomain(me);
  awaitReply(GameState::shareState()->doDomainBinding(me.userId, me.key, me.name, token_, this,
                                                      &SettingLayer::DomainBindingCallback));
}

void SettingLayer::handleUpdate(int code) {
  // Binding passes through kProfileArrived, kTokenForBind and kBound; unbinding through
  // kTokenForUnbind and kUnbound.
  switch (code) {
    case kProfileArrived:
      return awaitReply(reloginForBinding());
    case kTokenForBind:
      return bind();
    case kBound:
      return settingModel().turnInBindingDomainToBind();
    case kTokenForUnbind:
      return awaitReply(
          GameState::shareState()->doCancelBinding(typeToUnbind_, token_, this, &SettingLayer::CancleBindingCallback));
    case kUnbound:
      return settingModel().turnInCancelBindingDomainToCancelBind();
    case kPlatformLoginFailed:
      return showSimpleTipDialog(loginFailedText(), lastResult());
    default:
      return BindingScreen::handleUpdate(code);
  }
}

}  // namespace tolvar
