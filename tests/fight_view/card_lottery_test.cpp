/*
 * Runs the card lottery of the victory panel on screen and checks where its marker stops. The
 * lottery lays out sixteen cards and picks one that shows the prize; lotteryAction then calls back
 * for each step and once at the end. The callbacks pass this on to step and finish, and count and
 * look in between.
 */
#include "fight_view/panels/card_lottery.h"
#include "data/language_mgr.h"
#include "engine/widgets/label.h"
#include "tests/support/screen_test.h"

namespace tolvar::test {
namespace {

constexpr int kCards = 16;
constexpr int kMarkerTag = 14;
constexpr int kPrizeNameTag = 13;

class CardLotteryRun : public ScreenTest {};

// The marker runs 20 to 24 steps, stops one card past a card that shows the prize and is then put on that card.
TEST_F(CardLotteryRun, TheMarkerEndsOnACardThatShowsThePrize) {
  const struct {
    const char* name;
    std::vector<int> cards;
    int prize;
  } runs[] = {
      {"one card", {1, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 2},
      {"three cards", {2, 5, 1, 10, 2, 5, 1, 10, 2, 5, 2, 10, 2, 1, 5, 10}, 1},
  };
  for (const auto& run : runs) {
    engine::Node* panel = show(engine::Layer::create());
    const Layout common("FightVictoryLayerUIConfig.xml", "FightVictoryLayer");
    const Layout cards("FightVictoryLayerUIConfig.xml", "FightVictoryLayer", 1);
    CardLottery lottery(*panel, common);
    lottery.layOutCards(cards, run.cards);

    int steps = 0;
    int cardBeforeEnd = -1;
    bool ended = false;
    lottery.lotteryAction(
        run.prize,
        [&] {
          ++steps;
          lottery.step();
        },
        [&] {
          // The marker has to be looked up before finish, which puts it back on the picked card.
          // If it stood on no card, cardBeforeEnd would stay -1 and fail the check.
          const engine::Point at = panel->getChildByTag(kMarkerTag)->getPosition();
          for (int card = 0; card < kCards; ++card) {
            if (lottery.getCardPositions()[card] == at) cardBeforeEnd = card;
          }
          lottery.finish(run.prize);
          ended = true;
        });
    const int picked = lottery.getPickedCard();
    // Read before any frame has run, while the count still has its starting value.
    const int firstStep = lottery.getMarkerStep();
    EXPECT_EQ(run.cards[picked], run.prize) << run.name;
    waitUntil([&] { return ended; }, "the end of the run", 15);

    EXPECT_GE(steps, 20) << run.name;
    EXPECT_LE(steps, 24) << run.name;
    // The start is chosen so that the steps end one card too far. With card 5 picked and 20 steps
    // it is 5 + 17 - 4 = 18; 18 + 20 = 38 lands on card 38 % 16 = 6, and the count ends at 39.
    EXPECT_EQ(firstStep, picked + kCards + 1 - steps % kCards) << run.name;
    EXPECT_EQ(cardBeforeEnd, (picked + 1) % kCards) << run.name;
    EXPECT_EQ(lottery.getMarkerStep(), firstStep + steps + 1) << run.name;
    engine::Node* marker = panel->getChildByTag(kMarkerTag);
    EXPECT_EQ(marker->getPosition(), lottery.getCardPositions()[picked]) << run.name;
    EXPECT_TRUE(marker->isVisible()) << run.name;
    EXPECT_EQ(dynamic_cast<engine::Label*>(panel->getChildByTag(kPrizeNameTag))->getString(),
              languageText("FightVictoryLayer", "itemName_" + std::to_string(run.prize)))
        << run.name;
  }
}

}  // namespace
}  // namespace tolvar::test
