/*
 * Builds the controls over the map in the constructor and later changes their text, visibility and
 * place. A button opens a screen at once, posts a code for another part, or sends a request whose
 * reply, on the request's worker, fills a member and posts a code that handle turns into a screen.
 * Nodes in hiddenWhilePlacing_ are hidden and shown together by setShown, while the salary and
 * mail buttons follow conditions of their own. The marquee and the chat take turns: opening one
 * removes the other.
 */
#include "screens/city/city_panel.h"

#include "data/game_info.h"
#include "data/language_mgr.h"
#include "engine/actions/actions.h"
#include "net/game_state.h"
#include "platform/number_text.h"
#include "screens/city/announcement_layer.h"
#include "screens/city/city_codes.h"
#include "screens/city/city_parts.h"
#include "screens/city/city_texts.h"
#include "screens/city/city_view.h"
#include "screens/city/function_layer.h"
#include "screens/city/global_state_layer.h"
#include "screens/common/kit/frame_loop.h"
#include "screens/common/routes.h"

namespace tolvar {
namespace {

using engine::Node;
using engine::Point;
using engine::Sprite;

// The last two count on from kMarqueeBackZ, as 11007 and 11008, so the marquee lies over its
// backing and the chat over both.
enum ZOrder { kMenuZ = 11000, kPanelZ = 11001, kLabelZ = 11002, kMarqueeBackZ = 11006, kMarqueeZ, kChatZ };
enum Tag {
  kTagPlayer = 23,
  kTagRecharge = 24,
  kTagChatButton = 25,
  kTagFunctionButton = 26,
  kTagMenu = 27,
  kTagCounters = 36,
  kTagPortrait = 39,
  kTagName = 40,
  kTagShop = 41,
  kTagStates = 42,
  kTagCorner = 43,
  kTagSalaryScreen = 54,
  kTagFunctionPanel = 57,
  kTagBadge = 58,
  kTagHelpBar = 63,
  kTagHelpText = 64,
  kTagBuildingInfo = 67,
  kTagInvitation = 68,
  kTagInvitationScreen = 69,
  kTagSoldiers = 74,
  kTagProvisions = 75,
  kTagCoin = 76,
  kTagGold = 77,
  kTagCash = 78,
  kTagTruceIcon = 79,
  kTagTruceTime = 80,
  kTagLevel = 81,
  kTagArrow = 82,
  kTagSlideAway = 83,
  kTagSlideBack = 84,
  kTagSalary = 85,
  kTagMail = 86,
  kTagMarquee = 88,
  kTagChat = 89,
};

constexpr int kCounterLimit = 9999999;
constexpr engine::Color3 kFullColor{255, 192, 0};
// Both places share the height 472, so the counters slide sideways only, by 467 units from 87 to
// -380.
constexpr Point kCountersHome{87, 472};
constexpr Point kCountersAway{-380, 472};
constexpr float kSlideSeconds = 0.8f;
constexpr float kBlinkSeconds = 0.7f;
constexpr float kHelpSeconds = 5;
constexpr int kTagStatesScreen = 55;
constexpr int kTagRechargeScreen = 59;
constexpr int kTagKing = 61;

GameState& server() { return *GameState::shareState(); }

// Reaching the limit already counts as full: with a limit of 500, 499 is white and 500 takes
// kFullColor. The number itself is not cut off at the limit.
void showCount(engine::Label* label, int count, int limit) {
  label->setString(std::to_string(count));
  label->setColor(count < limit ? engine::kWhite : kFullColor);
}

// The badge is a child of the button, so it appears and disappears with it. frames must hold at
// least one name, since the first is used to create the sprite.
void addBadge(Node* button, const std::vector<std::string>& frames) {
  Sprite* badge = addTo(button, Sprite::createWithFrameName(frames.front()), {.tag = kTagBadge});
  badge->setAnchorPoint({0, 0});
  loopFrames(badge, frames, kBlinkSeconds);
}

std::string portraitOf(const PlayerState& player) {
  const std::string picture = player.getSquarePicture();
  return picture.empty() ? "u_05_00_01.png" : picture;
}

}  // namespace

CityPanel::CityPanel(const CityContext& city, CityView& view) : CityPart(city), view_(view) {
  Node* corner = layout_.add(requests_.cityNode(), "sprBG2", {0, kTagCorner});
  corner->setPosition(engine::kDesignSize.width, engine::kDesignSize.height);
  hiddenWhilePlacing_.emplace_back(corner);
  addCounters();
  addPortrait();
  addMenu();

  // The backing gets no tag of its own and stays in place when toggleChat removes the marquee over
  // it.
  addTo(requests_.cityNode(), Sprite::createWithFrameName("u_01_171.png"), {kMarqueeBackZ})->setPosition(400, 50);
  showMarquee();

  helpBar_ = addTo(requests_.cityNode(), engine::ColorLayer::create({0, 0, 0, 127}, {454, 18}), {.tag = kTagHelpBar});
  helpBar_->setPosition(120, 403);
  helpText_ = layout_.label(requests_.cityNode(), "pTtfHelpInfo", "", {kLabelZ, kTagHelpText});
  setHelpLine(0);
}

void CityPanel::addCounters() {
  counters_ = layout_.add(requests_.cityNode(), "sprPlayerInfoBG", {kPanelZ, kTagCounters});
  hiddenWhilePlacing_.emplace_back(counters_);
  arrow_ = layout_.sprite(counters_, "sprArrow", {.tag = kTagArrow});
  layout_.addAll(counters_, {"sprSoldierCountIcon", "sprProvisionsIcon", "sprCionIcon", "sprGoldIcon", "sprMoneyIcon"});
  soldiers_ = layout_.label(counters_, "pTtfSoldierCount", "", {kLabelZ, kTagSoldiers});
  provisions_ = layout_.label(counters_, "pTtfProvisions", "", {kLabelZ, kTagProvisions});
  coin_ = layout_.label(counters_, "pTtfCoin", "", {kLabelZ, kTagCoin});
  gold_ = layout_.label(counters_, "pTtfGold", "", {kLabelZ, kTagGold});
  cash_ = layout_.label(counters_, "pTtfMoney", "", {kLabelZ, kTagCash});

  truceIcon_ = layout_.sprite(counters_, "sprTruceIcon", {kLabelZ, kTagTruceIcon});
  loopFrames(truceIcon_, {"u_01_174.png", "u_01_175.png"}, kBlinkSeconds);
  truceTime_ = layout_.label(counters_, "pBMFontTruceTime", "", {kLabelZ, kTagTruceTime});
  // Starts with the truce hidden. Its icon and time are children of the counters and slide away
  // with them.
  showTruce(0);
}

void CityPanel::addPortrait() {
  const PlayerState& player = *state_.player();
  Node* frame = layout_.add(requests_.cityNode(), "sprPlayerIconFrame", {kPanelZ, kTagPortrait});
  const engine::Size size = frame->getContentSize();
  Node* levelBack = layout_.add(frame, "sprPlayerLvBG");
  levelBack->setPositionX(levelBack->getPositionX() + size.width);
  layout_.icon(frame, "sprPlayerIcon", portraitOf(player), {-1});
  if (player.getVipLv() > 0) {
    Node* vip = layout_.icon(frame, "sprVipIcon", player.getVipLvIcon(), {kPanelZ});
    vip->setPositionY(vip->getPositionY() + size.height);
  }

  Node* nameBack = layout_.add(requests_.cityNode(), "sprNameBG", {.tag = kTagName});
  Node* name = layout_.label(nameBack, "pTtfNickName", player.getNickname());
  // Shrinks a long name to the width allowed and never enlarges a short one. With 100 allowed, a
  // name 125 wide is scaled by 0.8, while one 50 wide gives 2 and is held at 1. The inner max
  // keeps an empty name from dividing by zero.
  name->setScale(std::min(1.0f, layout_.number("nickNameWidth") / std::max(1.0f, name->getContentSize().width)));
  level_ = layout_.label(requests_.cityNode(), "pTtfLv", "", {kLabelZ, kTagLevel});
  hiddenWhilePlacing_.insert(hiddenWhilePlacing_.end(), {frame, nameBack, static_cast<Node*>(level_)});
}

void CityPanel::addMenu() {
  menu_ = layout_.menu(requests_.cityNode(), "menu", {kMenuZ, kTagMenu});
  const std::string portrait = portraitOf(*state_.player());
  // The normal and the pressed look need a sprite each, because only the pressed one is tinted.
  Sprite* pressed = Sprite::createWithFrameName(portrait);
  pressed->setColor(engine::kGray);
  hiddenWhilePlacing_.emplace_back(layout_.cell(menu_, "mitPlayer", Sprite::createWithFrameName(portrait), pressed,
                                                menuCallback([this] { loadKing(); }), {.tag = kTagPlayer}));

  addButton("pShopMenuItemSprite", {.tag = kTagShop}, [this] { requests_.postUpdate(city_code::kOpenShop); });
  addButton("mitRecharge", {.tag = kTagRecharge}, [this] { loadMoneyPacks(); });
  addButton("pPlayerStateMenuItemSprite", {.tag = kTagStates}, [this] { loadStates(); });
  addButton("mitChat", {.tag = kTagChatButton}, [this] { toggleChat(); });
  addButton("mitFunction", {.tag = kTagFunctionButton}, [this] { openFunctions(); });
  buildingInfo_ = addButton("mitBuildingInfo", {.tag = kTagBuildingInfo}, [this] { toggleBuildingInfo(); });
  const auto invite = [this] { sink_.openOverlay(routes().invitation(), kTagInvitationScreen); };
  addButton("mitInvitation", {kMenuZ, kTagInvitation}, invite);

  // The arrows, the salary and the mail go through addItem, not addButton, so setShown leaves them
  // alone. Otherwise showing the panel again would also bring up a salary or mail button with
  // nothing behind it.
  slideAway_ = addItem("mitArrowIn", {.tag = kTagSlideAway}, [this] { slidePanel(true); });
  addItem("mitArrowOut", {.tag = kTagSlideBack}, [this] { slidePanel(false); });
  salary_ = addItem("pDailyRewardMenuItem", {.tag = kTagSalary}, [this] { openSalary(); });
  addBadge(salary_, {"u_01_258.png", "u_01_259.png"});
  mail_ = addItem("pMailMenuItem", {.tag = kTagMail}, [this] { requests_.postUpdate(city_code::kOpenMail); });
  addBadge(mail_, {"u_01_365.png", "u_01_366.png"});
  updateBadgeButtons();
}

engine::SpriteItem* CityPanel::addItem(const char* entry, Place place, std::function<void()> action) {
  return layout_.button(menu_, entry, menuCallback(std::move(action)), place);
}

engine::SpriteItem* CityPanel::addButton(const char* entry, Place place, std::function<void()> action) {
  engine::SpriteItem* item = addItem(entry, place, std::move(action));
  hiddenWhilePlacing_.emplace_back(item);
  return item;
}

// Wraps the action of each button made by addItem, and of the portrait. The action runs first
// because toggleBuildingInfo changes the flag that showBuildingInfo is given afterwards. The
// callback holds this, so the panel must outlive its buttons.
engine::MenuCallback CityPanel::menuCallback(std::function<void()> action) {
  return [this, action] {
    action();
    sink_.clearSelection();
    view_.showBuildingInfo(state_.showsBuildingInfo);
  };
}

void CityPanel::refreshPlayerInfo() {
  const PlayerState& player = *state_.player();
  // The limits for provisions and coin depend on the palace level, so these two can change colour
  // when the level rises although the count has not moved. The other counters use the fixed limit.
  const auto storage = [&](const char* table) {
    return GameInfo::sharedInfo()->getParameter(table, player.getPalaceLevel());
  };
  showCount(soldiers_, player.getSoldierCount(), kCounterLimit);
  showCount(provisions_, player.getProvisions(), storage("provisionsLimitByPalaceLv"));
  showCount(coin_, player.getCoin(), storage("coinLimitByPalaceLv"));
  showCount(gold_, player.getGold(), kCounterLimit);
  showCount(cash_, player.getCash(), kCounterLimit);
  level_->setString(std::to_string(player.getLv()));
}

// Zero or less hides both the icon and the time, and the old text is left in the hidden label.
void CityPanel::showTruce(int seconds) {
  truceIcon_->setVisible(seconds > 0);
  truceTime_->setVisible(seconds > 0);
  if (seconds > 0) truceTime_->setString(truceText(seconds));
}

// Both conditions must hold, so a waiting reward stays hidden while buildings are placed or moved.
// Nothing here watches the values: this has to be called again after the mode, the reward or the
// mail changes.
void CityPanel::updateBadgeButtons() {
  const bool normal = mailbox_.getLayerState() == CityTouchMode::Normal;
  salary_->setVisible(normal && state_.dailyReward);
  mail_->setVisible(normal && mailbox_.getIsNewMail());
}

void CityPanel::setShown(bool shown) {
  for (Node* node : hiddenWhilePlacing_) node->setVisible(shown);
  showHelpInfo(shown);
}

void CityPanel::showHelpInfo(bool shown) {
  helpBar_->setVisible(shown);
  helpText_->setVisible(shown);
}

void CityPanel::setHelpLine(int index) { helpText_->setString(languageText("helpInfo", std::to_string(index))); }

// Time counts only while the bar is visible, so a hidden bar resumes where it stopped. With a dt
// of 1, the fifth call changes the line; with three lines the index runs 0, 1, 2 and back to 0.
void CityPanel::rotateHelp(float dt) {
  if (!helpBar_->isVisible()) return;
  sinceHelp_ += dt;
  if (sinceHelp_ < kHelpSeconds) return;
  sinceHelp_ = 0;
  const int count = kvo::from_string<int>(languageText("helpInfo", "count"));
  // Also guards the remainder below against a count of zero.
  if (count <= 0) return;
  helpIndex_ = (helpIndex_ + 1) % count;
  setHelpLine(helpIndex_);
}

void CityPanel::handle(int code) {
  switch (code) {
    case city_code::kDefenceForKing:
      return sink_.openOverlay(routes().king(state_.player(), state_.soldierCounts, defence_), kTagKing);
    case city_code::kPacksLoaded:
      return sink_.openOverlay(routes().recharge(packs_.ids, packs_.amounts, packs_.prices, packs_.firstPayment),
                               kTagRechargeScreen);
    case city_code::kStatesLoaded:
      return sink_.openOverlay(GlobalStateLayer::create(states_, state_.player()), kTagStatesScreen);
  }
}

// Asks for the defence first, because the king's screen is built from it. handle opens the route
// without testing it again, so the test belongs here, before the request.
void CityPanel::loadKing() {
  if (!routes().king.available()) return;
  requests_.awaitReply(
      server().doGetCityDefence(requests_.cityNode(), calling(this, &CityPanel::getCityDefenceToKingSceneCallback)));
}

void CityPanel::loadMoneyPacks() {
  if (!routes().recharge.available()) return;
  requests_.awaitReply(
      server().doGetMoneyPackInfo(requests_.cityNode(), calling(this, &CityPanel::getMoneyPackInfoCallback)));
}

// Needs no route test, unlike the two above, because handle creates this layer directly.
void CityPanel::loadStates() {
  requests_.awaitReply(
      server().doGetPlayerStatus(requests_.cityNode(), calling(this, &CityPanel::getPlayerStatusCallback)));
}

void CityPanel::getCityDefenceToKingSceneCallback(int result, CityDefence defence) {
  if (result == result::kGameOk) defence_ = defence;
  requests_.postReply(result, city_code::kDefenceForKing);
}

void CityPanel::getMoneyPackInfoCallback(int result, const std::vector<int>& packIds, const std::vector<int>& amounts,
                                         const std::vector<double>& prices, bool firstPayment) {
  // Replaces all four parts together, so the ids, amounts and prices on the screen come from one
  // reply. A failed reply keeps the previous set.
  if (result == result::kGameOk) packs_ = {packIds, amounts, prices, firstPayment};
  requests_.postReply(result, city_code::kPacksLoaded);
}

void CityPanel::getPlayerStatusCallback(int result, engine::Dictionary* states) {
  if (result == result::kGameOk) states_ = states;
  requests_.postReply(result, city_code::kStatesLoaded);
}

void CityPanel::slidePanel(bool away) {
  // Ends a slide that is still running, so that quick taps on the two arrows do not leave two
  // moves pulling at the same node. The targets are absolute, so an interrupted slide still ends
  // in the right place.
  counters_->stopAllActions();
  counters_->runAction(engine::MoveTo::create(kSlideSeconds, away ? kCountersAway : kCountersHome));
  slideAway_->setVisible(!away);
  arrow_->setFlipX(away);
  showHelpInfo(!away);
}

void CityPanel::toggleChat() {
  if (chat_) {
    // chat_ is emptied first, while the value that exchange returns keeps hold of the node until
    // it has left its parent. The marquee then comes back.
    std::exchange(chat_, nullptr)->removeFromParent();
    return showMarquee();
  }
  chat_ = addTo(requests_.cityNode(), routes().chat(), {kChatZ, kTagChat});
  // If the route gave no chat, the marquee stays.
  if (chat_) requests_.cityNode()->removeChildByTag(kTagMarquee);
}

void CityPanel::showMarquee() { addTo(requests_.cityNode(), AnnouncementLayer::create(), {kMarqueeZ, kTagMarquee}); }

// Changes only the flag and the look of the button. The map follows when menuCallback passes the
// flag to the view after this action.
void CityPanel::toggleBuildingInfo() {
  state_.showsBuildingInfo = !state_.showsBuildingInfo;
  state_.showsBuildingInfo ? buildingInfo_->selected() : buildingInfo_->unselected();
}

void CityPanel::openFunctions() {
  sink_.openOverlay(FunctionLayer::create(), kTagFunctionPanel);
  // toggleChat closes an open chat and restores the marquee; without the test it would open a chat
  // instead.
  if (chat_) toggleChat();
}

// Everything this screen needs is already in the city's state, so it opens without a request.
void CityPanel::openSalary() {
  sink_.openOverlay(
      routes().salary(state_.loginDays, state_.player()->getVipLv(), state_.salary, state_.player()->getRank()),
      kTagSalaryScreen);
}

}  // namespace tolvar
