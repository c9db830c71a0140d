#include "screens/campaign/tower/add_challenge_chance_dialog.h"

namespace tolvar {

AddChallengeChanceDialog::AddChallengeChanceDialog(Handler cancel, Handler confirm) {
  const Layout layout("AddChallengeChanceDialog.xml", "AddChallengeChanceDialog");
  addShade();
  layout.addAll(this, {"s9sDlgBg", "s9sContentBg", "sprMoney"});
  layout.caption(this, "lbContent", "content");
  engine::Menu* menu = layout.menu(this, "menu");
  layout.add(layout.button(menu, "itmCancel", [this, cancel] { cancel(this); }), "lbCancel");
  layout.add(layout.button(menu, "itmConfirm", [this, confirm] { confirm(this); }), "lbConfirm");
  makeModal();
}

}  // namespace tolvar
