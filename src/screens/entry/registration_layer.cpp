/*
 * Opens an account and logs straight in with it, through a full form or a quick one that proposes
 * the name and password. The confirm button copies the inputs into submittedName_ and
 * submittedPassword_, checks them and sends the registration. The reply reaches a callback that
 * posts an update code, and handleUpdate acts on it: kRegistered starts the login with the stored
 * pair. The quick form treats a taken name, a refused account and a finished login itself before
 * the shared handling.
 */
#include "screens/entry/registration_layer.h"

#include <utility>

#include "net/game_state.h"
#include "platform/user_preferences.h"
#include "screens/common/models/account_checks.h"
#include "ui/widgets/cursor_text_field.h"

namespace tolvar {
namespace {

// A result of the registration request. The update code kNameTaken has the value 2 as well, but
// the two are separate sets of numbers.
constexpr int kResultNameTaken = 2;

}  // namespace

void RegistrationForm::handleUpdate(int code) {
  if (code != kRegistered) return AccountForm::handleUpdate(code);
  showTip("RegistrationLayer", "RegisterSuccess");
  // std::exchange hands the password to the login and leaves the member empty, so the form does
  // not hold it any longer than needed.
  awaitReply(GameState::shareState()->doLogin(submittedName_, std::exchange(submittedPassword_, {}), this,
                                              &RegistrationForm::LoginCallback));
}

RegistrationLayer::RegistrationLayer() : RegistrationForm("RegistrationLayer", Focus::OnTouch) {
  enum Tag { kName = 1, kNameBackground, kEmail, kEmailBackground, kPassword, kPasswordBackground, kToast = 10, kBusy };
  addShade();
  addFrame("TitleLabel", "Title");
  layout_.caption(this, "UserNameBMF1", "UserName");
  layout_.caption(this, "EmailBMF1", "Account1");
  layout_.caption(this, "EmailBMF2", "Account2");
  layout_.caption(this, "PasswordBMF1", "Password1");
  layout_.caption(this, "PasswordBMF2", "Password2");
  name_ = addInput({"sprUserName", kNameBackground, kName, "UserNameDefaultMsg", {342, 273}});
  email_ = addInput({"sprEmailBackground", kEmailBackground, kEmail, "EmailDefaultMsg", {342, 228}, false, ""});
  password_ =
      addInput({"sprPasswordBackground", kPasswordBackground, kPassword, "PasswordDefaultMsg", {342, 183}, true});
  engine::Menu* menu = layout_.menu(this, "menu");
  layout_.button(menu, "mitBack", {this, &RegistrationLayer::menuBackCallback}, "BackBMF", "Cancel");
  layout_.button(menu, "mitRegister", {this, &RegistrationLayer::menuSureRegisterCallback}, "RegisterBMF", "OK");
  addToastAndBusyIndicator(kToast, kBusy);
}

void RegistrationLayer::menuSureRegisterCallback() {
  submittedName_ = name_->getInputText();
  submittedPassword_ = password_->getInputText();
  const std::string& email = email_->getInputText();
  // The checks stop at the first refusal, so a refused name ends the attempt before the e-mail and
  // password are looked at. Nothing is sent then, though the members already hold the new input.
  if (!acceptName(submittedName_) || !acceptEmail(email) || !acceptPassword(submittedPassword_)) return;
  awaitReply(GameState::shareState()->doRegistration(submittedName_, email, submittedPassword_, true, this,
                                                     &RegistrationLayer::registrationCallback));
}

OneButtonRegistrationLayer::OneButtonRegistrationLayer()
    : RegistrationForm("OneButtonRegistrationLayer", Focus::OnTap) {
  enum Tag { kNameBackground, kName, kPasswordBackground, kPassword, kToast, kBusy };
  addFrame();
  layout_.caption(this, "AccoutLabel", "Accout");
  layout_.caption(this, "PasswordLabel", "Password");
  name_ = addInput({"sprAccountInput", kNameBackground, kName, "AccountDefaultMsg", {330, 275}});
  // Writes into the input just made, so it has to follow the assignment to name_; the password
  // below is handled alike.
  RandomName();
  password_ = addInput({"sprPasswordInput", kPasswordBackground, kPassword, "PasswordDefaultMsg", {330, 219}});
  RandomPassword();
  engine::Menu* menu = layout_.menu(this, "menu");
  layout_.button(menu, "mitLogin", {this, &OneButtonRegistrationLayer::MenuRegisterCallback}, "LoginLabel", "OK");
  layout_.button(menu, "mitBack", {this, &OneButtonRegistrationLayer::MenuBackCallback}, "CancelLabel", "Cancel");
  addToastAndBusyIndicator(kToast, kBusy);
}

void OneButtonRegistrationLayer::RandomName() { fill(name_, AccountChecks::GetRandomName()); }
void OneButtonRegistrationLayer::RandomPassword() { fill(password_, AccountChecks::GetRandomPassword()); }

void OneButtonRegistrationLayer::MenuRegisterCallback() {
  submittedName_ = name_->getInputText();
  submittedPassword_ = password_->getInputText();
  if (!acceptName(submittedName_) || !acceptPassword(submittedPassword_)) return;
  awaitReply(GameState::shareState()->doRegistration(submittedName_, "", submittedPassword_, false, this,
                                                     &OneButtonRegistrationLayer::RegistrationCallback));
}

void OneButtonRegistrationLayer::RegistrationCallback(int result) {
  // A taken name gets a code of its own, so that kRegistered and the login it starts are not
  // reached. Other results take the shared path.
  result == kResultNameTaken ? postReply(result, kNameTaken, true) : registrationCallback(result);
}

void OneButtonRegistrationLayer::handleUpdate(int code) {
  if (code == kNameTaken) {
    showTip(layout_.text("UserNameExist"));
    SetLiteLoadingBarVisible(false);
    // Only the name is replaced. The password stays as it is, and the player has to confirm again
    // to send the new pair.
    return RandomName();
  }
  if (code == kAccountRefused) return ShowSimpleTipDialog("", lastResult());
  if (code == kLoggedIn) kvo::UserPreferences::putInt32("OneButtonRegist", 1);
  RegistrationForm::handleUpdate(code);
}

}  // namespace tolvar
