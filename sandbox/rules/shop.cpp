/*
 * Builds the shop's tabs from the game's tables at each call, so no stock list is stored. Four
 * tabs filter one or more tables by price, sort them and cut them short; the hot tab then picks
 * from the three finished cash tabs. A good's id carries its tab, which lets a purchase be traced
 * back from the id alone.
 */
#include "sandbox/rules/shop.h"

#include "sandbox/state/lists.h"

namespace sandbox {
namespace {

// A good's id is made of its tab and its type, so it never changes.
constexpr Uuid kFirstGoodId = Uuid{1} << 40;
// Types must stay below this, or the id would run into the next tab: type 1234 on tab 2 is
// 2,001,234 past the first id, and dividing gives tab 2 again.
constexpr Uuid kIdsPerTab = 1'000'000;

constexpr std::size_t kMostGoodsPerTab = 64;
constexpr std::size_t kHotGoodsPerTab = 4;
constexpr int kLimitedFromRank = 4;
constexpr int kDailyStock = 3;

template <typename Table>
void addGoods(std::vector<Good>& goods, int tab, const Table& table) {
  for (const auto& [type, info] : table) {
    const int price = tab == kGoldTab ? info->getBuyByGold() : info->getBuyByMoney();
    if (!isPrice(price) || tolvar::itemKindOfId(type) == tolvar::ItemKind::None) continue;
    const int mark = info->getRank() >= kLimitedFromRank ? Good::kLimitedStock : 0;
    goods.push_back({kFirstGoodId + tab * kIdsPerTab + type, type, price, mark});
  }
}

// The middle of each cash tab's price range, with the three corner marks in turn.
std::vector<Good> hotGoods(const Tables& tables) {
  std::vector<Good> hot;
  for (int tab : {kTreasureTab, kEquipmentTab, kItemTab}) {
    const auto goods = goodsOf(tables, tab);
    const std::size_t count = std::min(kHotGoodsPerTab, goods.size());
    for (std::size_t index = 1; index <= count; ++index) {
      // Evenly spaced picks that leave out both ends of a long list: 64 goods give places 12, 25,
      // 38 and 51. An empty tab has a count of 0 and is skipped.
      Good good = goods[index * goods.size() / (count + 1)];
      // The copy still has its home tab's id, so it gets one of the hot tab.
      good.id = kFirstGoodId + kHotTab * kIdsPerTab + good.type;
      if (good.mark == 0) good.mark = 1 + static_cast<int>(hot.size() % 3);
      hot.push_back(good);
    }
  }
  return hot;
}

}  // namespace

std::vector<Good> goodsOf(const Tables& tables, int tab) {
  if (tab == kHotTab) return hotGoods(tables);
  std::vector<Good> goods;
  if (tab == kItemTab || tab == kGoldTab) addGoods(goods, tab, tables->getItemInfoList());
  if (tab == kEquipmentTab || tab == kGoldTab) addGoods(goods, tab, tables->getEquipmentInfoList());
  if (tab == kTreasureTab || tab == kGoldTab) addGoods(goods, tab, tables->getTreasureInfoList());
  // Sorting comes before the cut, so the cheapest goods stay; equal prices keep the order of the
  // tables.
  std::ranges::stable_sort(goods, {}, &Good::price);
  goods.resize(std::min(goods.size(), kMostGoodsPerTab));
  return goods;
}

int tabOfGood(Uuid id) { return id < kFirstGoodId ? 0 : static_cast<int>((id - kFirstGoodId) / kIdsPerTab); }

// Counted by type, not by id, so a good on the hot tab shares its stock with the same good on its
// home tab.
int stockLeft(const Player& player, const Good& good) {
  return kDailyStock - countAt(player.daily.limitedBought, good.type);
}

}  // namespace sandbox
