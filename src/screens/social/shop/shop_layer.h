#pragma once

#include <vector>

#include "engine/base/dictionary.h"
#include "screens/common/kit/screen.h"
#include "screens/common/kit/selection_border.h"
#include "screens/social/shop/shop_rules.h"

namespace tolvar {

/// The shop: five tabs of goods, the selected good's description, and the ways to buying and recharging.
class ShopLayer : public Screen {
 public:
  explicit ShopLayer(const engine::Dictionary* entries);
  /// `entries` are those of the first tab.
  static ShopLayer* create(const engine::Dictionary* entries) { return engine::make<ShopLayer>(entries); }

  void update(float dt) override;

 private:
  using Entries = std::vector<engine::Retained<ShopState>>;

  /// The reply that the recharge dialog is made from.
  struct MoneyPacks {
    std::vector<int> ids;
    std::vector<int> amounts;
    std::vector<double> prices;
    bool firstPay = false;
  };

  static Entries snapshotOf(const engine::Dictionary* entries);

  void addTabs();
  void addButtons();
  void addGoodsList();
  void markTab(ShopType type);
  void refreshCommodity();
  Node* createSprite(const ShopState& entry) const;
  void select(Node* cell);
  ShopState* selectedEntry() const;
  void refreshSelectCommodityInfo();

  void requestList(ShopType type);
  void requestPlayer();
  void requestMoneyPacks();
  void leave();
  void getShopListCallback(int result, engine::Dictionary* entries);
  void loadInfoPlayerCallback(int result, PlayerState* player);
  void getMoneyPackInfoCallback(int result, const std::vector<int>& ids, const std::vector<int>& amounts,
                                const std::vector<double>& prices, bool firstPay);

  void handleUpdate(int code) override;
  void handleFailure(int result) override;
  void showArrivedList();
  void openPurchase();
  void finishPurchase();

  Layout layout_{"ShopLayerUIConfig.xml", "ShopLayer"};
  SelectionBorder selection_;
  /// The type of the goods on show, which decides their currency.
  ShopType type_ = ShopType::Hot;
  /// The tab drawn selected: ahead of `type_` while its list is on the way.
  ShopType markedType_ = ShopType::Hot;
  Entries entries_;
  Entries arrivedEntries_;
  int indexToSelect_ = 0;
  engine::Retained<PlayerState> player_;
  MoneyPacks packs_;

  engine::Menu* tabs_ = nullptr;
  ScrollMenu* goods_ = nullptr;
  engine::Label* name_ = nullptr;
  engine::Label* page_ = nullptr;
};

}  // namespace tolvar
