#pragma once

#include "screens/entry/account_form.h"
#include "screens/entry/platform_listener.h"

namespace tolvar {

/// The login form: by name and password, or through an outside platform.
class LoginLayer : public ListeningScreen<AccountForm> {
 public:
  /// An operator's name and password are not checked here, and go to a request of their own.
  enum Mode { kNormalLogin, kOperatorLogin };

  explicit LoginLayer(Mode mode);
  static LoginLayer* create(Mode mode) { return engine::make<LoginLayer>(mode); }

  void DomainLoginCallback(int result, const std::string& token) { LoginCallback(result, token); }

 private:
  void handleUpdate(int code) override;

  void addMenu();
  void submit();
  void loginWithStoredAccount();
  void loginWithProfile();

  Mode mode_;
  CursorTextField* name_;
  CursorTextField* password_;
};

}  // namespace tolvar
