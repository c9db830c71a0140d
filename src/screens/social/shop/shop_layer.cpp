/*
 * Shows one tab of goods at a time, with the selected good's details, and opens the purchase and
 * recharge dialogs. Each server request follows the same path: a request method waits for the
 * reply, a callback stores the data and posts a code, and handleUpdate acts on that code. The
 * purchase dialog reports through the shared mailbox, whose code reaches the same handleUpdate.
 * The cells in goods_ and the items of entries_ must stay in the same order, because the selected
 * entry is found by its cell's index.
 */
#include "screens/social/shop/shop_layer.h"

#include <algorithm>

#include "net/game_state.h"
#include "platform/ui_utilities.h"
#include "screens/common/kit/format_text.h"
#include "screens/common/kit/scroll_arrows.h"
#include "screens/common/mailboxes/city_mailbox.h"
#include "screens/common/tutorial/tutorial.h"
#include "screens/social/shop/buy_dialog.h"
#include "screens/social/shop/recharge_dialog.h"
#include "screens/social/shop/shop_view_state.h"
#include "ui/widgets/custom_label.h"
#include "ui/widgets/scroll_menu.h"

namespace tolvar {
namespace {

// These start past 1 to 5, the ShopType values that tag the tab buttons.
enum Tag {
  kTagClose = 6,
  kTagBuy,
  kTagRecharge,
  kTagMenu,
  kTagGoods,
  kTagTabs,
  kTagLeftArrow,
  kTagRightArrow,
  kTagBorder,
  kTagIcon,
  kTagName,
  kTagDescription,
  kTagPage,
  kTagBuyDialog,
  kTagRechargeDialog,
  kTagBusy,
  kTagToast,
};
// handleUpdate also receives ShopLayerViewState::kPurchased, which is 998, so a new code here must
// differ from it.
enum Update { kListArrived = 1, kPacksArrived, kPlayerArrived };

constexpr std::pair<ShopType, const char*> kTabs[] = {{ShopType::Hot, "pHotMenuItem"},
                                                      {ShopType::Items, "pItemMenuItem"},
                                                      {ShopType::Equipment, "pEquipmentMenuItem"},
                                                      {ShopType::Treasures, "pTreasureMenuItem"},
                                                      {ShopType::Gold, "pGoldMenuItem"}};

// An entry's "special" number is a corner mark from 1, or limited stock.
constexpr const char* kCornerMarks[] = {"u_01_262.png", "u_01_263.png", "u_01_264.png"};
constexpr int kLimitedStock = 4;
constexpr engine::Color3 kSoldOutColor{255, 0, 0};

constexpr int kGoodsPerPage = 8;
constexpr int kCellNameLength = 5;
constexpr int kDialogZ = 5;
constexpr engine::Point kDescriptionPlace{502, 300};
constexpr engine::Size kDescriptionBox{200, 0};
constexpr float kDescriptionFontSize = 14;

}  // namespace

ShopLayer::ShopLayer(const engine::Dictionary* entries)
    : selection_(layout_, "pBorder", {.tag = kTagBorder}), entries_(snapshotOf(entries)) {
  // A purchase that ended after the last shop closed is told by this one.
  useViewState(ShopLayerViewState::shareViewState(), PendingCode::kKept);
  addShade();
  addTabs();
  layout_.addAll(layout_.add(this, "pBG"), {"pBG2", "pBG3", "pBG4"});
  addButtons();
  addGoodsList();
  layout_.addAll(this, {"sprCommodityNameBG", "sprIconBG", "sprPageBG"});
  name_ = layout_.label(this, "pTtfCommodityName", "", {4, kTagName});
  page_ = layout_.label(this, "pBMFontPageCount", "", {4, kTagPage});
  addBusyIndicator({7, kTagBusy});
  addToast({6, kTagToast});
  // This fills goods_ and writes to name_, so both must exist by now.
  refreshCommodity();
  makeModal();
  tutorial::advance(step::kOpenShop, step::kGoldTab, this);
}

// The next list reply rebuilds the gateway's dictionary in place.
ShopLayer::Entries ShopLayer::snapshotOf(const engine::Dictionary* entries) {
  if (!entries) return {};
  // The vector retains each entry on its own, so the goods on show outlive a change to the
  // dictionary. The entries themselves are shared, not copied.
  const auto all = entries->all<ShopState>();
  return {all.begin(), all.end()};
}

void ShopLayer::addTabs() {
  tabs_ = layout_.menu(this, "pShopTypeMenu", {2, kTagTabs});
  // The tag carries the type: the gold tab is tagged 5, and a tap turns 5 back into
  // ShopType::Gold. The type's number must therefore remain the button's tag.
  const auto shopTypeCallback = [this](Object* tab) { requestList(static_cast<ShopType>(tagOf(tab))); };
  for (const auto& [type, entry] : kTabs) {
    const int number = static_cast<int>(type);
    layout_.button(tabs_, entry, shopTypeCallback, {2, number});
  }
  markTab(type_);
}

void ShopLayer::addButtons() {
  engine::Menu* menu = layout_.menu(this, "pMenu", {1, kTagMenu});
  layout_.button(menu, "pCancelMenuItem", {this, &ShopLayer::leave}, {2, kTagClose});
  layout_.button(menu, "pBuyMenuItemSprite", {this, &ShopLayer::requestPlayer}, "pBMFontBuy", "buyButton",
                 {2, kTagBuy});
  layout_.button(menu, "pRechargeMenuItem", {this, &ShopLayer::requestMoneyPacks}, "pBMFontRecharge", "rechargeButton",
                 {2, kTagRecharge});
}

void ShopLayer::addGoodsList() {
  goods_ = layout_.scrollMenu(this, "pCommodityMenu", {1, kTagGoods});
  goods_->setOnePageCount(kGoodsPerPage);
  ScrollArrows::attach(goods_, layout_.sprite(this, "sprArrowLeft", {3, kTagLeftArrow}),
                       layout_.sprite(this, "sprArrowRight", {3, kTagRightArrow}));
}

// Moves only the highlight; type_, and with it the currency, waits for the list to arrive. Passing
// the type already marked simply draws it selected again.
void ShopLayer::markTab(ShopType type) {
  tabs_->getChildByTag<engine::MenuItem>(static_cast<int>(markedType_))->unselected();
  markedType_ = type;
  tabs_->getChildByTag<engine::MenuItem>(static_cast<int>(markedType_))->selected();
}

void ShopLayer::refreshCommodity() {
  goods_->removeAllChildren();
  const auto selectCommodityCallback = withButtonSound([this](Object* cell) { select(static_cast<Node*>(cell)); });
  // Cells are added in the order of entries_, which selectedEntry relies on to get from a cell
  // back to its entry.
  for (const ShopState* entry : entries_) {
    // The item takes two separate nodes, so the cell is built twice.
    auto* cell = engine::SpriteItem::create(createSprite(*entry), createSprite(*entry), selectCommodityCallback);
    goods_->addChild(cell, 1, entry->getUuid());
  }
  // finishPurchase may have left an index here. Taking it resets it to 0, so a later list opens at
  // its first good.
  const int index = std::exchange(indexToSelect_, 0);
  goods_->setPositionByMenuItemIndex(index);
  select(goods_->getMenuItemByIndex(index));
}

engine::Node* ShopLayer::createSprite(const ShopState& entry) const {
  const BaseItemInfo& good = goodOf(entry);
  // The currency comes from type_, so type_ must already match the entries when cells are built.
  const ShopCurrency& currency = currencyOf(type_);
  Node* cell = layout_.sprite(nullptr, "sprBG");
  Node* icon = layout_.icon(cell, "sprIcon", good.getIcon(), {-2});
  Node* shade = layout_.icon(cell, "sprIconShade", good.getShade(), {-1});
  layout_.sprite(cell, "sprNameBG");
  const std::string name = kvo::UIUtilities::getProperString(good.getName(), kCellNameLength);
  layout_.label(cell, "pTtfName", name)->setColor(good.getColor());
  layout_.icon(cell, "sprCashIcon", currency.icon);
  const int special = entry.getSpecial();
  // A special of 2 takes kCornerMarks[1], and 0 takes none. A 4 lies past the three marks and
  // shows the stock count below instead, so a fourth picture would clash with kLimitedStock.
  if (special >= 1 && special <= std::ssize(kCornerMarks))
    layout_.icon(cell, "sprSpecialIcon", kCornerMarks[special - 1]);
  layout_.label(cell, "pTtfPrice", std::to_string(currency.priceOf(entry)));
  if (special == kLimitedStock) {
    Node* count = layout_.label(cell, "pBMFontCount", std::to_string(entry.getReserve()));
    // Being sold out changes only the colours; the cell keeps its callback and can still be
    // selected.
    if (entry.getReserve() == 0) {
      count->setColor(kSoldOutColor);
      icon->setColor(engine::kGray);
      shade->setColor(engine::kGray);
    }
  }
  return cell;
}

void ShopLayer::select(Node* cell) {
  selection_.moveTo(cell);
  refreshSelectCommodityInfo();
}

ShopState* ShopLayer::selectedEntry() const {
  // Valid only while goods_ and entries_ come from the same list; null when no cell is selected.
  return selection_.cell() ? entries_[goods_->getMenuItemIndex(selection_.cell())].get() : nullptr;
}

void ShopLayer::refreshSelectCommodityInfo() {
  // The icon and the description are made anew for each selection, so the old ones go first, even
  // when nothing is selected. The name label is reused.
  removeChildByTag(kTagIcon);
  removeChildByTag(kTagDescription);
  const ShopState* entry = selectedEntry();
  if (!entry) return name_->setString("");
  const BaseItemInfo& good = goodOf(*entry);
  layout_.icon(this, "sprCommodityIcon", good.getIcon(), {3, kTagIcon});
  addTo(this, CustomLabel::create(good.getDescribe(), "", kDescriptionFontSize, kDescriptionBox), {4, kTagDescription})
      ->setPosition(kDescriptionPlace);
  name_->setString(good.getName());
  name_->setColor(good.getColor());
}

void ShopLayer::requestList(ShopType type) {
  markTab(type);
  awaitReply(GameState::shareState()->doGetShopList(static_cast<int>(type), this, &ShopLayer::getShopListCallback));
}

// The buy button first reloads the player, and the dialog opens only when the reply arrives, so it
// starts from the money in that reply.
void ShopLayer::requestPlayer() {
  awaitReply(GameState::shareState()->doLoadInfoPlayer(this, &ShopLayer::loadInfoPlayerCallback));
}

void ShopLayer::requestMoneyPacks() {
  awaitReply(GameState::shareState()->doGetMoneyPackInfo(this, &ShopLayer::getMoneyPackInfoCallback));
}

void ShopLayer::leave() {
  close();
  postToCity(city_code::kContinueTutorial);
}

void ShopLayer::getShopListCallback(int result, engine::Dictionary* entries) {
  // Kept apart from entries_, since the cells on show are still matched to the old list until
  // showArrivedList swaps both.
  arrivedEntries_ = snapshotOf(entries);
  postReply(result, kListArrived);
}

void ShopLayer::loadInfoPlayerCallback(int result, PlayerState* player) {
  player_ = player;
  postReply(result, kPlayerArrived);
}

void ShopLayer::getMoneyPackInfoCallback(int result, const std::vector<int>& ids, const std::vector<int>& amounts,
                                         const std::vector<double>& prices, bool firstPay) {
  // Copied because the dialog is made later, in handleUpdate, after these references may have
  // ended.
  packs_ = {ids, amounts, prices, firstPay};
  postReply(result, kPacksArrived);
}

void ShopLayer::update(float dt) {
  Screen::update(dt);
  // A finger that slides off the current tab leaves it unselected.
  markTab(markedType_);
  // Rounds up: 17 goods make (17 + 7) / 8 = 3 pages and 16 make 2. An empty shop gives 0, which is
  // shown as 1.
  const int pages = (static_cast<int>(entries_.size()) + kGoodsPerPage - 1) / kGoodsPerPage;
  page_->setString(ratioText(goods_->getPage(), std::max(pages, 1)));
}

void ShopLayer::handleUpdate(int code) {
  switch (code) {
    case kListArrived:
      return showArrivedList();
    case kPacksArrived:
      return addChild(RechargeDialog::create(packs_.ids, packs_.amounts, packs_.prices, packs_.firstPay), kDialogZ,
                      kTagRechargeDialog);
    case kPlayerArrived:
      return openPurchase();
    case ShopLayerViewState::kPurchased:
      return finishPurchase();
  }
}

// The old goods are still on show, so the highlight returns to their tab. The saved index is
// dropped too, or the next list to arrive would open at a good chosen for another one.
void ShopLayer::handleFailure(int result) {
  markTab(type_);
  indexToSelect_ = 0;
  Screen::handleFailure(result);
}

void ShopLayer::showArrivedList() {
  // Must come before refreshCommodity, which prices the new cells by type_.
  type_ = markedType_;
  entries_ = std::move(arrivedEntries_);
  refreshCommodity();
  tutorial::advance(step::kGoldTab, step::kBuy, this);
}

void ShopLayer::openPurchase() {
  // Passes type_, not markedType_, so the dialog charges in the currency of the goods on show.
  addTo(this, BuyDialog::create(selectedEntry(), player_, type_), {kDialogZ, kTagBuyDialog});
  tutorial::advance(step::kBuy, step::kConfirmPurchase, this);
}

void ShopLayer::finishPurchase() {
  postToCity(city_code::kRefreshPanel);
  showTip("BuyDialog", "tip");
  removeChildByTag(kTagBuyDialog);
  // Read before the reload replaces the cells. After buying the good at index 9, the same tab is
  // fetched again and index 9 is selected once more.
  indexToSelect_ = goods_->getMenuItemIndex(selection_.cell());
  requestList(type_);
  tutorial::advance(step::kConfirmPurchase, step::kCloseShop, this);
}

}  // namespace tolvar
