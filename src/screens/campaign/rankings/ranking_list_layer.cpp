/*
 * Shows the leading players of one ranking kind at a time: ranks 1 to 3 fill the large panels and
 * rank 4 onward becomes rows of a scrolling list. Rows gather in `rows_`, keyed by rank, and
 * `pager_` decides when another page may be asked for. A reply passes through
 * `getRankInfoCallback` into `arrived_`, and `handleUpdate` then merges it and redraws both areas.
 * Choosing another tab empties the rows, the list and the record of listed ranks together, then
 * starts again at page 0. The player's own ranks are written once in `init` and do not change with
 * the tab.
 */
#include "screens/campaign/rankings/ranking_list_layer.h"

#include "engine/widgets/menu_item.h"
#include "net/game_state.h"
#include "screens/common/kit/scroll_arrows.h"
#include "screens/common/kit/short_number.h"
#include "ui/widgets/scroll_menu.h"

namespace tolvar {
namespace {

using engine::Node;

constexpr char kLayoutFile[] = "RankingListLayerUIConfig.xml";
constexpr char kSection[] = "RankingListLayer";
constexpr int kRowSet = 1;
constexpr int kPanels = 3;

// The panels take `kFirstPanelTag + panel`, that is 14, 15 and 16, so `kPortraitTag` has to start
// at 17 or later. Portrait, name and value tags are looked up within a panel's background, not on
// the screen itself.
enum Tag {
  kCloseTag = 0,
  kMenuTag = 8,
  kTypeMenuTag,
  kListTag,
  kUpArrowTag,
  kDownArrowTag,
  kTypeCaptionTag,
  kFirstPanelTag,
  kPortraitTag = 17,
  kPanelNameTag,
  kPanelValueTag,
  kBusyTag,
  kToastTag,
};
enum Z { kShadeZ = -1, kTypeMenuZ = 1, kListZ = 2, kArrowZ = 4, kPanelLabelZ = 5, kToastZ = 7, kBusyZ = 8 };
enum Code { kPageArrived = 1, kPageWanted };

struct Kind {
  const char* tab;
  const char* caption;
  const char* value;
};

// By type, 1 first.
constexpr Kind kKinds[] = {
    {"pLvRankingMenuItem", "pBMFontLMyLv", "pTtfMyLvRank"},
    {"pCoinMenuItem", "pTtfLMyPrestige", "pTtfMyPrestigeRank"},
    {"pPVPMenuItem", "pTtfLMyPVP", "pTtfMyPVPRank"},
    {"pAchievementMenuItem", "pTtfLMyAchievement", "pTtfMyAchievementRank"},
    {"pBattleMenuItem", "pTtfLMyBattle", "pTtfMyBattleRank"},
};
// The own ranks are added in this order of their types.
constexpr int kOwnRankOrder[] = {1, 2, 4, 5, 3};
constexpr const char* kPanelNames[kPanels] = {"First", "Second", "Third"};
constexpr const char* kPortraitNames[kPanels] = {"sprFristIcon", "sprSecondIcon", "sprThirdIcon"};

void setSelected(Node* item, bool selected) {
  if (auto* button = dynamic_cast<engine::MenuItem*>(item)) selected ? button->selected() : button->unselected();
}

}  // namespace

// Moves the rows out of the shared page, so the caller must not read them from it afterwards. A
// null page leaves `rows_` empty, and the panels are then drawn from a default row.
bool RankingListLayer::init(std::shared_ptr<RankingPage> rows, const PlayerRanks& ownRanks) {
  if (rows) rows_ = std::move(*rows);
  ownRanks_ = ownRanks;
  layout_ = std::make_unique<Layout>(kLayoutFile, kSection);
  rowLayout_ = std::make_unique<Layout>(kLayoutFile, kSection, kRowSet);
  const Layout& layout = *layout_;

  addShade();
  layout.addAll(this, {"pBG", "pBG2", "pBG3", "pBG4", "pBG5", "pBG6"});
  auto* menu = layout.menu(this, "pMenu", {kListZ, kMenuTag});
  layout.button(menu, "pCancelMenuItem", {this, &RankingListLayer::menuCallback}, {.tag = kCloseTag});
  types_ = layout.menu(this, "pRankingTypeMenu", {kTypeMenuZ, kTypeMenuTag});
  for (int type = 1; type <= static_cast<int>(std::size(kKinds)); ++type) {
    layout.button(types_, kKinds[type - 1].tab, {this, &RankingListLayer::selectRankingTypeCallback}, {.tag = type});
  }
  // `type_` starts at 1 without a tap, so the first tab has to be highlighted by hand.
  setSelected(types_->getChildByTag(1), true);

  for (int panel = 0; panel < kPanels; ++panel) {
    const std::string name = kPanelNames[panel];
    Node* background = layout.add(this, "spr" + name + "PlayerIconBG", {.tag = kFirstPanelTag + panel});
    layout.add(background, "spr" + name + "NameBG");
    layout.sprite(background, kPortraitNames[panel], {.tag = kPortraitTag});
    layout.label(background, "pTtf" + name + "Name", {}, {kPanelLabelZ, kPanelNameTag});
    layout.label(background, "pBMFont" + name + "Value", {}, {kPanelLabelZ, kPanelValueTag});
  }
  addCaptions();

  list_ = layout.scrollMenu(this, "pRankingMenu", {kListZ, kListTag});
  list_->setLowerCallback([this] { loadRankingInfoCallback(); });
  ScrollArrows::attach(list_, layout.sprite(this, "sprArrowUp", {kArrowZ, kUpArrowTag}),
                       layout.sprite(this, "sprArrowDown", {kArrowZ, kDownArrowTag}));

  // A type that is absent from `ownRanks_` and a rank of 0 both show the "noRanking" text; the
  // `contains` test keeps `at` from throwing. Types start at 1 and `kKinds` at 0, so type 3 reads
  // `kKinds[2]`.
  for (const int type : kOwnRankOrder) {
    layout.caption(this, kKinds[type - 1].caption, "rankingType_" + std::to_string(type));
    const int rank =
        ownRanks_.contains(static_cast<Rankingtype>(type)) ? ownRanks_.at(static_cast<Rankingtype>(type)) : 0;
    layout.label(this, kKinds[type - 1].value, rank ? std::to_string(rank) : layout.text("noRanking"));
  }
  addBusyIndicator({kBusyZ, kBusyTag});
  addToast({kToastZ, kToastTag});
  refreshRankingInfo();
  refreshRankingMenu();
  makeModal();
  return true;
}

void RankingListLayer::addCaptions() {
  const Layout& layout = *layout_;
  layout.caption(this, "pBMFontOtherPlayerName", "otherPlayerName");
  layout.caption(this, "pBMFontOtherPlayerRankingType", "otherPlayer_1", {.tag = kTypeCaptionTag});
  layout.caption(this, "pBMFontOtherPlayerRanking", "otherPlayerRanking");
  layout.caption(this, "pBMFontMyRanking", "myRanking");
  layout.caption(this, "pTtfRefreshTime", "refreshTime");
}

// Pads the number to two digits: 9 gives "u_05_09_01.png" and 12 gives "u_05_12_01.png".
std::string RankingListLayer::getSquarePicture(int photo) {
  return (photo <= 9 ? "u_05_0" : "u_05_") + std::to_string(photo) + "_01.png";
}

std::string RankingListLayer::changeShowCount(int value) { return shortNumberText(value); }

// Redraws all three panels from `rows_`. A rank with no row gets a default one, which clears what
// the panel showed before.
void RankingListLayer::refreshRankingInfo() {
  for (int panel = 0; panel < kPanels; ++panel) {
    const auto found = rows_.find(panel + 1);
    const PlayerRankingListInfo row = found != rows_.end() ? found->second : PlayerRankingListInfo{};
    Node* background = getChildByTag(kFirstPanelTag + panel);
    if (!background) continue;
    if (auto* name = dynamic_cast<engine::Label*>(background->getChildByTag(kPanelNameTag))) name->setString(row.name);
    if (auto* value = dynamic_cast<engine::Label*>(background->getChildByTag(kPanelValueTag))) {
      value->setString(changeShowCount(row.value));
    }
    // The portrait is replaced, not changed, so its position and scale must be read before the
    // removal. The new sprite takes the same tag, by which the next refresh finds it.
    const Node* old = background->getChildByTag(kPortraitTag);
    const engine::Point at = old ? old->getPosition() : engine::Point{};
    const float scale = old ? old->getScale() : 1;
    background->removeChildByTag(kPortraitTag);
    Node* portrait =
        addTo(background, engine::Sprite::createWithFrameName(getSquarePicture(row.photo)), {.tag = kPortraitTag});
    portrait->setPosition(at);
    portrait->setScale(scale);
  }
}

// Only ranks that are not listed yet, so that a page that brings nothing new adds nothing.
void RankingListLayer::refreshRankingMenu() {
  int index = 0;
  for (const auto& [rank, row] : rows_) {
    // The index counts rows in `rows_`, not list cells. After the second page `lastPage()` is 1,
    // so the first ten rows are passed over; after the first page it is 0, and ranks 4 to 10 are
    // added.
    const bool onLastPage = index++ >= pager_.lastPage() * TenRowPager::kRowsPerPage;
    if (rank <= kPanels || !onLastPage || !listed_.insert(rank).second) continue;
    rowLayout_->cell(list_, "pRankingMenuItem", createSprite(row), createSprite(row),
                     [this] { rankingMenuCallback(); });
  }
}

// Builds a row with no parent, since `cell` takes it over. The value is printed in full here,
// while the panels shorten theirs through `changeShowCount`.
Node* RankingListLayer::createSprite(const PlayerRankingListInfo& row) const {
  Node* background = rowLayout_->sprite(nullptr, "sprBG");
  rowLayout_->label(background, "pTtfName", row.name);
  rowLayout_->label(background, "pTtfValue", std::to_string(row.value));
  rowLayout_->label(background, "pTtfRank", std::to_string(row.rank));
  return background;
}

void RankingListLayer::selectRankingTypeCallback(engine::Object* tab) {
  const int type = tagOf(tab);
  // Comes before the comparison so that a tap on the current tab leaves it highlighted.
  setSelected(static_cast<Node*>(tab), true);
  if (type == type_) return;
  setSelected(types_->getChildByTag(type_), false);
  type_ = type;
  if (auto* caption = dynamic_cast<engine::Label*>(getChildByTag(kTypeCaptionTag))) {
    caption->setString(layout_->text("otherPlayer_" + std::to_string(type)));
  }
  rows_.clear();
  // Ranks left in here would keep the new kind's rows with the same ranks out of the list.
  listed_.clear();
  list_->removeAllChildren();
  // Marks page 0 as outstanding, so the emptied list cannot ask for a further page before the
  // reply.
  pager_.restart();
  requestPage(0);
}

void RankingListLayer::loadRankingInfoCallback() {
  if (pager_.askNext()) requestPage(pager_.nextPage());
}

void RankingListLayer::requestPage(int page) {
  awaitReply(GameState::shareState()->doGetRankInfo(type_, page, TenRowPager::kRowsPerPage, this,
                                                    &RankingListLayer::getRankInfoCallback));
}

void RankingListLayer::getRankInfoCallback(int result, std::shared_ptr<RankingPage> rows) {
  arrived_ = std::move(rows);
  postReply(result, kPageArrived);
}

void RankingListLayer::handleUpdate(int code) {
  if (code != kPageArrived) return;
  // Must be worked out before `merge`, which moves the rows out of `arrived_` and would make a
  // full page look empty. An empty or null page marks the end of the ranking.
  const bool empty = !arrived_ || arrived_->empty();
  if (arrived_) rows_.merge(*arrived_);
  arrived_.reset();
  // Has to precede `refreshRankingMenu`, which uses `lastPage()` to find the rows that are new.
  pager_.arrived(empty);
  refreshRankingInfo();
  refreshRankingMenu();
}

void RankingListLayer::handleFailure(int result) {
  arrived_.reset();
  // Lifts the block without counting a page: if pages 0 and 1 have arrived and page 2 fails, the
  // next scroll to the end asks for page 2 again.
  pager_.failed();
  Screen::handleFailure(result);
}

void RankingListLayer::menuCallback(engine::Object* item) {
  if (tagOf(item) == kCloseTag) close();
}

}  // namespace tolvar
