/*
 * Points the route table's hero, bag and equipment entries at the screens' create functions, so
 * each entry's signature has to match the create function that it names.
 */
#include "app/routes/fill_routes.h"
#include "screens/common/routes.h"
#include "screens/heroes/bag/bag_layer.h"
#include "screens/heroes/common_select_hero_layer.h"
#include "screens/heroes/equipment/equip_layer.h"
#include "screens/heroes/equipment/forging_layer.h"
#include "screens/heroes/hero_layer.h"

namespace tolvar {

void fillHeroRoutes(Routes& routes) {
  routes.heroScreen = &HeroLayer::create;
  routes.heroPicker = &CommonSelectHeroLayer::create;
  routes.bag = &BagLayer::create;
  routes.equipment = &EquipLayer::create;
  routes.refinement = &ForgingLayer::create;
}

}  // namespace tolvar
