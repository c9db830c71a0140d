#pragma once

#include "screens/entry/account_form.h"

namespace tolvar {

/// Asks the account service to reset the password of a named account. It lets touches through to the title.
class PasswordRecoveryLayer : public AccountForm {
 public:
  PasswordRecoveryLayer();
  static PasswordRecoveryLayer* create() { return engine::make<PasswordRecoveryLayer>(); }
  static engine::Scene* scene() { return sceneWith(create()); }

  void menuSendPasswordCallback();
  void forgetPwdCallback(int result) { postServiceReply(result, kSent); }
  /// Opens the loading screen.
  void spriteMoveDone();

 private:
  enum Update { kSent = 1 };

  void handleUpdate(int code) override;

  CursorTextField* name_;
};

/// Changes the password of the account that the device keeps.
class ResetPasswordLayer : public AccountForm {
 public:
  ResetPasswordLayer();
  static ResetPasswordLayer* create() { return engine::make<ResetPasswordLayer>(); }
  static engine::Scene* scene() { return sceneWith(create()); }

  void menuSureResetPasswordCallback();
  void ModifyPassCallback(int result) { postServiceReply(result, kChanged, kServerListRefused); }
  void RemoveThisOutCallback(engine::Node* node) { node->removeFromParent(); }

 private:
  enum Update { kChanged = 1 };

  void handleUpdate(int code) override;

  CursorTextField* oldPassword_;
  CursorTextField* newPassword_;
  CursorTextField* repeatedPassword_;
};

}  // namespace tolvar
