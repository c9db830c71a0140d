#pragma once

#include "net/request_types.h"
#include "screens/entry/binding_screen.h"

namespace tolvar {

/// A bare panel with the logic of binding an outside platform, for a menu and labels that others would add to it.
class MultiPlatformInvite : public BindingScreen {
 public:
  MultiPlatformInvite();
  static MultiPlatformInvite* create(DomainMap* = nullptr) { return engine::make<MultiPlatformInvite>(); }

  void menuPlatformMenuItemCallback(engine::Object* item);
  void menuAccountMenuItemCallback();
  void menucloseMenuItemCallback() { close(); }
  void menuMusicMenuItemCallback() {}
  void menuSoundMenuItemCallback() {}

  void DomainBindingCallback(int result);
  void CancleBindingCallback(int result) { postReply(result, kUnbound, result == result::kServiceOk); }

 private:
  enum Update { kBound = 4, kUnbound, kTakenByAnother = 7 };

  void handleUpdate(int code) override;
  void bind();
};

}  // namespace tolvar
