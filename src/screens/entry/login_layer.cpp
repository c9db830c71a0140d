/*
 * Offers three ways to an account token: a typed name and password, the account stored on the
 * device, and a login at an outside platform. The first two send one request, whose reply goes to
 * LoginCallback. A platform login takes two stages: the platform's profile arrives as a posted
 * code, and only then is the game's own login requested with it. All the ways meet again in the
 * base class, which fetches the server list.
 */
#include "screens/entry/login_layer.h"

#include "platform/social/platform_ids.h"
#include "platform/stored_password.h"
#include "platform/user_preferences.h"
#include "screens/common/models/relogin.h"
#include "screens/entry/password_forms.h"
#include "ui/widgets/cursor_text_field.h"

namespace tolvar {
namespace {

using kvo::UserPreferences;

enum Tag { kTagName = 1000, kTagPassword, kTagNameBackground, kTagPasswordBackground, kTagToast, kTagBusy };

// Each button is tagged with its platform's id and the shared callback reads that tag back, so the
// order of the entries carries no meaning.
constexpr std::pair<const char*, PlatformId> kPlatformItems[] = {
    {"mitXinlangweibo", kPlatformWeibo}, {"mitGantanhao", kPlatformMe2day}, {"mitRenren", kPlatformRenren},
    {"mitFacebook", kPlatformFacebook},  {"mitGree", kPlatformGree},        {"mitKaixinwang", kPlatformKaixin}};

}  // namespace

LoginLayer::LoginLayer(Mode mode) : ListeningScreen("LoginLayer", Focus::OnTap), mode_(mode) {
  addShade();
  addFrame("TitleLabel", "Title");
  layout_.caption(this, "AccoutLabel", "Accout");
  name_ = addInput({"sprAccountInput", kTagNameBackground, kTagName, "AccountDefaultMsg", {330, 275}});
  fill(name_, UserPreferences::getString("name"));
  layout_.caption(this, "PasswordLabel", "Password");
  password_ =
      addInput({"sprPasswordInput", kTagPasswordBackground, kTagPassword, "PasswordDefaultMsg", {330, 219}, true});
  fill(password_, kvo::loadPassword());
  addMenu();
  addToastAndBusyIndicator(kTagToast, kTagBusy);
}

void LoginLayer::addMenu() {
  const auto recoverPassword = [this] {
    // The recovery form is opened before this one closes, because openOverScene takes its z-order
    // from this form's place in the scene.
    openOverScene(PasswordRecoveryLayer::create());
    close();
  };
  engine::Menu* menu = layout_.menu(this, "menu");
  layout_.button(menu, "mitPassword", recoverPassword);
  layout_.button(menu, "mitLogin", {this, &LoginLayer::submit}, "LoginLabel", "OK");
  layout_.button(menu, "mitBack", {this, &LoginLayer::menuBackCallback}, "CancelLabel", "Cancel");
  for (const auto& [entry, platform] : kPlatformItems) {
    layout_.button(menu, entry, [this](Object* item) { loginAtPlatform(tagOf(item), slot()); }, {.tag = platform});
  }
}

void LoginLayer::submit() {
  const std::string& name = name_->getInputText();
  const std::string& password = password_->getInputText();
  // Comes before the look at the mode, so an empty name means the stored account for an operator
  // too, whatever the password field holds.
  if (name.empty()) return loginWithStoredAccount();
  if (mode_ == kOperatorLogin) {
    // The checks stop at the first failure, so a bad name and a bad password together show only
    // the tip for the name.
    awaitReply(GameState::shareState()->doGmLogin(name, password, this, &LoginLayer::LoginCallback));
  } else if (acceptName(name) && acceptPassword(password)) {
    awaitReply(GameState::shareState()->doLogin(name, password, this, &LoginLayer::LoginCallback));
  }
}

void LoginLayer::loginWithStoredAccount() {
  const std::string name = UserPreferences::getString("name");
  const std::string password = kvo::loadPassword();
  // Gives up only when both are missing; if just one of them is stored, the request still goes out
  // and the service decides.
  if (name.empty() && password.empty()) return showTip(layout_.text("NoPreferences"));
  awaitReply(GameState::shareState()->doLogin(name, password, this, &LoginLayer::LoginCallback));
}

// Works on one copy of the profile, so the id, key and name belong together even if a platform
// thread delivers another profile meanwhile. The preferences are written before the request is
// sent, not after it succeeds.
void LoginLayer::loginWithProfile() {
  const Domain me = profile();
  UserPreferences::putString("domain_user_id", me.userId);
  UserPreferences::putString("domain_type", me.key);
  UserPreferences::putString("domain_user_name", me.name);
  rememberLoginType(LoginType::Platform);
  awaitReply(
      GameState::shareState()->doDomainLogin(me.userId, me.key, me.name, this, &LoginLayer::DomainLoginCallback));
}

void LoginLayer::handleUpdate(int code) {
  switch (code) {
    case kPlatformLoginBegan:
      return setBusy(true);
    case kProfileArrived:
      return loginWithProfile();
    case kPlatformLoginFailed:
      return showTip(loginFailedText());
    default:
      return AccountForm::handleUpdate(code);
  }
}

}  // namespace tolvar
