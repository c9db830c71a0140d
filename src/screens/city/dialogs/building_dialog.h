#pragma once

#include "screens/city/dialogs/dialog_tags.h"
#include "screens/common/kit/screen.h"
#include "screens/common/kit/scroll_arrows.h"
#include "screens/common/kit/selection_border.h"

namespace tolvar {

/// A modal dialog over the city, with its layout, its button menu, its toast and the border of its selected cell.
class BuildingDialog : public CityDialog {
 protected:
  /// Whether a shade darkens the city around the dialog.
  enum class Backdrop { Shaded, Clear };

  /// `name` is the layout's, and `section` holds the dialog's texts.
  BuildingDialog(const std::string& name, const std::string& section, Backdrop backdrop);

  /// The title banner, then the panel. Answers the banner.
  engine::Sprite* addFrame();
  /// The panel with its three wells and the close button.
  void addPanel();
  engine::MenuItem* addButton(const std::string& name, const std::string& caption, const std::string& key, int tag);
  /// A caption with the language text `key`, and the empty value label that it answers.
  engine::Label* addValue(const std::string& caption, const std::string& key, const std::string& value, int tag);

  /// A tap on the button with this tag; the close button's is handled here.
  virtual void onButton(int tag) = 0;
  virtual void onClose() { close(); }
  void menuCallback(engine::Object* item);

  Layout layout_;
  SelectionBorder border_;
  engine::Menu* menu_;
};

/// Adds the two arrows of a horizontal list beside it.
void addRowArrows(const Layout& layout, ScrollMenu* row, const std::string& left = "sprArrowLeft",
                  const std::string& right = "sprArrowRight",
                  ScrollArrows::Unscrolled unscrolled = ScrollArrows::Unscrolled::kBothHidden);

inline void showNumber(engine::Label* label, long long number) { label->setString(std::to_string(number)); }

/// "9 » 12".
std::string changeText(const std::string& before, const std::string& after);
std::string changeText(int before, int after);

}  // namespace tolvar
