#pragma once

#include "screens/entry/entry_screen.h"
#include "screens/entry/platform_listener.h"

namespace tolvar {

/// The base of the screens that bind outside platforms. It shows the model on whichever of the tagged children exist.
class BindingScreen : public ListeningScreen<EntryScreen> {
 public:
  /// The tag of the label that names the player at a platform; -1 when the platform has none.
  static int get_label_tag(int platform);

  /// A bound platform's item is selected and its label shows the player's name there.
  void _updatePlatform();
  void _updatePlatformLabel(int platform);

 protected:
  /// The menu's items are tagged with their platforms.
  enum Tag { kTagMenu = 31, kTagToast, kTagBusy };

  explicit BindingScreen(std::string section);

  void handleUpdate(int code) override;

 private:
  std::string section_;
};

}  // namespace tolvar
