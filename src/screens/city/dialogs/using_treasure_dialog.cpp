/*
 * Shows the cards that renew the offers of the tavern or the academy and spends the selected one.
 * The border itself holds the selection, so no other member records it: addCard places it,
 * selectTreasureCallback moves it and onButton reads the card from it. After the reply,
 * handleUpdate notifies the mailbox that forAcademy_ chooses and closes the dialog.
 */
#include "screens/city/dialogs/using_treasure_dialog.h"

#include "data/language_mgr.h"
#include "net/game_state.h"
#include "screens/city/dialogs/card_face.h"
#include "screens/common/mailboxes/view_states.h"
#include "ui/widgets/scroll_menu.h"

namespace tolvar {

UsingTreasureDialog::UsingTreasureDialog(engine::Dictionary* treasures, bool forAcademy)
    : BuildingDialog("UsingTreasureDialog", "commonTips", Backdrop::Clear), forAcademy_(forAcademy) {
  layout_.addAll(this, {"pBG", "pBG2"});
  layout_.label(this, "pBMFontTitle",
                forAcademy ? languageText("academyBuilding", "tip5") : languageText("tavernBuilding", "tip10"));
  addButton("pCancelMenuItem", "pBMFontCancel", "cancel", dialog_tag::kCancel);
  addButton("pConfirmMenuItem", "pBMFontConfirm", "confirm", dialog_tag::kConfirm);

  ScrollMenu* row = layout_.scrollMenu(this, "pTreasureMenu", {dialog_z::kMenu, dialog_tag::kCardRow});
  for (const TreasureState* card : cardsAmong(treasures, forAcademy)) addCard(row, *card);
  // A list that cannot scroll hides its right arrow and leaves the left one as laid out.
  addRowArrows(layout_, row, "sprArrowLeft", "sprArrowRight", ScrollArrows::Unscrolled::kStartLeft);
}

// Static, so that a caller can learn which cards there are without building the dialog. A null
// dictionary gives an empty list.
std::vector<TreasureState*> UsingTreasureDialog::cardsAmong(const engine::Dictionary* treasures, bool forAcademy) {
  if (!treasures) return {};
  const int type = forAcademy ? treasure_type::kAcademyCard : treasure_type::kTavernCard;
  auto cards = treasures->all<TreasureState>();
  std::erase_if(cards, [type](const TreasureState* treasure) { return treasure->getTreasureType() != type; });
  return cards;
}

engine::Sprite* UsingTreasureDialog::createSprite(const TreasureState* treasure) const {
  engine::Sprite* picture = engine::Sprite::createWithFrameName("u_01_205.png");
  const CardFace face = CardFace::of(treasure->getInfo());
  // Children with a negative order are drawn before their parent: first the icon at -2, then the
  // shade at -1, and the frame's own picture over both.
  layout_.icon(picture, "sprIcon", face.picture, {-2});
  layout_.icon(picture, "sprShade", face.shade, {-1});
  return picture;
}

void UsingTreasureDialog::addCard(ScrollMenu* row, const TreasureState& card) {
  // The card's uuid becomes the cell's tag, which onButton sends to the server as the card to use.
  auto* item = layout_.cell(row, "pMenuItem", createSprite(&card), createSprite(&card),
                            {this, &UsingTreasureDialog::selectTreasureCallback}, {dialog_z::kMenu, card.getUuid()});
  const CardFace face = CardFace::of(card.getInfo());
  layout_.add(item, "sprNameBG");
  layout_.label(item, "pTtfName", face.name, {1})->setColor(face.color);
  layout_.label(item, "pBMFontCount", std::to_string(card.getCount()));
  // Only the first card finds the border without a cell, so that card starts out selected.
  if (!border_.cell()) border_.moveTo(item);
}

void UsingTreasureDialog::selectTreasureCallback(engine::Object* item) {
  border_.moveTo(static_cast<engine::Node*>(item));
}

void UsingTreasureDialog::onButton(int) {
  // An empty row leaves the border without a cell, and then no request is sent.
  if (!border_.cell()) return;
  awaitReply(GameState::shareState()->doUseCard(border_.cell()->getTag(), this, &UsingTreasureDialog::useCardCallback));
}

void UsingTreasureDialog::useCardCallback(int result) { postReply(result, kCardUsed); }

void UsingTreasureDialog::handleUpdate(int) {
  if (forAcademy_) {
    // Each dialog has a mailbox of its own, so the flag given at construction must match the
    // dialog that is waiting for the news.
    AcademyDialogViewState::shareViewState()->setUpdateState(AcademyDialogViewState::kCardUsed);
  } else {
    TavernDialogViewState::shareViewState()->setUpdateState(TavernDialogViewState::kCardUsed);
  }
  close();
}

}  // namespace tolvar
