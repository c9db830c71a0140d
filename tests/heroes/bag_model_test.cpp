/*
 * Checks that the shared bag model follows the dictionaries given to it, writes removals back to
 * them and starts empty after a purge. The steps build on one another through that single
 * instance, so their order matters.
 */
#include <gtest/gtest.h>

#include "data/player_state.h"
#include "screens/heroes/bag/bag_model.h"

namespace tolvar {
namespace {

engine::Retained<ItemState> stack(int uuid, int id, int count) {
  auto item = engine::makeRetained<ItemState>();
  item->initWithParams(uuid, id, count, 0, 0);
  return item;
}

TEST(BagModel, MirrorsTheRequestLayersOwnDictionaries) {
  BagModel3Object* model = BagModel3Object::sharedBagModel3Object();
  auto items = engine::makeRetained<engine::Dictionary>();
  // Key 7 goes in before 3, so a mirror sorted by key would fail the order check below.
  items->set(7, stack(7, 411001, 2));
  items->set(3, stack(3, 411002, 1));
  model->setMapItemList(items);
  // A null dictionary counts as no equipment.
  model->setMapEquipmentList(nullptr);
  EXPECT_EQ(model->getArrayItemsCount(), 2);
  EXPECT_EQ(model->getArrayItems()->at<ItemState>(0)->getUuid(), 7);  // in the order of the reply
  EXPECT_EQ(model->getArrayEquipmentCount(), 0);

  // The cache is refilled in place: setting the same dictionary again rebuilds the mirror.
  items->clear();
  items->set(5, stack(5, 412001, 1));
  model->setMapItemList(items);
  ASSERT_EQ(model->getArrayItemsCount(), 1);
  EXPECT_EQ(model->getItemStateByUuid(5)->getId(), 412001);

  // Removing through the model removes from the cache; twice is harmless.
  model->removeOneItem(5);
  model->removeOneItem(5);
  EXPECT_TRUE(items->empty());
  EXPECT_EQ(model->getArrayItemsCount(), 0);
  EXPECT_EQ(model->getItemStateByUuid(5), nullptr);

  auto player = engine::makeRetained<PlayerState>();
  player->setPackageCount(60);
  model->setPlayerState(player);
  // The flag and the player are set so that the purge has something to drop.
  model->setIsFromAcademyDialog(true);
  EXPECT_EQ(model->getMaxPackageCount(), 60);
  BagModel3Object::purgeSharedBagModel3Object();
  // Fetched again, since the pointer held from before the purge must not be used any more.
  BagModel3Object* fresh = BagModel3Object::sharedBagModel3Object();
  EXPECT_FALSE(fresh->getIsFromAcademyDialog());
  EXPECT_EQ(fresh->getPlayerState(), nullptr);
  EXPECT_EQ(fresh->getArrayItemsCount() + fresh->getArrayEquipmentCount() + fresh->getArrayTreasureCount(), 0);
  // Asked of the class while the model is empty: the kind comes from the id, not from an item
  // held.
  EXPECT_EQ(BagModel3Object::getTypeById(431001), 3);
  EXPECT_EQ(BagModel3Object::getTypeById(451001), 1);
}

}  // namespace
}  // namespace tolvar
