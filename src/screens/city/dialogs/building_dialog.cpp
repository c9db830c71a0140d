/*
 * Builds the shell that the building dialogs share. The constructor opens the layout, the button
 * menu and the toast and makes the dialog modal, but draws no panel: a subclass calls addFrame, or
 * addPanel alone when it wants no banner. Buttons made by addButton report to menuCallback, which
 * keeps the cancel tag for closing and passes other tags to the subclass's onButton.
 */
#include "screens/city/dialogs/building_dialog.h"

#include "data/language_mgr.h"
#include "screens/common/kit/scroll_arrows.h"
#include "ui/widgets/scroll_menu.h"

namespace tolvar {

// Members are built in the order the header declares them, so layout_ must stay ahead of border_
// and menu_, which both read it here.
BuildingDialog::BuildingDialog(const std::string& name, const std::string& section, Backdrop backdrop)
    : layout_(name + "UIConfig.xml", section),
      border_(layout_, "pBorder", {.tag = dialog_tag::kBorder}),
      menu_(layout_.menu(this, "pMenu", {dialog_z::kMenu, dialog_tag::kMenu})) {
  if (backdrop == Backdrop::Shaded) addShade();
  addToast({dialog_z::kToast, dialog_tag::kToast});
  makeModal();
}

engine::Sprite* BuildingDialog::addFrame() {
  engine::Sprite* banner = layout_.sprite(this, "sprBGHead");
  addPanel();
  return banner;
}

void BuildingDialog::addPanel() {
  layout_.addAll(layout_.add(this, "pBG"), {"pBG2", "pBG3", "pBG4"});
  layout_.button(menu_, "pCancelMenuItem", {this, &BuildingDialog::menuCallback},
                 {dialog_z::kItem, dialog_tag::kCancel});
}

engine::MenuItem* BuildingDialog::addButton(const std::string& name, const std::string& caption, const std::string& key,
                                            int tag) {
  return layout_.button(menu_, name, {this, &BuildingDialog::menuCallback}, caption, key, {dialog_z::kItem, tag});
}

engine::Label* BuildingDialog::addValue(const std::string& caption, const std::string& key, const std::string& value,
                                        int tag) {
  layout_.caption(this, caption, key);
  return layout_.label(this, value, "", {dialog_z::kValue, tag});
}

void BuildingDialog::menuCallback(engine::Object* item) {
  // onClose is virtual, so a subclass can do more than close when the cancel button is tapped.
  tagOf(item) == dialog_tag::kCancel ? onClose() : onButton(tagOf(item));
}

void addRowArrows(const Layout& layout, ScrollMenu* row, const std::string& left, const std::string& right,
                  ScrollArrows::Unscrolled unscrolled) {
  ScrollArrows::attach(row, layout.sprite(row->getParent(), left, {dialog_z::kArrow, dialog_tag::kArrowLeft}),
                       layout.sprite(row->getParent(), right, {dialog_z::kArrow, dialog_tag::kArrowRight}), unscrolled);
}

std::string changeText(const std::string& before, const std::string& after) {
  // The arrow comes from the language table, so a translation can replace it without touching the
  // callers.
  return before + languageText("commonTips", "arrow") + after;
}

std::string changeText(int before, int after) { return changeText(std::to_string(before), std::to_string(after)); }

}  // namespace tolvar
