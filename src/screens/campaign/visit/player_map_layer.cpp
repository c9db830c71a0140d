/*
 * Shows another player's city as a scene and carries out what the visitor does there. The
 * constructor builds the panels, buttons and map; later a button, or a tap on the army flag, may
 * send a request. The reply's callback stores what it brought in a field and posts an update code,
 * and handleUpdate then refreshes the screen, opens a dialog or sends the follow-up request. The
 * defending hero, city defence and destruction price are shared state, so setHeroInfo, showDefence
 * and showBreak must run again after they change.
 */
#include "screens/campaign/visit/player_map_layer.h"

#include "data/game_info.h"
#include "data/ids.h"
#include "data/language_mgr.h"
#include "engine/scene/director.h"
#include "net/game_state.h"
#include "screens/common/kit/frame_loop.h"
#include "screens/common/mailboxes/view_states.h"
#include "screens/common/routes.h"
#include "ui/widgets/buttons.h"

namespace tolvar {
namespace {

using engine::Point;

// A tag is looked up among the children of one node, so values need to differ only between
// siblings. That is why the map, a child of the screen, and the back button, a child of the menu,
// can both be 2.
enum Tag {
  kTagMenu = 1,
  kTagMap = 2,
  kTagBack = 2,
  kTagAttack = 4,
  kTagMessage = 6,
  kTagAddFriend,
  kTagDeleteFriend,
  kTagDetect,
  kTagDestroy,
  kTagHeroLevel,
  kTagHeroName,
  kTagVit,
  kTagLead,
  kTagStr,
  kTagInt,
  kTagSoldiers,
  kTagDefence,
  kTagBusy,
  kTagToast,
  kTagHeroSelection,
  kTagHeroFrame,
  kTagHeroPortrait,
  kTagComposer,
  kTagConfirmation,
  kTagDestroyCoinIcon,
  kTagDestroyCoin,
  kTagExit,
  kTagFlagDialog = 100,
  kTagOccupiedMark = 11100,
};

constexpr int kButtonZ = 11002;
constexpr int kMenuZ = 11001;
// The prices' icons and the price of destruction; the rest of the panel lies at its layout's depth over the map.
constexpr int kPanelZ = 11000;
constexpr int kDetectCoinZ = 100;
constexpr int kVipZ = 11004;
// Among the screen's own children a dialog lies at 11005, the busy indicator at 11006, the toast
// at 11007 and the exit question at 90000, so a tip still shows over an open dialog.
constexpr int kDialogZ = 11005;
constexpr Place kBusyPlace{11006, kTagBusy};
constexpr Place kToastPlace{11007, kTagToast};
constexpr Place kExitPlace{90000, kTagExit};

constexpr const char* kUnknown = "???";
constexpr int kDetectCoinPerLevel = 100;
constexpr Point kFlagOffset{82, 160};
constexpr float kFlagFrameSeconds = 0.8f;

/// The ground of a visited city: paved for the grandest, lawn for every other.
CityGround groundOf(int palaceLevel) { return palaceLevel > 21 ? CityGround::Paved : CityGround::Lawn; }

std::string defenceText(int defence) { return defence < 1 ? kUnknown : std::to_string(defence); }

}  // namespace

PlayerMapLayer::PlayerMapLayer(engine::Array* buildings, FriendState* player, HeroState* defendingHero, int cityDefence,
                               int destroyCoin)
    : buildings_(buildings),
      player_(player),
      defendingHero_(defendingHero),
      cityDefence_(cityDefence),
      destroyCoin_(destroyCoin) {
  useViewState(PlayerMapLayerViewState::shareViewState());
  addTo(this, map_.node(), {0, kTagMap});
  addPlayerPanel();
  addHeroPanel();
  // The panels and buttons must exist before the lines below: setHeroInfo writes into labels that
  // addHeroPanel made, and showBreak switches a button that addButtons made.
  addButtons();
  if (defendingHero_) {
    // With the defender already known there is nothing left to scout.
    setButtonEnabled(detectButton_, false);
    setHeroInfo();
  }
  showBreak();
  addBusyIndicator(kBusyPlace);
  addToast(kToastPlace);
  initWithTileGround(player_->getPalaceLevel());
  initWithTileBuliding();
  setBackKeyEnabled(true);
  setTouchEnabled(true);
}

void PlayerMapLayer::addPlayerPanel() {
  engine::Sprite* frame = layout_.sprite(this, "sprPlayerIconFrame");
  layout_.icon(frame, "sprPlayerIcon", player_->getSquarePicture(), {-1});
  if (player_->getVipLv() > 0) {
    engine::Sprite* vip = layout_.icon(frame, "sprVipIcon", player_->getVipLvIcon(), {kVipZ});
    vip->setPosition(vip->getPosition() + Point(0, frame->getContentSize().height));
  }
  layout_.add(this, "sprNameBG");
  layout_.label(this, "pTtfPlayerName", player_->getNickname());
  engine::Sprite* level = layout_.sprite(frame, "sprPlayerLvBG");
  level->setPosition(level->getPosition() + Point(frame->getContentSize().width, 0));
  layout_.label(this, "pBMFontPlayerLv", std::to_string(player_->getLv()));
}

void PlayerMapLayer::addHeroPanel() {
  layout_.add(this, "pBG");
  layout_.caption(this, "pBMFOntDefineHero", "defineHero");
  engine::Sprite* frame = layout_.sprite(this, "sprHeroIconFrame", {.tag = kTagHeroFrame});
  layout_.sprite(frame, "sprHeroIcon", {-1, kTagHeroPortrait});
  layout_.label(frame, "pBMFontHeroLv", "", {1, kTagHeroLevel})->setPosition({0, frame->getContentSize().height});
  layout_.add(this, "sprHeroNameBG");
  layout_.label(this, "pTtfHeroName", kUnknown, {.tag = kTagHeroName});

  // One row for each figure: the caption's place in the layout, its text key, the place of the
  // value and the tag by which setHeroInfo or showDefence finds the value later. A new figure
  // needs a row here and a write there.
  const struct {
    const char* caption;
    const char* key;
    const char* value;
    int tag;
  } values[] = {{"pBMFontVit", "vit", "pTtfHeroVit", kTagVit},
                {"pBMFontLead", "lead", "pTtfHeroLead", kTagLead},
                {"pBMFontInt", "int", "pTtfHeroInt", kTagInt},
                {"pBMFontStr", "str", "pTtfHeroStr", kTagStr},
                {"pBMFontSoldierCount", "soldierCount", "pTtfSoldierCount", kTagSoldiers},
                {"pBMFontCityDefine", "cityDefine", "pTtfCityDefine", kTagDefence}};
  for (const auto& [caption, key, value, tag] : values) {
    layout_.caption(this, caption, key);
    layout_.label(this, value, kUnknown, {.tag = tag});
  }

  layout_.sprite(this, "sprCoinIcon1", {kPanelZ});
  // The scouting price grows with the owner's level: level 12 shows 1200. It is for display; the
  // request in menuCallback sends just the player's id.
  layout_.label(this, "pTtfCoin", std::to_string(player_->getLv() * kDetectCoinPerLevel), {kDetectCoinZ});
  layout_.sprite(this, "sprCoinIcon", {kPanelZ, kTagDestroyCoinIcon});
  layout_.label(this, "pTtfDestroyCoin", std::to_string(destroyCoin_), {kPanelZ, kTagDestroyCoin});
}

// The defence can be broken once its defender is known, at a price above 0.
void PlayerMapLayer::showBreak() { setButtonEnabled(destroyButton_, defendingHero_ && destroyCoin_ != 0); }

void PlayerMapLayer::addButtons() {
  menu_ = layout_.menu(this, "pMenu", {kMenuZ, kTagMenu});
  const engine::MenuCallback pressed{this, &PlayerMapLayer::menuCallback};
  layout_.button(menu_, "menuItemback", pressed, {kButtonZ, kTagBack});
  // The attack, message and friendship buttons carry their words.
  auto* attack = layout_.button(menu_, "menuItemAttack", pressed, {kButtonZ, kTagAttack});
  // A truce is checked once, while the screen is built, so the button stays disabled for the whole
  // visit even if the truce runs out meanwhile.
  if (player_->getTruceTime() > 0) setButtonEnabled(attack, false);
  layout_.button(menu_, "menuItemMessage", pressed, {kButtonZ, kTagMessage});
  showFriendButton(player_->getIsFriend());
  detectButton_ =
      layout_.button(menu_, "menuItemDetect", pressed, "pBMFontDetect", "buttonTip2", {kButtonZ, kTagDetect});
  destroyButton_ = layout_.button(menu_, "pDestroyCityDefenceMenuItem", pressed, "pBMFontDestroyCityDefence",
                                  "buttonTip1", {kButtonZ, kTagDestroy});
}

// Swaps the button instead of relabelling it, because the two kinds have different layout entries
// and tags, and menuCallback tells them apart by tag. On the first call there is no old button to
// remove.
void PlayerMapLayer::showFriendButton(bool isFriend) {
  if (friendButton_) friendButton_->removeFromParent();
  const engine::MenuCallback pressed{this, &PlayerMapLayer::menuCallback};
  friendButton_ = isFriend ? layout_.button(menu_, "menuItemDeleteFriend", pressed, {kButtonZ, kTagDeleteFriend})
                           : layout_.button(menu_, "menuItemAddFriend", pressed, {kButtonZ, kTagAddFriend});
}

// Needs a defending hero, as it dereferences him without a check; both callers test for him first.
void PlayerMapLayer::setHeroInfo() {
  const HeroState& hero = *defendingHero_;
  const auto write = [this](int tag, const std::string& text) {
    if (auto* label = getChildByTag<engine::Label>(tag)) label->setString(text);
  };
  write(kTagHeroName, hero.getName());
  // The level and the portrait hang on the hero's frame, not on the screen, so write() above would
  // not find them.
  Node* frame = getChildByTag(kTagHeroFrame);
  if (auto* level = frame->getChildByTag<engine::Label>(kTagHeroLevel))
    level->setString("Lv" + std::to_string(hero.getLv()));
  if (auto* portrait = frame->getChildByTag<engine::Sprite>(kTagHeroPortrait))
    portrait->setFrameName(hero.getPicture());
  write(kTagVit, std::to_string(hero.getVit()));
  write(kTagLead, std::to_string(hero.getLead()));
  write(kTagInt, std::to_string(hero.getInt()));
  write(kTagStr, std::to_string(hero.getStr()));
  write(kTagSoldiers, std::to_string(hero.getSoldierCount()));
  showDefence();
}

// The defence is shown once its defender is known; the price always.
void PlayerMapLayer::showDefence() {
  auto* defence = getChildByTag<engine::Label>(kTagDefence);
  if (defence && defendingHero_) defence->setString(defenceText(cityDefence_));
  if (auto* price = getChildByTag<engine::Label>(kTagDestroyCoin)) price->setString(std::to_string(destroyCoin_));
}

// The palace level also picks the kind of ground: 21 still gives lawn, 22 is the first to be
// paved.
void PlayerMapLayer::initWithTileGround(int palaceLevel) { map_.layGround(palaceLevel, groundOf(palaceLevel)); }

// Draws the buildings and fills occupiedCells in the same pass, so what a tap hits matches what is
// drawn. Without a building list both stay empty.
void PlayerMapLayer::initWithTileBuliding() {
  if (!buildings_) return;
  const GameInfo& tables = *GameInfo::sharedInfo();
  for (const BuildingState* building : buildings_->all<BuildingState>()) {
    const int id = building->getId();
    const BuildingBaseInfo* kind = tables.getBuildingBaseInfo(id);
    // The wall and any id missing from the building table are neither drawn nor entered as
    // occupied, so a tap on them finds nothing.
    if (id == building_id::kWall || !kind) continue;
    const CityTile tile = CityTile::at(building->getPos());
    engine::Sprite* sprite = map_.addBuilding(id, building->getLv(), tile);
    if (id == building_id::kArmyFlag) {
      engine::Sprite* flag = engine::Sprite::createWithFrameName("u_01_91.png");
      addTo(map_.node(), flag, {sprite->getZOrder()})->setPosition(sprite->getPosition() + kFlagOffset);
      loopFrames(flag, {"u_01_91.png", "u_01_92.png"}, kFlagFrameSeconds);
      // The request for the flag's details needs the uuid of this one building, whereas id merely
      // names its kind.
      flagBuildingId = building->getUuid();
    }
    const int size = kind->getSize();
    // The building's tile is the corner with the lowest column and the highest row, so columns
    // count up from it and rows count down. Size 3 at column 5, row 8 covers columns 5 to 7 and
    // rows 6 to 8. If two buildings claim a cell, the later one keeps it.
    for (int column = tile.column; column < tile.column + size; ++column) {
      for (int row = tile.row - size + 1; row <= tile.row; ++row) occupiedCells[CityTile{column, row}.position()] = id;
    }
  }
}

// Returns the building's kind, or 0 for a cell that nothing covers.
int PlayerMapLayer::buildingAt(CityTile tile) const {
  const auto found = occupiedCells.find(tile.position());
  return found == occupiedCells.end() ? 0 : found->second;
}

// Nothing posted for this visit waits in its mailbox once the visit has ended.
PlayerMapLayer::~PlayerMapLayer() { PlayerMapLayerViewState::deletePlayerMapLayerViewState(); }

// The sheets stay loaded: the home city beneath needs them as well, and a later visit builds before it enters.
void PlayerMapLayer::onEnter() {
  Screen::onEnter();
  setTouchEnabled(true);
}

void PlayerMapLayer::onExit() {
  setTouchEnabled(false);
  Screen::onExit();
}

void PlayerMapLayer::onBackKey() { askToLeave(kExitPlace); }

void PlayerMapLayer::onTouchesBegan(const engine::Touches& touches) { touchStart = touches.front().location; }

void PlayerMapLayer::onTouchesMoved(const engine::Touches& touches) { map_.follow(touches); }

void PlayerMapLayer::onTouchesEnded(const engine::Touches& touches) {
  // The end of a pinch, or of the wheel that stands in for one, is no tap.
  if (touches.size() > 1) return;
  const Point end = touches.front().location;
  // A drag that ends on the flag must not open it, hence the comparison with the place where the
  // touch began. Past this line the flag has been drawn, so flagBuildingId is set.
  if (!CityMap::isTap(touchStart, end) || buildingAt(map_.tileAt(end)) != building_id::kArmyFlag) return;
  playButtonSound();
  // The building is stored before the reply is posted, because handleUpdate reads it from the
  // field when kFlagLoaded arrives. The other callbacks here keep the same order.
  const auto keep = [this](int result, BuildingState* building) {
    flagBuilding = building;
    postReply(result, kFlagLoaded);
  };
  awaitReply(GameState::shareState()->doLoadInfoBuilding(flagBuildingId, this, keep));
}

void PlayerMapLayer::menuCallback(engine::Object* item) {
  GameState* state = GameState::shareState();
  const int playerId = player_->getUuid();
  switch (tagOf(item)) {
    case kTagBack:
      return engine::Director::shared().popScene();
    case kTagAttack:
      // attack_ was constructed with kAttackReady; when that code reaches handleUpdate, the hero
      // selection opens.
      return attack_.beginAgainst(player_, defendingHero_);
    case kTagMessage:
      // The composer is added to this screen's parent, so it is a sibling of the screen and cannot
      // be found by tag among its children. The hero selection is placed the same way.
      addTo(getParent(), routes().mailComposer(playerId, player_->getNickname(), true, {}), {kDialogZ, kTagComposer});
      return;
    case kTagAddFriend:
      return awaitReply(state->doSendFriendRequest(playerId, this, replyWith(kRequestSent)));
    case kTagDeleteFriend:
      // Sends nothing yet. A yes comes back as kDeleteConfirmed, whose case sends the request, and
      // kFriendDeleted then reports the success.
      return confirm(languageText("friendLayer", "delFriend"), kDeleteConfirmed, {kDialogZ, kTagConfirmation});
    case kTagDetect:
      return awaitReply(state->doDetect(playerId, this, &PlayerMapLayer::detectCallback));
    case kTagDestroy: {
      const auto keep = [this](int result, int defence) {
        // A failed request must leave the last known defence standing.
        if (result == result::kGameOk) cityDefence_ = defence;
        postReply(result, kDefenceDestroyed);
      };
      return awaitReply(state->doDestroyCityDefence(playerId, this, keep));
    }
  }
}

// No button leads here: a city is set free from the king's hall.
void PlayerMapLayer::menuOccupyCallback() {
  // First link of a chain through handleUpdate: kLiberationPriced asks whether to pay,
  // kLiberationConfirmed sends the request and kLiberated reports the success.
  const auto keep = [this](int result, int cost) {
    liberationCost_ = cost;
    postReply(result, kLiberationPriced);
  };
  awaitReply(GameState::shareState()->doGetLiberateCost(player_->getUuid(), this, keep));
}

// The three values are replaced together and on success alone, so after a failure the panel and
// the break button still agree with each other.
void PlayerMapLayer::detectCallback(int result, HeroState* hero, int cityDefence, int destroyCoin) {
  if (result == result::kGameOk) {
    defendingHero_ = hero;
    cityDefence_ = cityDefence;
    destroyCoin_ = destroyCoin;
  }
  postReply(result, kDetected);
}

void PlayerMapLayer::handleUpdate(int code) {
  // Codes are compared whole, not tested as bits: kAttackReady is 1026, which has two bits set.
  switch (code) {
    case kDetected:
      if (defendingHero_) setHeroInfo();
      setButtonEnabled(detectButton_, false);
      return showBreak();
    case kFlagLoaded: {
      Node* dialog = routes().armyFlag(player_->getUuid(), flagBuilding);
      // The position is that of the dialog's corner, so half its size is taken off the centre:
      // with a centre at 400, 240, a dialog of 300 by 200 goes to 250, 140.
      if (dialog) dialog->setPosition(engine::kDesignSize.center() - dialog->getContentSize().center());
      addTo(this, dialog, {kDialogZ, kTagFlagDialog});
      return;
    }
    case kDefenceDestroyed:
      // The price must be zeroed first: showDefence prints it, and showBreak disables the button
      // because of it.
      destroyCoin_ = 0;
      showDefence();
      showBreak();
      return showTip(layout_.text("tip"));
    case kLiberationPriced:
      return confirm(languageText("bigMap", "needFreedom") + "\n" + languageText("commonTips", "coin") + "  " +
                         std::to_string(liberationCost_),
                     kLiberationConfirmed, {kDialogZ, kTagConfirmation});
    case kLiberationConfirmed:
      return awaitReply(GameState::shareState()->doLiberate(player_->getUuid(), false, this, replyWith(kLiberated)));
    case kLiberated:
      map_.node()->removeChildByTag(kTagOccupiedMark);
      return showTip(languageText("bigMap", "liberateSuccess"));
    case kDeleteConfirmed:
      return awaitReply(GameState::shareState()->doDeleteFriend(player_->getUuid(), this, replyWith(kFriendDeleted)));
    case kRequestSent:
      return showTip(languageText("playerInfoDialog", "sendFriendRequestSuccess"));
    case kFriendDeleted:
      // The friend list has a mailbox of its own and learns of the change there. This screen swaps
      // its button directly, as the player's record is not loaded again.
      FriendLayerViewState::shareViewState()->setState(FriendLayerViewState::kFriendDeleted);
      showFriendButton(false);
      return showTip(languageText("playerInfoDialog", "deleteFriendSuccess"));
    case kAttackReady:
      addTo(getParent(), attack_.createHeroSelection(), {kDialogZ, kTagHeroSelection});
      return;
  }
}

void PlayerMapLayer::handleFailure(int result) {
  errorCode_ = result;
  Screen::handleFailure(getErrorCode());
}

}  // namespace tolvar
