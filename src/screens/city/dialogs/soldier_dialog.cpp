/*
 * Shows the four ranks of one soldier type as cards and buys the chosen rank in the amount set on
 * a slider. A tap sets rank_, and changeSoldierInfo then derives the values, the price and the
 * slider's limit from it. A purchase goes from onButton to the server, comes back through
 * addSoldierCallback as an update, and is settled in handleUpdate. The dialog keeps its own coin
 * balance, which it must lower itself after each purchase.
 */
#include "screens/city/dialogs/soldier_dialog.h"

#include "data/game_info.h"
#include "data/rules/army_rules.h"
#include "net/game_state.h"
#include "screens/city/dialogs/card_face.h"
#include "screens/city/dialogs/dialog_rules.h"
#include "screens/common/mailboxes/city_mailbox.h"

namespace tolvar {
namespace {

constexpr const char* kSection = "soldierBuilding";
// Both lie over the picture, the frame in front of the shade.
constexpr int kShadeZ = 1, kFrameZ = 2;

const char* bannerOf(SoldierType type) {
  if (type == SoldierType::Infantry) return "u_01_322.png";
  // A type that is neither infantry nor archer gets the third banner.
  return type == SoldierType::Archer ? "u_01_324.png" : "u_01_323.png";
}

/// The words that follow the level on a locked rank.
std::string barracksText(const Layout& layout, SoldierType type) {
  // The types 1 to 3 map to the texts tip2 to tip4; other numbers give no words.
  const int number = static_cast<int>(type);
  return number >= 1 && number <= 3 ? layout.text("tip" + std::to_string(number + 1)) : "";
}

// Two by two: odd ranks stand on the left, and ranks 1 and 2 in the upper row. Rank 3 is thus at
// (151, 137).
engine::Point placeOfRank(int rank) { return {rank % 2 == 1 ? 151.f : 295.f, rank <= 2 ? 269.f : 137.f}; }

}  // namespace

// `counts` is borrowed and read at each change of the selection, so it must outlive the dialog. It
// may be null, which shows as 0 owned.
SoldierDialog::SoldierDialog(int buildingLevel, SoldierType type, int coin, const SoldierCounts* counts)
    // The barracks leave the city behind them as it is: their modal touch alone holds it.
    : BuildingDialog("SoldierDialog", kSection, Backdrop::Clear), counts_(counts), type_(type), coin_(coin) {
  addFrame()->setFrameName(bannerOf(type));
  const int rankLimit = soldierRankLimit(barracksOf(type), buildingLevel);
  for (int rank = 1; rank <= kSoldierRankCount; ++rank) addRank(rank, rank > rankLimit);

  addButton("pAddSoldierMenuItem", "pBMFontAddSoldier", "tip", dialog_tag::kBuy);
  hitPoints_ = addValue("pBMFontHp", "hp", "pTtfHp", dialog_tag::kHitPoints);
  attack_ = addValue("pBMFontAtk", "atk", "pTtfAtk", dialog_tag::kAttack);
  defence_ = addValue("pBMFontDef", "def", "pTtfDef", dialog_tag::kDefence);
  owned_ = addValue("pBMFontCount", "soldierTypeCount", "pTtfCount", dialog_tag::kSoldierCount);
  slider_.build(layout_, menu_,
                addValue("pBMFontAddSoldierCount", "buySoldierCount", "pTtfAddSoldierCount", dialog_tag::kBuyCount),
                addValue("pBMFontTotalPrice", "cost", "pTtfTotalPrice", dialog_tag::kBuyPrice));
  // Comes last because it writes to the labels and resets the slider built above.
  changeSoldierInfo();
}

void SoldierDialog::addRank(int rank, bool locked) {
  // Rank 1 gets the tag kFirstRank itself; soldierCallback reverses this sum to find the rank.
  auto* item = layout_.button(menu_, "pSolderMenuItem", {this, &SoldierDialog::soldierCallback},
                              {dialog_z::kItem, dialog_tag::kFirstRank + rank - 1});
  item->setPosition(placeOfRank(rank));
  // The card is the soldier's picture itself, with the frame of its grade and the card's frame over it.
  const CardFace face = CardFace::of(GameInfo::sharedInfo()->getSoldierInfo(type_, rank));
  item->setNormalImage(engine::Sprite::createWithFrameName(face.picture));
  item->setSelectedImage(engine::Sprite::createWithFrameName(face.picture));
  centered(layout_.icon(item, "sprShade", face.shade, {kShadeZ}));
  layout_.add(item, "sprFrame", {kFrameZ});
  layout_.add(item, "pTtfNameBG");
  layout_.label(item, "pTtfName", face.name)->setColor(face.color);
  // Matches the initial value of rank_, so the border and the values shown agree before the first
  // tap.
  if (rank == 1) border_.moveTo(item);
  if (!locked) return;

  // A disabled card cannot be tapped, which keeps rank_ from reaching a locked rank that way.
  item->setEnabled(false);
  item->getNormalImage()->setColor(engine::kGray);
  layout_.add(item, "sprLock");
  const std::string level = std::to_string(soldierUnlockLevel(type_, rank));
  layout_.label(item, "pBMFontLv", layout_.text("tip5") + level + barracksText(layout_, type_));
}

void SoldierDialog::soldierCallback(engine::Object* item) {
  border_.moveTo(static_cast<engine::Node*>(item));
  rank_ = tagOf(item) - dialog_tag::kFirstRank + 1;
  changeSoldierInfo();
}

void SoldierDialog::changeSoldierInfo() {
  const SoldierInfo* soldier = GameInfo::sharedInfo()->getSoldierInfo(type_, rank_);
  // With no such soldier the slider has nothing to offer, so that onButton stops at its test of
  // the amount.
  if (!soldier) return slider_.reset(0, 0);
  showNumber(hitPoints_, soldier->getHp());
  showNumber(attack_, soldier->getAtk());
  showNumber(defence_, soldier->getDef());
  const int code = soldierCode(type_, rank_);
  showNumber(owned_, counts_ && counts_->contains(code) ? counts_->at(code) : 0);
  price_ = soldier->getPurchasePrice();
  // The limit depends on coin_ as well as on the rank, so it has to be worked out again after a
  // purchase.
  slider_.reset(affordableCount(coin_, price_, rules::kMaxSoldiersPerPurchase), price_);
}

void SoldierDialog::onButton(int) {
  // Remembered for handleUpdate, which needs the amount that was sent and not where the slider
  // stands when the reply arrives.
  ordered_ = slider_.amount();
  if (ordered_ < 1) return showTip(kSection, "buySoldierTip3");
  awaitReply(GameState::shareState()->doAddSoldier(soldierCode(type_, rank_), ordered_, this,
                                                   &SoldierDialog::addSoldierCallback));
}

// Runs on the request's worker, so it only posts; the labels and the balance change in
// handleUpdate.
void SoldierDialog::addSoldierCallback(int result) { postReply(result, kBought); }

void SoldierDialog::handleUpdate(int) {
  // Ten soldiers at 50 take 500. This precedes changeSoldierInfo, which sets the slider's new
  // limit from the lowered balance.
  coin_ -= ordered_ * price_;
  showTip(layout_.text("buySoldierTip1") + std::to_string(ordered_) + layout_.text("buySoldierTip2"));
  changeSoldierInfo();
  postToCity(city_code::kRefreshPanel);
}

}  // namespace tolvar
