#pragma once

#include "net/request_types.h"
#include "screens/entry/binding_screen.h"

namespace tolvar {

/// The settings: sound, password, change of account, exit, and the outside platforms bound to the account.
class SettingLayer : public BindingScreen {
 public:
  explicit SettingLayer(const DomainMap* bound);
  static SettingLayer* create(const DomainMap* bound) { return engine::make<SettingLayer>(bound); }

  void update(float dt) override;
  void menuSoundMenuItemCallback() {}
  /// Shows the text; for an empty one, the game server's tip for the code.
  void showSimpleTipDialog(const std::string& text, int code);

  // A bind or unbind first logs in again, whichever way the player did last, for a fresh token.
  void LoginForBindingCallback(int result, const std::string& token);
  void DomainLoginForBindingCallback(int result, const std::string& token);
  void LoginForCancelBindingCallback(int result, const std::string& token);
  void DomainLoginForCancelBindingCallback(int result, const std::string& token);
  void DomainBindingCallback(int result) { postServiceReply(result, kBound); }
  void CancleBindingCallback(int result) { postServiceReply(result, kUnbound); }

 private:
  enum Update { kTokenForBind = 4, kBound, kTokenForUnbind, kUnbound };

  void handleUpdate(int code) override;

  void addGeneralSettings(const Layout& layout, engine::Menu* menu);
  void addPlatformItems(const Layout& layout, engine::Menu* menu);
  void toggleSound();
  void togglePlatform(engine::Object* item);
  void changeAccount();
  void bind();
  /// The two kinds of login answer through callbacks of their own.
  int reloginForBinding();
  int reloginForCancelBinding();

  engine::MenuItem* musicItem_;
  bool musicOn_;
  std::string typeToUnbind_;
  std::string token_;
};

}  // namespace tolvar
