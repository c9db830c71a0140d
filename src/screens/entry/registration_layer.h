#pragma once

#include "screens/entry/account_form.h"

namespace tolvar {

/// What both ways to open an account share: register, then log in with the new account.
class RegistrationForm : public AccountForm {
 public:
  void registrationCallback(int result) { postServiceReply(result, kRegistered); }

 protected:
  enum Update { kRegistered = 1, kNameTaken };

  using AccountForm::AccountForm;

  void handleUpdate(int code) override;

  // As they were submitted; the inputs still take keys while the request runs.
  std::string submittedName_;
  std::string submittedPassword_;
};

/// The registration with a name, an e-mail address and a password.
class RegistrationLayer : public RegistrationForm {
 public:
  RegistrationLayer();
  static RegistrationLayer* create() { return engine::make<RegistrationLayer>(); }
  static engine::Scene* scene() { return sceneWith(create()); }

  void menuSureRegisterCallback();
  static bool checkInfo(const std::string&, const std::string&, const std::string&) { return true; }

 private:
  CursorTextField* name_;
  CursorTextField* email_;
  CursorTextField* password_;
};

/// The quick registration, which proposes a name and a password. The password is shown so that it can be noted.
class OneButtonRegistrationLayer : public RegistrationForm {
 public:
  OneButtonRegistrationLayer();
  static OneButtonRegistrationLayer* create() { return engine::make<OneButtonRegistrationLayer>(); }

  void MenuRegisterCallback();
  void MenuBackCallback() { close(); }
  void RegistrationCallback(int result);
  void RandomName();
  void RandomPassword();
  void ShowSimpleTipDialog(const std::string& text, int code) { showSimpleTipDialog(text, code); }
  void SetLiteLoadingBarVisible(bool visible) { setLiteLoadingBarVisible(visible); }
  /// The rectangle that a node covers in its parent; nothing calls it.
  static engine::Rect GetRect(const engine::Node* node) { return {node->getPosition(), node->getContentSize()}; }

 private:
  void handleUpdate(int code) override;

  CursorTextField* name_;
  CursorTextField* password_;
};

}  // namespace tolvar
