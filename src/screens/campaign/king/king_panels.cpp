/*
 * Builds two touch-blocking layers: a grid with an icon and a count for each soldier kind and
 * rank, read once from the king model, and an otherwise empty layer for achievements.
 */
#include "screens/campaign/king/king_panels.h"

#include "engine/widgets/font_label.h"
#include "engine/widgets/menu.h"
#include "engine/widgets/sprite.h"
#include "screens/campaign/king/king_model.h"

namespace tolvar {
namespace {

constexpr int kSoldierTypes = 3;
constexpr int kSoldierRanks = 4;
constexpr int kListPriority = engine::kMenuTouchPriority + 1;
// Left, top, width and height in the 800 x 480 design.
constexpr engine::Rect kWindow{284, 60 + 158, 393, 158};
constexpr engine::Size kCountSize{80, 20};
constexpr float kCountFontSize = 18;

}  // namespace

KingSoldierList::KingSoldierList() {
  // A cell is 393 / 3 = 131 wide and 158 / 4 = 39.5 high, so three columns and four rows fill the
  // window exactly.
  const engine::Size cell{kWindow.size.width / kSoldierTypes, kWindow.size.height / kSoldierRanks};
  auto* grid = SelectedSoldierSlideLayer::create(kWindow, cell, kSoldierRanks, kSoldierTypes,
                                                 kSoldierTypes * kSoldierRanks, false);
  addChild(grid);
  const SoldierCounts* counts = kingModel().getSoldierCount();
  // Kind 2, rank 3 reads key 23 and takes cell (2 - 1) * 4 + 3 - 1 = 6: kinds and ranks count from
  // 1, cells from 0.
  for (int type = 1; type <= kSoldierTypes; ++type) {
    for (int rank = 1; rank <= kSoldierRanks; ++rank) {
      engine::Sprite* icon = engine::Sprite::create("button/soldier1.png");
      icon->setAnchorPoint({0, 0});
      // The list fills a column before the next: a column for each kind, its ranks from the top.
      icon->setPosition(grid->cellPosition((type - 1) * kSoldierRanks + rank - 1));
      grid->getLayerForChild()->addChild(icon);
      // Without counts the iterator is only a placeholder. The label tests counts first, so it is
      // never compared, and shows 0 as it does for a missing key.
      const auto found = counts ? counts->find(type * 10 + rank) : SoldierCounts::const_iterator{};
      auto* count = engine::FontLabel::create(std::to_string(counts && found != counts->end() ? found->second : 0), {},
                                              kCountFontSize, kCountSize);
      count->setAnchorPoint({0, 0});
      icon->addChild(count);
    }
  }
  enableTargetedTouches(kListPriority);
}

KingAchievementLayer::KingAchievementLayer() { enableTargetedTouches(engine::kMenuTouchPriority); }

}  // namespace tolvar
