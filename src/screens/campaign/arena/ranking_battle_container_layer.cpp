/*
 * Shows the arena window with two tabs, and the weekly-award tab itself. The container creates a
 * tab at its first use and afterwards shows or hides it; the award tab appears when its data has
 * arrived. A reply with the week's data goes one way in both classes: the callback keeps it in
 * members and posts a code, handleUpdate copies it into the shared arena model, and the award tab
 * redraws from that model in its next update once dataDirty is set. The model must therefore be
 * filled before the flag is raised.
 */
#include "screens/campaign/arena/ranking_battle_container_layer.h"

#include "engine/widgets/label.h"
#include "engine/widgets/menu_item.h"
#include "net/game_state.h"
#include "screens/campaign/arena/portrait_tile.h"
#include "screens/campaign/arena/ranking_battle_layer.h"
#include "screens/campaign/arena/ranking_battle_model.h"
#include "screens/common/mailboxes/city_mailbox.h"

namespace tolvar {
namespace {

using engine::Node;

constexpr int kTopZ = 100;

// The container's.
enum Tag { kArenaTabTag, kAwardTabTag, kBackTag, kMenuTag, kToastTag, kBusyTag, kArenaTag, kAwardTag };
constexpr int kWeekLoaded = 1;

// The award tab's.
constexpr char kAwardFile[] = "RankingBattleAwardLayerUIConfig.xml";
constexpr char kAwardSection[] = "RankingBattleAwardLayer";
// These pick the numbered set of the award section that a Layout reads: tier list, leader row or
// tile.
constexpr int kTierSet = 1;
constexpr int kLeadersSet = 2;
constexpr int kTileSet = 3;
constexpr int kTierCount = 10;
constexpr int kTiersPerColumn = 5;
constexpr int kOwnEntry = 5;
constexpr float kLeaderScale = 0.64285713f;
constexpr float kOwnFactor = 1.1f;
constexpr int kMostLeaders = 6;
enum AwardTag {
  // Starts above the leaders' tiles, whose tags are 0 to 5 and which are removed by tag at each
  // redraw.
  kTitleTag = 10,
  kContentTag,
  kCountDownTag,
  kLastRankCaptionTag,
  kLastRankTag,
  kSpiritTag,
  kCashTag,
  kCollectTag,
  kAwardMenuTag,
  kAwardToastTag,
  kAwardBusyTag,
};
enum AwardCode { kCollected = 1, kWeekRefreshed };

GameState& server() { return *GameState::shareState(); }

}  // namespace

bool RankingBattleContainerLayer::Init() {
  addShade();
  const Layout layout("RankingBattleContainerLayerUIConfig.xml", "RankingBattleContainerLayer");
  layout.addAll(this, {"scale9SpriteBg", "scale9SpriteBottom"});
  menu_ = addTo(this, engine::Menu::createAtOrigin(), {.tag = kMenuTag});
  layout.button(menu_, "misRankingBattleMenuItem",
                {this, &RankingBattleContainerLayer::MenuRankingBattleMenuItemCallback}, {.tag = kArenaTabTag});
  layout.button(menu_, "misRankingBattleAwardMenuItem",
                {this, &RankingBattleContainerLayer::MenuRankingBattleAwardCallback}, {.tag = kAwardTabTag});
  layout.button(menu_, "misbackMenuItem", {this, &RankingBattleContainerLayer::MenuBackMenuItemCallback},
                {.tag = kBackTag});
  // Both get kTopZ so that they stay over the tabs, which are added after them.
  addToast({kTopZ, kToastTag});
  addBusyIndicator({kTopZ, kBusyTag});
  CreateRankingBattleLayer();
  SelectedMenuItem(kArenaTabTag, true);
  makeModal();
  return true;
}

void RankingBattleContainerLayer::SelectedMenuItem(int tag, bool selected) {
  // Changes the look of a tab button alone; a tag without a menu item is ignored.
  if (auto* item = dynamic_cast<engine::MenuItem*>(menu_->getChildByTag(tag))) {
    selected ? item->selected() : item->unselected();
  }
}

void RankingBattleContainerLayer::MenuRankingBattleMenuItemCallback() {
  currentTab_ = 0;
  CreateRankingBattleLayer();
  // Leaving the award tab forgets that its data is loaded, so the next visit asks the server
  // again.
  awardDataLoaded = 0;
  SelectedMenuItem(kArenaTabTag, true);
  SelectedMenuItem(kAwardTabTag, false);
}

void RankingBattleContainerLayer::MenuRankingBattleAwardCallback() {
  currentTab_ = 1;
  // Pressing the tab again once its data is loaded sends no new request. Otherwise the tab appears
  // in handleUpdate, after the reply, and until then the arena stays visible although the award
  // button already looks selected.
  if (awardDataLoaded != 1) {
    awaitReply(server().doGetWeekRankBattleInfo(server().getPlayerId(), this,
                                                &RankingBattleContainerLayer::GetWeekRankBattleInfoCallback));
  }
  SelectedMenuItem(kArenaTabTag, false);
  SelectedMenuItem(kAwardTabTag, true);
}

void RankingBattleContainerLayer::MenuBackMenuItemCallback() { close(); }

void RankingBattleContainerLayer::CreateRankingBattleLayer() {
  if (Node* arena = getChildByTag(kArenaTag)) {
    arena->setVisible(true);
  } else {
    addTo(this, RankingBattleLayer::create(), {.tag = kArenaTag});
  }
  // Hidden, not removed, so the layer is reused at the next visit.
  if (Node* award = getChildByTag(kAwardTag)) award->setVisible(false);
}

void RankingBattleContainerLayer::CreateRankingBattleAwardLayer() {
  auto* award = dynamic_cast<RankingBattleAwardLayer*>(getChildByTag(kAwardTag));
  if (award) {
    award->setVisible(true);
  } else {
    award = addTo(this, RankingBattleAwardLayer::create(), {.tag = kAwardTag});
  }
  // A reused layer still holds the last visit's figures, so the flag makes it redraw from the
  // model.
  if (award) award->SetDataDirty(true);
  if (Node* arena = getChildByTag(kArenaTag)) arena->setVisible(false);
}

void RankingBattleContainerLayer::GetWeekRankBattleInfoCallback(int result, engine::Dictionary* week,
                                                                engine::Array* entries) {
  // handleUpdate receives the code alone, so the data waits in retained members until then.
  week_ = week;
  entries_ = entries;
  postReply(result, kWeekLoaded);
}

void RankingBattleContainerLayer::handleUpdate(int code) {
  if (code != kWeekLoaded) return;
  RankingBattleModele3Object& model = arenaModel();
  model.SetRankBattleInfoBaseDict(week_);
  model.SetRankBattleInfoArray(entries_);
  // Comes after the model is filled, because the award layer draws from it.
  CreateRankingBattleAwardLayer();
  awardDataLoaded = 1;
}

void RankingBattleContainerLayer::handleFailure(int result) {
  awardDataLoaded = 0;
  Screen::handleFailure(result);
  // Undoes the selection made when the tab was pressed: the arena button is lit again if the award
  // layer is missing or hidden.
  SelectedMenuItem(kAwardTabTag, false);
  const Node* award = getChildByTag(kAwardTag);
  SelectedMenuItem(kArenaTabTag, !award || !award->isVisible());
}

bool RankingBattleAwardLayer::Init() {
  const Layout layout(kAwardFile, kAwardSection);
  layout.caption(this, "title_label", "Title", {.tag = kTitleTag});
  layout.caption(this, "content_label", "Content", {.tag = kContentTag});
  ShowAward();
  // The empty labels here get their text by tag in the first update, which the dataDirty set below
  // brings about.
  layout.label(this, "count_down_label", {}, {.tag = kCountDownTag});
  layout.caption(this, "last_rank_label", "LastRank", {.tag = kLastRankCaptionTag});
  layout.label(this, "last_rank_num_label", {}, {.tag = kLastRankTag});
  layout.label(this, "award_spirit_num_label", {}, {.tag = kSpiritTag});
  layout.label(this, "award_cash_num_label", {}, {.tag = kCashTag});
  layout.addAll(this, {"cash_sprite", "general_heart_sprite"});
  auto* menu = addTo(this, engine::Menu::createAtOrigin(), {.tag = kAwardMenuTag});
  collect_ = layout.button(menu, "mis_get_award_menu_item", {this, &RankingBattleAwardLayer::AwardMenuItemCallback},
                           "get_award_bmf", "GetAward", {.tag = kCollectTag});
  // Keeps the pressed picture's own colour, which SetAwardButtonEnableAndVisible puts back after
  // greying it.
  if (auto* item = dynamic_cast<engine::SpriteItem*>(collect_); item && item->getSelectedImage()) {
    pressedTint_ = item->getSelectedImage()->getColor();
  }
  addToast({kTopZ, kAwardToastTag});
  addBusyIndicator({kTopZ, kAwardBusyTag});
  // Two timers: this one steps the countdown once a second, and scheduleUpdate runs update each
  // frame for redraws.
  schedule(&RankingBattleAwardLayer::UpdateCountDown, 1.0f);
  scheduleUpdate();
  dataDirty = true;
  return true;
}

// Called once, from Init: the labels are given no tag and are not cleared, so a second call would
// lay ten more over them.
void RankingBattleAwardLayer::ShowAward() {
  const Layout layout(kAwardFile, kAwardSection, kTierSet);
  const Layout texts(kAwardFile, kAwardSection);
  const float originX = layout.number("origin_x");
  const float originY = layout.number("origin_y");
  const float distanceX = layout.number("distance_x");
  const float distanceY = layout.number("distance_y");
  for (int tier = 1; tier <= kTierCount; ++tier) {
    const std::string number = std::to_string(tier);
    const std::string line = texts.text("RankName" + number) + texts.text("RankAwardType1Num" + number) +
                             texts.text("RankAwardType1") + " " + texts.text("RankAwardType2") +
                             texts.text("RankAwardType2Num" + number);
    engine::Label* label = layout.label(this, "award_label", line);
    // Five tiers to a column: tier 5 gives column 0, row 4, and tier 6 gives column 1, row 0. The
    // division by 6 holds for two columns; tier 11 would land on tier 6.
    const int column = tier / (kTiersPerColumn + 1);
    const int row = (tier - 1) % kTiersPerColumn;
    label->setPosition(
        {originX + static_cast<float>(column) * distanceX, originY - static_cast<float>(row) * distanceY});
  }
}

// Shows the time first and then takes one step off it, both from the one-second timer and from
// UpdateBaseInfo. At zero it asks for the week's data again, and a successful reply marks the tab
// for a redraw.
void RankingBattleAwardLayer::UpdateCountDownLabel() {
  RankingBattleModele3Object& model = arenaModel();
  SetLabel(kCountDownTag, model.GetCountDownTime(), engine::kYellow);
  model.DecreaseCountDownTime();
  if (!model.GetIsCountDownEqualToZero()) return;
  awaitReply(server().doGetWeekRankBattleInfo(server().getPlayerId(), this,
                                              &RankingBattleAwardLayer::GetWeekRankBattleInfoCallback));
}

void RankingBattleAwardLayer::UpdateBaseInfo() {
  const RankingBattleModele3Object& model = arenaModel();
  UpdateCountDownLabel();
  SetLabel(kLastRankTag, model.getLastRank());
  const int tier = model.GetWhitchAward();
  const Layout texts(kAwardFile, kAwardSection);
  const auto amount = [&](const std::string& key) {
    // Tier 3 reads "RankAwardType1Num3", the same text that ShowAward lists; a tier of 0 or less
    // shows "0".
    return texts.text("Star") + (tier > 0 ? texts.text(key + std::to_string(tier)) : "0");
  };
  SetLabel(kSpiritTag, amount("RankAwardType1Num"));
  SetLabel(kCashTag, amount("RankAwardType2Num"));
  SetAwardButtonEnableAndVisible(model.getIsGetReward() == 0);
}

// A disabled button shows its pressed picture, greyed as well so that it does not look ready to press.
void RankingBattleAwardLayer::SetAwardButtonEnableAndVisible(bool enabled) {
  setButtonEnabled(collect_, enabled);
  enabled ? collect_->unselected() : collect_->selected();
  auto* item = dynamic_cast<engine::SpriteItem*>(collect_);
  if (engine::Node* pressed = item ? item->getSelectedImage() : nullptr) {
    pressed->setColor(enabled ? pressedTint_ : engine::kGray);
  }
}

void RankingBattleAwardLayer::SetAllPlayersMsg() {
  // Clears all six places first, so that a list shorter than the last leaves no old tile behind.
  for (int tag = 0; tag < kMostLeaders; ++tag) removeChildByTag(tag);
  const Layout layout(kAwardFile, kAwardSection, kLeadersSet);
  const float x = layout.number("x");
  const float y = layout.number("y");
  const float dx = layout.number("dx");
  const engine::Array* entries = arenaModel().GetRankBattleInfoArray();
  // No array counts as an empty one, and entries past the sixth are not shown.
  const int count = entries ? std::min(entries->count(), kMostLeaders) : 0;
  for (int index = 0; index < count; ++index) {
    // The index is also the tag by which the next redraw removes the tile. Index 5 is drawn at
    // about 0.643 * 1.1 = 0.707.
    SetOnePlayerMsg(index, x + dx * static_cast<float>(index), y, kLeaderScale, index,
                    index == kOwnEntry ? kOwnFactor : 1.0f);
  }
}

void RankingBattleAwardLayer::SetOnePlayerMsg(int index, float x, float y, float scale, int tag, float factor) {
  // The caller has checked that the array exists and that the index is within it.
  const auto* entry = arenaModel().GetRankBattleInfoArray()->at<engine::Dictionary>(index);
  // With no callback the frame is a plain sprite, and without a rankScale the rank shrinks with
  // the portrait.
  addPortraitTile(Layout(kAwardFile, kAwardSection, kTileSet), this,
                  {.rank = intOf(entry, "rank"),
                   .nickname = textOf(entry, "nickname"),
                   .heroType = intOf(entry, "general_type"),
                   .level = intOf(entry, "level"),
                   .at = {x, y},
                   .scale = scale,
                   .factor = factor,
                   .tag = tag,
                   .pictureEntry = "PicSprite",
                   .rankScale = std::nullopt});
}

void RankingBattleAwardLayer::SetLabel(int tag, const std::string& text, engine::Color3 colour) {
  if (auto* label = dynamic_cast<engine::Label*>(getChildByTag(tag))) {
    label->setString(text);
    label->setColor(colour);
  }
}

void RankingBattleAwardLayer::SetLabel(int tag, int number, engine::Color3 colour) {
  SetLabel(tag, std::to_string(number), colour);
}

void RankingBattleAwardLayer::SetBMF(int tag, int number) {
  if (auto* label = dynamic_cast<engine::Label*>(getChildByTag(tag))) label->setString(std::to_string(number));
}

void RankingBattleAwardLayer::AwardMenuItemCallback() {
  awaitReply(server().doGetWeekRankBattleAward(server().getPlayerId(), this,
                                               &RankingBattleAwardLayer::GetWeekRankBattleAwardCallback));
}

void RankingBattleAwardLayer::GetWeekRankBattleAwardCallback(int result) { postReply(result, kCollected); }

void RankingBattleAwardLayer::GetWeekRankBattleInfoCallback(int result, engine::Dictionary* week,
                                                            engine::Array* entries) {
  week_ = week;
  entries_ = entries;
  postReply(result, kWeekRefreshed);
}

void RankingBattleAwardLayer::handleUpdate(int code) {
  if (code == kCollected) {
    // The button goes off at once, without asking for the week's data again.
    SetAwardButtonEnableAndVisible(false);
    postToCity(city_code::kRefreshPanel);
    return showTip("Success");
  }
  if (code != kWeekRefreshed) return;
  RankingBattleModele3Object& model = arenaModel();
  model.SetRankBattleInfoBaseDict(week_);
  model.SetRankBattleInfoArray(entries_);
  // Drawing is left to update, so several changes before a frame cost one redraw.
  dataDirty = true;
}

void RankingBattleAwardLayer::update(float dt) {
  Screen::update(dt);
  // The flag is cleared before the work, so one raised during the redraw is kept for the next
  // frame.
  if (!std::exchange(dataDirty, false)) return;
  UpdateBaseInfo();
  SetAllPlayersMsg();
}

}  // namespace tolvar
