/*
 * Shows the academy's offers as a grid of books, lets the player buy or renew them, and offers
 * cards from the bag. A button starts a request or asks a question first; the reply's callback
 * stores what came and posts a code, and handleUpdate does the work for that code. The bag's lists
 * serve two ends: their size limits purchases, and the treasures supply the cards. The grid is
 * drawn again after a purchase, a renewal or a used card, and when the building's begin time
 * changes.
 */
#include "screens/city/dialogs/academy_dialog.h"

#include <algorithm>

#include "data/game_info.h"
#include "engine/graphics/sprite_frame.h"
#include "engine/scene/director.h"
#include "net/game_state.h"
#include "screens/city/dialogs/card_face.h"
#include "screens/common/kit/format_text.h"
#include "screens/common/mailboxes/city_mailbox.h"
#include "screens/common/routes.h"
#include "ui/widgets/custom_label.h"

namespace tolvar {
namespace {

constexpr const char* kSection = "academyBuilding";
/// A refresh that would take away a book of this rank asks first.
constexpr int kPreciousRank = 3;
constexpr engine::Point kDescriptionCorner{502, 299};
constexpr engine::Size kDescriptionBox{200, 0};
constexpr float kDescriptionSize = 14;

const TreasureInfo* bookInfo(int id) { return GameInfo::sharedInfo()->getTreasureInfo(id); }

}  // namespace

AcademyDialog::AcademyDialog(BuildingState* academy, PlayerState* player, Dictionary* items, Dictionary* equipment,
                             Dictionary* treasures)
    : OfferDialog("AcademyDialog", kSection, Backdrop::Clear, academy, player,
                  {"pBuyMenuItem", "pBMFontBuyButton", "buyButton", dialog_tag::kBuy}),
      items_(items),
      equipment_(equipment),
      treasures_(treasures) {
  useViewState(AcademyDialogViewState::shareViewState());
  engine::SpriteFrameCache::shared().addSheet("plist/skill.plist");
  grid_ = layout_.menu(this, "pSkillBookMenu", {dialog_z::kMenu, dialog_tag::kBookGrid});
  countdown_ = addValue("pBMFontRefreshTime", "refreshTime", "pTtfTime", dialog_tag::kCountdown);
  bagLabel_ = addValue("pBMFontBagCountTip", "bag", "pBMFontBagCount", dialog_tag::kBagUse);
  layout_.sprite(this, "sprNameBG");
  name_ = layout_.label(this, "pTtfSelectBookName", "", {.tag = dialog_tag::kBookName});
  picture_ = layout_.sprite(this, "sprSelectSkillBook", {.tag = dialog_tag::kBookPicture});
  price_ = layout_.label(this, "pTtfPrice", "", {dialog_z::kValue, dialog_tag::kPrice});

  showRefreshTerms(player_->getRefreshBookCount());
  countBagUse();
  refreshMenu();
}

// A building without the property offers nothing, which leaves every cell closed.
AcademyOffers AcademyDialog::offers() const {
  const auto offers = building_->get(building_property::kSkillIdList);
  return offers ? *offers : AcademyOffers{};
}

void AcademyDialog::refreshMenu() {
  // The border lets go of its cell before the cells are removed.
  border_.clear();
  grid_->removeAllChildren();
  const AcademyOffers offered = offers();
  for (int index = 0; index < kCellCount; ++index) {
    auto* cell = addCell(grid_, {{144, 277}, {95, 110}}, index, {this, &AcademyDialog::skillBookCallback});
    layout_.sprite(cell, "sprSkillBookBG", {-3});
    // The grid keeps its full number of cells: with 2 offers, cells 0 and 1 show books and the
    // rest are closed.
    if (index >= std::ssize(offered)) {
      closeCell(cell, index, "sprSkillBookNameBG", "pTtfLimitLv", "tip3", "tip4");
      continue;
    }
    // The tag carries the book's id, which skillBookCallback reads back.
    cell->setTag(offered[index]);
    const CardFace face = CardFace::of(bookInfo(offered[index])).shortened();
    face.addTo(cell, layout_, {"sprIcon", "sprShade", "sprSkillBookNameBG", "pTtfName"});
    if (index == 0) border_.moveTo(cell);
  }
  // Every redraw takes the choice back to the first book. 0 stands for no book, and
  // buySelectedBook then does nothing.
  selectedBookId_ = offered.empty() ? 0 : offered.front();
  refreshSkillBookInfo();
}

void AcademyDialog::refreshSkillBookInfo() {
  // Null when no book is chosen. The dialog then shows a fixed picture, a price of 0 and no
  // description.
  const TreasureInfo* book = bookInfo(selectedBookId_);
  const CardFace face = CardFace::of(book);
  picture_->setFrameName(book ? face.picture : "u_03_0000.png");
  name_->setString(face.name);
  name_->setColor(face.color);
  showNumber(price_, book ? book->getBuyByCoin() : 0);

  // The description is made anew for each book, so the last one has to leave the screen first.
  if (description_) description_->removeFromParent();
  description_ = CustomLabel::create(book ? book->getDescribe() : "", "", kDescriptionSize, kDescriptionBox);
  addTo(this, description_, {dialog_z::kValue, dialog_tag::kBookDescription})->setPosition(kDescriptionCorner);
}

void AcademyDialog::skillBookCallback(engine::Object* cell) {
  border_.moveTo(static_cast<engine::Node*>(cell));
  selectedBookId_ = tagOf(cell);
  refreshSkillBookInfo();
}

// Lists of 12, 5 and 3 entries use 20 places, and a null list counts as empty. The sum is kept for
// the check in buySelectedBook.
void AcademyDialog::countBagUse() {
  bagUse_ = 0;
  for (const Dictionary* list : {items_.get(), equipment_.get(), treasures_.get()}) bagUse_ += list ? list->count() : 0;
  bagLabel_->setString(ratioText(bagUse_, player_->getPackageCount()));
}

void AcademyDialog::onButton(int tag) {
  if (tag == dialog_tag::kRefresh) return askToRefresh();
  if (tag == dialog_tag::kBuy) return buySelectedBook();
  loadBag(kItemsArrived);
}

// Books of rank 1 and 2 go without a question; one of rank 3 or more brings it up. Both ways lead
// to the same code, so the request is started in one place.
void AcademyDialog::askToRefresh() {
  const auto precious = [](int id) { return bookInfo(id) && bookInfo(id)->getRank() >= kPreciousRank; };
  if (!std::ranges::any_of(offers(), precious)) return postUpdate(kRefreshConfirmed);
  ask(kSection, "tip6", {this, &AcademyDialog::refreshConfirmCallback});
}

void AcademyDialog::refreshConfirmCallback(engine::Object*) { answered(kRefreshConfirmed); }
void AcademyDialog::confirmCallback(engine::Object*) { answered(kBagConfirmed); }

void AcademyDialog::buySelectedBook() {
  if (selectedBookId_ == 0) return;
  // Uses the sum of the last countBagUse. With 20 of 20 places taken the player is asked about the
  // bag, and no purchase is sent.
  if (bagUse_ >= player_->getPackageCount()) {
    return ask("confirmDialog", "tip_2_1", {this, &AcademyDialog::confirmCallback});
  }
  awaitReply(GameState::shareState()->doBuySkillBook(building_->getUuid(), selectedBookId_, this,
                                                     &AcademyDialog::buySkillBookCallback));
}

// For the cards, or to count the bag again after a purchase.
void AcademyDialog::loadBag(int code) {
  // Both callbacks keep the lists alike and differ in the code they post, as the reply does not
  // carry it. A code other than kBagChanged ends as kItemsArrived.
  awaitReply(GameState::shareState()->doLoadInfoPlayerItemList(
      this, code == kBagChanged ? &AcademyDialog::refreshPlayerItemListCallback
                                : &AcademyDialog::loadInfoPlayerItemListCallback));
}

void AcademyDialog::academyRefreshCallback(int result) { postReply(result, kRefreshed); }
void AcademyDialog::buySkillBookCallback(int result) { postReply(result, kBought); }

void AcademyDialog::loadInfoPlayerItemListCallback(int result, Dictionary* items, Dictionary* equipment,
                                                   Dictionary* treasures) {
  // The lists are stored before the code is posted, so that its handler finds the new ones.
  keepItems(result, items, equipment, treasures);
  postReply(result, kItemsArrived);
}

void AcademyDialog::refreshPlayerItemListCallback(int result, Dictionary* items, Dictionary* equipment,
                                                  Dictionary* treasures) {
  keepItems(result, items, equipment, treasures);
  postReply(result, kBagChanged);
}

void AcademyDialog::keepItems(int result, Dictionary* items, Dictionary* equipment, Dictionary* treasures) {
  if (result != result::kGameOk) return;
  items_ = items;
  equipment_ = equipment;
  treasures_ = treasures;
}

void AcademyDialog::update(float dt) {
  countdown_->setString(countdownText(static_cast<int>(secondsToRenewal())));
  const int beginTime = building_->get(building_property::kBeginTime);
  // The new time is stored while the old one is compared, so one change redraws the grid once. The
  // field starts at 0, so any other begin time also causes a redraw at the first update.
  if (std::exchange(seenBeginTime_, beginTime) != beginTime) refreshMenu();
  OfferDialog::update(dt);
}

void AcademyDialog::handleUpdate(int code) {
  switch (code) {
    case kRefreshed:
      postToCity(city_code::kRefreshPanel);
      showRefreshTerms(player_->getRefreshBookCount());
      return refreshMenu();
    case kRefreshConfirmed:
      return awaitReply(GameState::shareState()->doAcademyRefresh(building_->getUuid(), this,
                                                                  &AcademyDialog::academyRefreshCallback));
    case kBought:
      // A purchase has the city's panel refreshed as well, and shares the rest with a used card.
      postToCity(city_code::kRefreshPanel);
      [[fallthrough]];
    case kCardUsed:
      showTip(kSection, code == kBought ? "tip1" : "tip2");
      refreshMenu();
      // The used places are counted when the new lists arrive as kBagChanged; until then the sum
      // is the old one.
      return loadBag(kBagChanged);
    case kItemsArrived:
      if (!offerCards(treasures_)) showTip(kSection, "tip");
      return;
    case kBagConfirmed:
      addTo(engine::Director::shared().getRunningScene(), routes().bag(items_, equipment_, treasures_, player_, true));
      return;
    case kBagChanged:
      setBusy(false);
      return countBagUse();
  }
}

}  // namespace tolvar
