/*
 * Connects the city's building dialogs to the route table. Most entries are the dialogs' own
 * create functions, called with whatever the route is given; the army flag alone needs a further
 * step after its creation.
 */
#include "app/routes/fill_routes.h"
#include "screens/city/dialogs/academy_dialog.h"
#include "screens/city/dialogs/army_flag_dialog.h"
#include "screens/city/dialogs/garrison_dialog.h"
#include "screens/city/dialogs/hospital_dialog.h"
#include "screens/city/dialogs/soldier_dialog.h"
#include "screens/city/dialogs/tavern_dialog.h"
#include "screens/city/dialogs/trainning_ground_dialog.h"
#include "screens/common/routes.h"

namespace tolvar {

void fillDialogRoutes(Routes& routes) {
  routes.tavern = TavernDialog::create;
  routes.academy = AcademyDialog::create;
  routes.soldiers = SoldierDialog::create;
  routes.garrison = GarrisonDialog::create;
  routes.trainingGround = TrainningGroundDialog::create;
  routes.hospital = HospitalDialog::create;
  routes.armyFlag = [](int ownerId, BuildingState* flag) {
    ArmyFlagDialog* dialog = ArmyFlagDialog::create(ownerId, flag);
    // Set here, so that a caller of the route gets the dialog with its grey background already in
    // place.
    dialog->setBackGroundGray();
    return dialog;
  };
}

}  // namespace tolvar
