/*
 * Lays out the player's portrait, VIP area, list of facts and soldier grid from the king model and
 * the game tables. The constructor runs the four add methods in turn and then starts claiming
 * touches. The values are copied into labels and bars at that moment, so a later change in the
 * model does not show. The model must already hold the player, whose state is dereferenced without
 * a check.
 */
#include "screens/campaign/king/king_information_layer.h"

#include "data/game_info.h"
#include "screens/campaign/king/king_model.h"
#include "screens/campaign/king/king_rules.h"
#include "screens/common/kit/slide_list.h"
#include "ui/widgets/common_bar_node.h"

namespace tolvar {
namespace {

using king_rules::Progress;

enum Tag {
  kTagHead,
  kTagHeadFrame,
  kTagNamePlate = 3,
  kTagLevelCaption,
  kTagLevel,
  kTagExpCaption,
  kTagExp,
  kTagRankCaption,
  kTagRank,
  kTagPrestigeCaption,
  kTagPrestige,
  kTagCityCaption,
  kTagCity,
  kTagHeroesCaption,
  kTagHeroes,
  kTagSpiritCaption,
  kTagSpirit,
  kTagFightCaption,
  kTagFight,
  kTagDefenceCaption,
  kTagDefence,
  // The grid reuses this tag for all twelve names, so the tag alone does not tell one kind or rank
  // from another.
  kTagSoldierName,
  kTagSoldierCount,
  kTagSoldierList = 25,
};

constexpr int kSoldierTypes = 3;
constexpr int kSoldierRanks = 4;
// Measured from the name label, since the count is its child. The last rank's count sits 3 further
// right.
constexpr engine::Point kCountPlace{68, 0};
constexpr engine::Point kLastRankCountPlace{71, 0};
// A higher number is asked later, so the menus get a touch before this layer swallows it.
constexpr int kTouchPriority = engine::kMenuTouchPriority + 2;

/// The entries that each VIP level adds: its own badge and the next one's.
struct VipEntries {
  const char* left;
  const char* right;
};
// Indexed by VIP level. Level 3, for example, gives VIPLeftSprite3 and VIPRightSprite4. Row 0 only
// keeps the index aligned, as addVip handles that level itself, and level 6 has no next badge.
constexpr VipEntries kVipEntries[] = {{nullptr, nullptr},
                                      {"VIPLeftSprite1", "VIPRightSprite2"},
                                      {"VIPLeftSprite2", "VIPRightSprite3"},
                                      {"VIPLeftSprite3", "VIPRightSprite4"},
                                      {"VIPLeftSprite4", "VIPRightSprite5"},
                                      {"VIPLeftSprite5", "VIPRightSprite6"},
                                      {"VIPLeftSprite6", nullptr}};

std::string slashed(int first, int second) { return std::to_string(first) + "/" + std::to_string(second); }

}  // namespace

KingInformationLayer::KingInformationLayer() {
  layout_.addAll(this, {"scale9SpriteUp", "scale9SpriteDown", "scale9SpriteDown_inside"});
  addPlayer();
  addVip();
  addFacts();
  addSoldierGrid();
  enableTargetedTouches(kTouchPriority);
}

void KingInformationLayer::addPlayer() {
  const PlayerState& player = *kingModel().getPlayerState();
  layout_.icon(this, "PlayerHeadSprite", player.getSquarePicture(), {.tag = kTagHead});
  layout_.sprite(this, "PlayerHeadFrameSprite", {.tag = kTagHeadFrame});
  layout_.add(this, "NameBgSprite", {.tag = kTagNamePlate});
}

// The VIP area and then the player's nickname.
void KingInformationLayer::addVip() {
  const PlayerState& player = *kingModel().getPlayerState();
  layout_.add(this, "scale9SpriteVipLevel");
  const int level = player.getVipLv();
  // Level 0 shows the offer to buy instead of badges. A level outside the table shows neither, but
  // the progress bar and its text below are still added.
  if (level == 0) {
    layout_.caption(this, "BuyBMF", "Buy");
    layout_.addAll(this, {"CashSprite", "VIPSprite1"});
  } else if (level > 0 && level < std::ssize(kVipEntries)) {
    for (const char* entry : {kVipEntries[level].left, kVipEntries[level].right}) {
      // The highest level has no right badge, so its null entry is passed over.
      if (entry) layout_.sprite(this, entry);
    }
  }
  layout_.sprite(this, "VipLevelBgSprite");
  const Progress vip = king_rules::vipProgress(level, player.getBuyMoney());
  // The percentage is raised to at least 0 before the cast; a negative one such as -5 would wrap
  // round to a number above four billion.
  layout_.bar(this, "commonBarNodeVIP")->setPercentage(static_cast<unsigned>(std::max(vip.percent, 0)));
  layout_.label(this, "VipNumLabel", vip.text());
  layout_.label(this, "labelName", player.getNickname());
}

// Adds the facts from top to bottom with two local helpers: one for a caption with plain text, one
// for a bar with its progress text.
void KingInformationLayer::addFacts() {
  const PlayerState& player = *kingModel().getPlayerState();
  const GameInfo& tables = *GameInfo::sharedInfo();
  const auto fact = [this](const char* caption, const char* key, int captionTag, const char* value,
                           const std::string& text, int valueTag) {
    layout_.caption(this, caption, key, {.tag = captionTag});
    layout_.label(this, value, text, {.tag = valueTag});
  };
  // Only the front bar gets a percentage; the back one is its background. The caption is added
  // separately by the caller.
  const auto bar = [this](const char* back, const char* front, const char* label, int tag, const Progress& progress) {
    layout_.bar(this, back);
    layout_.bar(this, front)->setPercentage(static_cast<unsigned>(std::max(progress.percent, 0)));
    layout_.label(this, label, progress.text(), {.tag = tag});
  };

  fact("LevelTextLabel", "Level", kTagLevelCaption, "LevelLabel", std::to_string(player.getLv()), kTagLevel);
  layout_.caption(this, "ExpTextLabel", "Exp", {.tag = kTagExpCaption});
  // The lookup stops at the last level, so a player beyond it still reads that level's row. The
  // progress function gets the real level, and a needed amount of 0 when the table has no row.
  const auto* grow = tables.getLevelGrowUpInfo(std::min(player.getLv(), king_rules::kLastLevel));
  bar("commonBarNodeExpBg", "commonBarNodeExp", "ExpLabel", kTagExp,
      king_rules::experienceProgress(player.getLv(), player.getExp(), grow ? grow->getNeedExp() : 0));

  fact("RankTextLabel", "Rank", kTagRankCaption, "RankLabel", player.getRank(), kTagRank);
  layout_.caption(this, "PrestigeTextLabel", "Prestige", {.tag = kTagPrestigeCaption});
  // The row looked up is that of the grade after the player's, because the bar measures the way to
  // it. The rank is needed here as a number, while the line above shows it as text.
  const auto* grade = tables.getPrestigeGrowUpInfo(king_rules::nextGrade(player.getIntRank()));
  bar("commonBarNodePrestigeBg", "commonBarNodePrestige", "PrestigeLabel", kTagPrestige,
      king_rules::prestigeProgress(player.getIntRank(), player.getPrestige(), grade ? grade->getNeedPrestige() : 0));

  fact("CityTextLabel", "City", kTagCityCaption, "CityLabel", std::to_string(player.getPalaceLevel()), kTagCity);
  fact("HeroNumTextLabel", "HeroNum", kTagHeroesCaption, "HeroNumLabel",
       slashed(player.getHeroCount(), player.getHeroCountMax()), kTagHeroes);
  fact("SpiritTextLabel", "Spirit", kTagSpiritCaption, "SpiritLabel", std::to_string(player.getSpirit()), kTagSpirit);
  // Twelve wins and three losses give 12, the Victory text in brackets, 3 and the Lose text in
  // brackets, with no spaces added.
  const std::string record = std::to_string(player.getFightVictory()) + "(" + layout_.text("Victory") + ")" +
                             std::to_string(player.getFightLose()) + "(" + layout_.text("Lose") + ")";
  fact("FightTextLabel", "Fight", kTagFightCaption, "FightLabel", record, kTagFight);
  const CityDefence defence = kingModel().getCityDefences();
  fact("CityDefenceTextLabel", "CityDefence", kTagDefenceCaption, "CityDefenceLabel",
       slashed(defence.cityDefence, defence.cityDefenceMax), kTagDefence);
}

// Builds three rows, one per soldier type, with four ranks across. A cell is a name label with the
// count attached as its child.
void KingInformationLayer::addSoldierGrid() {
  SelectedSoldierSlideLayer* list =
      addTo(this, createSlideList(layout_, kSoldierTypes, kSoldierRanks, kSoldierTypes * kSoldierRanks, false),
            {.tag = kTagSoldierList});
  list->setDelegate(this);
  const engine::Rect range{layout_.number("show_range_x"), layout_.number("show_range_y"),
                           layout_.number("show_range_width"), layout_.number("show_range_height")};
  const float cellWidth = layout_.number("pic_width");
  const float cellHeight = layout_.number("pic_height");
  // Four cells leave five gaps across. With a width of 440 and cells of 100, the gap is (440 -
  // 400) / 5 = 8, so rank 1 starts 8 from the left edge and rank 2 starts at 116.
  const float gapX = (range.size.width - kSoldierRanks * cellWidth) / (kSoldierRanks + 1);
  const float gapY = (range.size.height - kSoldierTypes * cellHeight) / (kSoldierTypes + 1);
  const SoldierCounts* counts = kingModel().getSoldierCount();
  const GameInfo& tables = *GameInfo::sharedInfo();
  // Both loops start at 1 because the soldier table and the count keys number types and ranks from
  // 1.
  for (int type = 1; type <= kSoldierTypes; ++type) {
    for (int rank = 1; rank <= kSoldierRanks; ++rank) {
      const SoldierInfo* soldier = tables.getSoldierInfo(static_cast<SoldierType>(type), rank);
      engine::Label* name =
          layout_.label(list->getLayerForChild(), "SoldierTypeLabel",
                        (soldier ? soldier->getName() : std::string()) + ":", {.tag = kTagSoldierName});
      name->setAnchorPoint({0, 0});
      // range.origin.y is the top edge and the anchor is the lower left corner, so row 1 already
      // lies one gap and one cell below it.
      name->setPosition({range.origin.x + gapX + (cellWidth + gapX) * static_cast<float>(rank - 1),
                         range.origin.y - (gapY + cellHeight) * static_cast<float>(type)});
      // The key joins the two numbers: type 2 with rank 3 is 23. Ranks stay below 10, so no two
      // cells share a key.
      const auto found = counts ? counts->find(type * 10 + rank) : SoldierCounts::const_iterator{};
      // counts is tested first because the placeholder iterator made for a null map must not be
      // compared. A null map or an absent key shows 0.
      const int count = counts && found != counts->end() ? found->second : 0;
      layout_.label(name, "SoldierNumLabel", std::to_string(count), {.tag = kTagSoldierCount})
          ->setPosition(rank == kSoldierRanks ? kLastRankCountPlace : kCountPlace);
    }
  }
}

}  // namespace tolvar
