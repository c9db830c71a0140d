/*
 * Builds a modal panel with a scrolling list of cards, one for each state in the game's table, and
 * a detail area for the selected card. A card keeps its full colour if its id is a key of the
 * dictionary given to init or if it is the VIP state of the player's own level; the others turn
 * grey. The first card in full colour is selected while the list is built, and taps go through the
 * same callback, which moves the border and redraws the details.
 */
#include "screens/city/global_state_layer.h"

#include "data/game_info.h"
#include "engine/graphics/sprite_frame.h"
#include "screens/common/kit/scroll_arrows.h"
#include "ui/widgets/custom_label.h"
#include "ui/widgets/scroll_menu.h"

namespace tolvar {
namespace {

using engine::Sprite;

enum Tag {
  kTagClose = 0,
  kTagList = 2,
  kTagMenu,
  kTagLeftArrow,
  kTagRightArrow,
  kTagIcon,
  kTagName,
  kTagBorder,
  kTagDescription,
};

constexpr int kVipStates = 600000;
constexpr int kHighestVipState = 600006;
// The level is the last digit of its state's id.
constexpr int kHighestVipLevelWithState = 9;

}  // namespace

GlobalStateLayer::GlobalStateLayer()
    : layout_("GlobalStateLayerUIConfig.xml", "GlobalStateLayer"), border_(layout_, "pBorder", {.tag = kTagBorder}) {}

bool GlobalStateLayer::init(engine::Dictionary* states, PlayerState* player) {
  // An empty dictionary stands in for null, so the lookups below need no check of their own.
  states_ = states ? states : engine::Dictionary::create();
  vipLevel_ = player->getVipLv();
  engine::SpriteFrameCache::shared().addSheet("plist/zhuangtaitubiao.plist");

  addShade();
  layout_.addAll(layout_.add(this, "pBG"), {"pBG2", "pBG3", "pBG4"});
  layout_.addAll(this, {"sprBGHead", "sprStateNameBG"});
  layout_.button(layout_.menu(this, "pMenu", {1, kTagMenu}), "pCancelMenuItem", {this, &GlobalStateLayer::menuCallback},
                 {2, kTagClose});
  name_ = layout_.label(this, "pTtfStateName", "", {4, kTagName});
  icon_ = layout_.sprite(this, "sprStateIcon", {3, kTagIcon});

  ScrollMenu* list = layout_.scrollMenu(this, "pStateMenu", {1, kTagList});
  // Comes after the name and icon are made, since addCard may select a card at once and that
  // writes to both.
  for (const auto& [id, info] : GameInfo::sharedInfo()->getPlayerGlobalInfoList()) addCard(list, *info);
  // A list that cannot scroll hides its right arrow and leaves the left one as laid out.
  ScrollArrows::attach(list, layout_.add(this, "sprArrowLeft", {3, kTagLeftArrow}),
                       layout_.add(this, "sprArrowRight", {3, kTagRightArrow}), ScrollArrows::Unscrolled::kStartLeft);
  makeModal();
  return true;
}

void GlobalStateLayer::addCard(ScrollMenu* list, const PlayerGlobalInfo& info) {
  engine::SpriteItem* card = layout_.item(nullptr, "pMenuItem", {this, &GlobalStateLayer::stateCallback});
  card->setNormalImage(Sprite::createWithFrameName(info.getIcon()));
  card->setSelectedImage(Sprite::createWithFrameName(info.getIcon()));
  // The tag is the state's id, by which refreshSelectStateInfo finds the state of the selected
  // card again.
  addTo(list, card, {1, info.getId()});
  centered(layout_.add(card, "sprFrame"));
  if (!isOwnVipState(info.getId()) && !states_->contains(info.getId())) {
    card->setColor(engine::kGray);
  } else if (!selected_) {
    // This sets selected_, so later cards in full colour skip the branch. If the player holds no
    // state, nothing is selected until a tap.
    stateCallback(card);
  }
}

bool GlobalStateLayer::isOwnVipState(int id) const {
  // Level 3 matches 600003 alone. Level 0 is ruled out first, or it would match 600000, the base
  // itself.
  return vipLevel_ > 0 && vipLevel_ <= kHighestVipLevelWithState && id == kVipStates + vipLevel_;
}

void GlobalStateLayer::stateCallback(Object* card) {
  selected_ = static_cast<Node*>(card);
  border_.moveTo(selected_);
  refreshSelectStateInfo();
}

void GlobalStateLayer::menuCallback(Object*) { close(); }

void GlobalStateLayer::refreshSelectStateInfo() {
  const PlayerGlobalInfo* found =
      selected_ ? GameInfo::sharedInfo()->getPlayerGlobalInfo(selected_->getTag()) : nullptr;
  if (!found) return;
  const PlayerGlobalInfo& info = *found;
  icon_->setFrameName(info.getIcon());
  icon_->setPosition(521, 341);
  name_->setString(info.getName());

  const int id = info.getId();
  const bool isVip = id > kVipStates && id <= kHighestVipState;
  // A VIP state is judged by the player's level, so it is not looked up among the held ones and
  // has no use count to insert.
  const auto* held = isVip ? nullptr : states_->get<PlayerGlobalState>(id);
  std::vector<std::string> inserts;
  if (held) inserts.push_back(std::to_string(held->getUseCount()));
  // A state in force shows its first description, with the use count filled in for a held one; any
  // other shows the second.
  const std::string& text = held || (isVip && isOwnVipState(id)) ? info.getDescribe() : info.getDescribe2();
  // The label is made anew for each selection, so the one before it has to go first or the two
  // texts would overlap.
  removeChildByTag(kTagDescription);
  addTo(this, CustomLabel::create(inserts, text, "", 14, {178, 200}), {4, kTagDescription})->setPosition(502, 300);
}

}  // namespace tolvar
