/*
 * Builds two password forms on the shared account form: one asks for a reset by account name, the
 * other replaces the stored account's password. Each sends its request from a menu callback, and
 * the reply's callback posts a code that handleUpdate receives. The forms handle only their own
 * success code and leave the rest, refusals included, to the base class. The recovery form stays
 * open after success, while the change form removes itself.
 */
#include "screens/entry/password_forms.h"

#include "engine/actions/actions.h"
#include "net/game_state.h"
#include "platform/user_preferences.h"
#include "screens/common/models/account_checks.h"
#include "screens/common/routes.h"
#include "ui/widgets/cursor_text_field.h"

namespace tolvar {
namespace {

// Names the layout and also the language section in which the tips of this form's password checks
// are found.
constexpr char kResetForm[] = "ResetPasswordLayer";
constexpr float kSecondsToClose = 0.3f;

}  // namespace

// With this focus mode the base class's touch handlers never move the keyboard; that is left to
// the input itself.
PasswordRecoveryLayer::PasswordRecoveryLayer() : AccountForm("PasswordRecoveryLayer", Focus::ByInput) {
  enum Tag { kToast = 2, kBusy, kName, kNameBackground };
  addShade();
  addFrame("TitleBMF", "Title1");
  name_ = addInput({"sprEmailInput", kNameBackground, kName, "AccountDefaultMsg", {287, 240}});
  engine::Menu* menu = layout_.menu(this, "menu");
  layout_.caption(layout_.item(menu, "mitBack", {this, &PasswordRecoveryLayer::menuBackCallback}), "CancelBMF",
                  "Cancel");
  layout_.caption(layout_.item(menu, "mitSendPassword", {this, &PasswordRecoveryLayer::menuSendPasswordCallback}),
                  "SendPasswordBMF", "SendPassword");
  addToastAndBusyIndicator(kToast, kBusy);
}

// Sends the name as it was typed, even when it is empty. No format check runs here, so it is the
// service that answers for a bad name.
void PasswordRecoveryLayer::menuSendPasswordCallback() {
  awaitReply(
      GameState::shareState()->doForgetPwd(name_->getInputText(), this, &PasswordRecoveryLayer::forgetPwdCallback));
}

void PasswordRecoveryLayer::spriteMoveDone() { openOverScene(routes().loading()); }

void PasswordRecoveryLayer::handleUpdate(int code) {
  code == kSent ? showTip(layout_.text("SendSucceed")) : AccountForm::handleUpdate(code);
}

ResetPasswordLayer::ResetPasswordLayer() : AccountForm(kResetForm, Focus::OnTouch) {
  enum Tag { kOld = 1, kOldBackground, kNew, kNewBackground, kRepeat, kRepeatBackground, kToast = 10, kBusy };
  addShade();
  addFrame();
  layout_.caption(this, "CurrentAccoutBMF", "CurrentAccount");
  layout_.label(this, "CurrentAccoutLabel", kvo::UserPreferences::getString("name"));
  layout_.caption(this, "OldPasswordBMF1", "OldPassword1");
  layout_.caption(this, "OldPasswordBMF2", "OldPassword2");
  layout_.caption(this, "NewPasswordBMF1", "NewPassword");
  layout_.caption(this, "NewPassWordConfirmBMF", "NewPasswordConform");
  // The inputs are added in the order old, new, repeated, which is also the order in which tab
  // visits them before it returns to the old one.
  oldPassword_ =
      addInput({"sprOldPasswordBackground", kOldBackground, kOld, "OldPasswordDefaultMsg", {342, 273}, true, ""});
  newPassword_ =
      addInput({"sprNewPasswordBackground", kNewBackground, kNew, "NewPasswordDefaultMsg", {342, 228}, true, ""});
  repeatedPassword_ = addInput({"sprNewPassWordConfirmBackground",
                                kRepeatBackground,
                                kRepeat,
                                "NewPasswordConformDefaultMsg",
                                {342, 183},
                                true,
                                ""});
  // This menu is created in code at the origin instead of being read from the layout, unlike that
  // of the recovery form.
  engine::Menu* menu = addTo(this, engine::Menu::createAtOrigin());
  layout_.button(menu, "mitBack", {this, &ResetPasswordLayer::menuBackCallback}, "BackBMF", "Cancel");
  layout_.button(menu, "mitRegister", {this, &ResetPasswordLayer::menuSureResetPasswordCallback}, "RegisterBMF", "OK");
  addToastAndBusyIndicator(kToast, kBusy);
}

void ResetPasswordLayer::menuSureResetPasswordCallback() {
  const std::string& before = oldPassword_->getInputText();
  const std::string& after = newPassword_->getInputText();
  // The old password is checked first and a failure ends the method, so one press shows one tip.
  // The prefix tells the player which field is meant: an empty old password gives
  // "OldPasswordIsEmpty", an empty new one "NewPasswordIsEmpty". The old one must also keep to the
  // length limits of 6 and 22.
  if (!acceptPassword(before, kResetForm, "Old") || !acceptPassword(after, kResetForm, "New")) return;
  // Compared only once the new password has passed its own check, so the tip about a mismatch is
  // never shown for a malformed one.
  if (!AccountChecks::checkConfimPassword(after, repeatedPassword_->getInputText())) {
    return showTip(layout_.text("PasswordAndConfimPassNotEquals"));
  }
  // The account is the one named in the preferences, the same value that the constructor showed in
  // the label; the player cannot type another here.
  awaitReply(GameState::shareState()->doModifyPass(kvo::UserPreferences::getString("name"), before, after, this,
                                                   &ResetPasswordLayer::ModifyPassCallback));
}

void ResetPasswordLayer::handleUpdate(int code) {
  if (code != kChanged) return AccountForm::handleUpdate(code);
  showTip(layout_.text("ResetPasswordSuccess"));
  // The removal is an action of the form itself, so the form remains for 0.3 seconds after the tip
  // is requested and RemoveThisOutCallback then takes it off its parent.
  runAction(engine::Sequence::create(engine::Delay::create(kSecondsToClose),
                                     engine::Call::create(this, &ResetPasswordLayer::RemoveThisOutCallback)));
}

}  // namespace tolvar
