/*
 * Asks a question with two answers and a close button, and turns the answer into a city update
 * code. init lays out the shade, frame, text and buttons, taking the picture from the army's state
 * and the price from the player's level. menuCallback tells the buttons apart by their tags, posts
 * at most one code and closes the dialog; what follows from the answer is left to the receiver of
 * the code.
 */
#include "screens/city/choose_dialog.h"

#include "data/language_mgr.h"
#include "data/player_state.h"
#include "data/rules/city_rules.h"
#include "screens/city/city_codes.h"
#include "ui/widgets/shade_layer.h"

namespace tolvar {
namespace {

enum ZOrder { kShadeZ = -1, kMenuZ = 11000, kTextZ = 11002, kButtonZ = 11015 };
enum Tag { kTagClose = 47, kTagFight, kTagWinOver };

const char* pictureOf(int npcState) {
  switch (npcState) {
    case 800002:
      return "u_01_178.png";
    case 800003:
      return "u_01_181.png";
    case 800004:
      return "u_01_179.png";
    case 800005:
      return "u_01_180.png";
    default:
      return "u_01_182.png";
  }
}

}  // namespace

bool ChooseDialog::init(PlayerState* player, int npcState) {
  Node* shade = addTo(this, ShadeLayer::create(), {kShadeZ});
  shade->setContentSize({1600, 960});
  // Half the shade's size, negated, so that it reaches equally far to all sides of the dialog's
  // own origin.
  shade->setPosition(-800, -480);
  setAnchorPoint({0, 0});
  setContentSize({415, 230});

  const Layout layout("MainGameLayerUIConfig.xml", "bigMap", 1);
  Node* frame = layout.add(this, "sprBG");
  const engine::Size size = frame->getContentSize();
  Node* well = layout.add(frame, "sprBG2");
  well->setPosition(size.width / 2, well->getPositionY() + size.height / 2);
  Node* title = layout.label(frame, "pBMFontTitle", languageText("tipDialogTitle", "title3"));
  title->setPosition(size.width / 2, title->getPositionY() + size.height);
  layout.label(layout.icon(frame, "sprIcon", pictureOf(npcState)), "pTtfContent", languageText("refreshNPC", "tip1"),
               {kTextZ});

  engine::Menu* menu = layout.menu(frame, "pMenu", {kMenuZ});
  const engine::MenuCallback callback{this, &ChooseDialog::menuCallback};
  layout.button(menu, "menuItem2", callback, {kButtonZ, kTagClose});
  layout.button(menu, "sprBattleMenuItemSprite", callback, "pBMFontBattle", "buttonTip1", {kButtonZ, kTagFight});
  Node* winOver =
      layout.button(menu, "sprLassoMenuItemSprite", callback, "pBMFontLasso", "buttonTip2", {kButtonZ, kTagWinOver});
  layout.label(layout.sprite(winOver, "sprCashIcon"), "pTtfLassoPrice",
               std::to_string(rules::embracePrice(player->getLv())));
  makeModal();
  return true;
}

// The close button's tag matches neither test, so it closes the dialog without posting a code.
void ChooseDialog::menuCallback(engine::Object* sender) {
  if (tagOf(sender) == kTagFight) postToCity(city_code::kFightArmy);
  if (tagOf(sender) == kTagWinOver) postToCity(city_code::kWinArmyOver);
  close();
}

}  // namespace tolvar
