/*
 * Configures TowerDialog with the layout, backgrounds and money picture of this offer, and moves
 * both handlers on to it.
 */
#include "screens/campaign/tower/add_challenge_chance_dialog.h"

namespace tolvar {

AddChallengeChanceDialog::AddChallengeChanceDialog(Handler cancel, Handler confirm)
    : TowerDialog(Layout("AddChallengeChanceDialog.xml", "AddChallengeChanceDialog"), {"s9sDlgBg", "s9sContentBg"},
                  {"sprMoney"}, std::move(cancel), std::move(confirm)) {}

}  // namespace tolvar
