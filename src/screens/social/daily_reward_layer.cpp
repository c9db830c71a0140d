/*
 * Builds a modal reward panel from four values handed to the constructor, and claims the reward
 * when the receive button is pressed. The constructor lays out the salary, the tiles and the gift
 * texts once, and none of them changes afterwards. The claim runs from receive to the game state,
 * comes back through gainDailyRewardCallback as a posted update code, and ends in handleUpdate,
 * which informs the city and closes the panel.
 */
#include "screens/social/daily_reward_layer.h"

#include <algorithm>

#include "data/game_info.h"
#include "data/language_mgr.h"
#include "data/player_state.h"
#include "net/game_state.h"
#include "screens/common/mailboxes/city_mailbox.h"
#include "ui/widgets/custom_label.h"

namespace tolvar {
namespace {

enum Tag { kTagCancel, kTagReceive, kTagMenu, kTagBusy, kTagToast };
enum Update { kReceived = 1 };

constexpr int kRewardedDays = 5;
// The items that describe the gifts follow these ids, one for each day and each VIP level.
constexpr int kLoginGiftBase = 400000;
// Day gifts take 400001 to 400005, so VIP level 1 starts at 400006. Changing the number of
// rewarded days moves the VIP ids too, and the item data has to follow.
constexpr int kVipGiftBase = kLoginGiftBase + kRewardedDays;

constexpr engine::Point kLoginGiftPlace{248, 168};
constexpr engine::Point kVipGiftPlace{406, 168};
constexpr engine::Size kDescriptionBox{100, 0};
constexpr float kDescriptionFontSize = 14;

// An id without an item gives an empty text, so a gap in the data leaves a blank description
// instead of following a null pointer.
std::string giftDescription(int itemId) {
  const ItemInfo* gift = GameInfo::sharedInfo()->getItemInfo(itemId);
  return gift ? gift->getDescribe() : std::string();
}

// Reads the parent's width, so the child must already be attached. Its height on the parent stays
// as the layout set it.
void centreAcross(engine::Node* child) { child->setPositionX(child->getParent()->getContentSize().width / 2); }

}  // namespace

DailyRewardLayer::DailyRewardLayer(int loginDays, int vipLevel, int salary, const std::string& rankTitle) {
  layout_.addAll(this, {"pBG", "pBG2"});
  engine::Menu* menu = layout_.menu(this, "pMenu", {1, kTagMenu});
  layout_.button(menu, "pCancelMenuItem", [this] { close(); }, {2, kTagCancel});
  layout_.button(menu, "pReceiveMenuItem", {this, &DailyRewardLayer::receive}, "pBMFontReceive", "buttonTip1",
                 {2, kTagReceive});
  layout_.caption(this, "pBMFontTitle", "title");
  layout_.sprite(this, "sprIcon", {3});
  layout_.sprite(this, "sprRewardBG");
  addSalary(salary, rankTitle);
  addTiles(loginDays, vipLevel);
  addGifts(loginDays, vipLevel);
  addBusyIndicator({7, kTagBusy});
  addToast({6, kTagToast});
  makeModal();
}

void DailyRewardLayer::addSalary(int salary, const std::string& rankTitle) {
  layout_.label(this, "pBMFontSalaryTip", layout_.text("tip_1") + rankTitle + layout_.text("tip_2"));
  layout_.label(this, "pTtfSalary", languageText("commonTips", "multiplication") + std::to_string(salary));
  layout_.sprite(this, "sprSalary");
}

void DailyRewardLayer::addTiles(int loginDays, int vipLevel) {
  // Long streaks are worded instead of counted: day 5 still prints 5, while day 6 and later print
  // tip_5.
  const std::string days = loginDays > kRewardedDays ? layout_.text("tip_5") : std::to_string(loginDays);
  layout_.label(this, "pBMFontDailyRewardTip", layout_.text("tip_3") + days + layout_.text("tip_4"));
  // A streak of 8 marks the fifth tile. A value of 0 matches no tile, because the loop starts at
  // 1.
  const int today = std::min(loginDays, kRewardedDays);
  for (int day = 1; day <= kRewardedDays; ++day) {
    // Picture numbers start at 0 while days start at 1, so day 1 shows u_07_76_00.png and day 5
    // u_07_76_04.png.
    Node* tile = addTile("sprFrame", "sprRewardIcon", "u_07_76_0" + std::to_string(day - 1) + ".png", day == today);
    // Param A lies one step before the first tile, since day 1 already adds one param B. With A 10
    // and B 90 the tiles stand at 100, 190 and so on to 460.
    const int x = layout_.constant("sprFramePosParamA") + day * layout_.constant("sprFramePosParamB");
    tile->setPosition({static_cast<float>(x), static_cast<float>(layout_.constant("sprFramePosParamC"))});
    centreAcross(
        layout_.label(tile, "pBMFontTip", layout_.text("tip_6") + std::to_string(day) + layout_.text("tip_7")));
  }
  const bool isVip = vipLevel >= 1;
  // Level 3 shows picture 02. Without a VIP level the picture of level 1 is shown, but addTile
  // gets false and does not light it.
  const std::string picture = "u_07_77_0" + std::to_string(isVip ? vipLevel - 1 : 0) + ".png";
  centreAcross(layout_.icon(addTile("sprVipFrame", "sprVipIcon", picture, isVip), "sprVipIcon2", vipIcon(vipLevel)));
}

// Past the fifth day the fifth day's gift is described: the ids after it are the VIP levels' gifts.
void DailyRewardLayer::addGifts(int loginDays, int vipLevel) {
  layout_.caption(this, "pTtfTip1", "tip_9");
  addDescription(giftDescription(kLoginGiftBase + std::min(loginDays, kRewardedDays)), kLoginGiftPlace);
  layout_.caption(this, "pTtfTip2", "tip_10");
  // The level check comes first because level 0 would give 400005, which is the fifth day's gift.
  addDescription(vipLevel >= 1 ? giftDescription(kVipGiftBase + vipLevel) : layout_.text("tip_11"), kVipGiftPlace);
}

engine::Node* DailyRewardLayer::addTile(const char* frameEntry, const char* iconEntry, const std::string& picture,
                                        bool earned) {
  Node* tile = layout_.sprite(this, frameEntry);
  // Depth -1 puts the picture behind its frame, so the frame's edge covers the picture's.
  Node* icon = layout_.icon(tile, iconEntry, picture, {-1});
  if (earned) {
    // White is the neutral tint and shows the picture in its own colours. A tile that is not
    // earned keeps the tint it got from the layout.
    icon->setColor(engine::kWhite);
    centered(layout_.add(tile, "pBorder"));
  }
  return tile;
}

void DailyRewardLayer::addDescription(const std::string& text, engine::Point topLeft) {
  addTo(this, CustomLabel::create(text, "", kDescriptionFontSize, kDescriptionBox), {4})->setPosition(topLeft);
}

void DailyRewardLayer::receive() {
  awaitReply(GameState::shareState()->doGainDailyReward(this, &DailyRewardLayer::gainDailyRewardCallback));
}

void DailyRewardLayer::gainDailyRewardCallback(int result) { postReply(result, kReceived); }

void DailyRewardLayer::handleUpdate(int code) {
  // Codes other than the claim's own are ignored, so the panel stays open for them.
  if (code != kReceived) return;
  // The city hears of the claim before the panel closes, while this object is still in place.
  postToCity(city_code::kSalaryTaken);
  close();
}

}  // namespace tolvar
