/*
 * Lays out the victory cards, runs a marker over them and shows the face of the card under it in
 * the prize frame. layOutCards has to come before lotteryAction, which picks a matching card and
 * works the start back from it. The run itself only blinks and calls back; the owner's callbacks
 * lead to step, which moves the marker, and to finish, which settles it on the picked card.
 */
#include "fight_view/panels/card_lottery.h"

#include "data/game_info.h"
#include "data/language_mgr.h"
#include "data/rules/army_rules.h"
#include "engine/actions/actions.h"
#include "engine/base/random.h"

namespace tolvar {
namespace {

using rules::kLotteryCards;

enum Tag { kTagIcon = 10, kTagPrizeFrame = 11, kTagShade = 12, kTagPrizeName = 13, kTagMarker = 14 };
enum Depth { kBackZ = -4, kIconZ = -3, kShadeZ = -2, kMarkerZ = 10 };

struct CardFace {
  std::string icon;
  std::string shade;
  std::string name;
};

// Blank for an entry that means nothing.
CardFace faceOf(int card) {
  if (rules::isItemCard(card)) {
    const BaseItemInfo* item = GameInfo::sharedInfo()->getBaseItemInfo(card);
    return item ? CardFace{item->getIcon(), item->getShade(), item->getName()} : CardFace{};
  }
  static constexpr std::pair<int, const char*> kMultipliers[] = {
      {1, "u_07_78_00.png"}, {2, "u_07_78_01.png"}, {5, "u_07_78_02.png"}, {10, "u_07_78_03.png"}};
  for (const auto& [multiplier, frame] : kMultipliers) {
    if (card == multiplier) return {frame, "", languageText("FightVictoryLayer", "itemName_" + std::to_string(card))};
  }
  return {};
}

void addFace(const Layout& layout, engine::Node* frame, const CardFace& face) {
  layout.icon(frame, "sprItemIcon", face.icon, {kIconZ, kTagIcon});
  if (!face.shade.empty()) layout.icon(frame, "sprShade", face.shade, {kShadeZ, kTagShade});
}

// The marker starts fast and lingers on its last two or three cards.
float stepSeconds(int step, int stepCount) {
  const long lingering = engine::nextRandom() % 3;
  const int left = stepCount - step;
  if (left == lingering + 3) return 0.3f;
  if (left == lingering + 2) return 0.4f;
  if (left < lingering + 2) return 0.5f;
  // The pace slows evenly from 0.03 seconds: step 10 of 20 lasts 0.03 + 0.17 * 0.5 = 0.115.
  return static_cast<float>(0.03 + 0.17f * (static_cast<float>(step) / stepCount));
}

}  // namespace

CardLottery::CardLottery(engine::Node& panel, const Layout& layout)
    : panel_(panel),
      layout_(layout),
      prizeFrame_(layout.sprite(&panel, "sprItemFrame", {1, kTagPrizeFrame})),
      prizeName_(layout.caption(&panel, "pTtfItemName", "ItemName", {1, kTagPrizeName})) {
  layout.sprite(prizeFrame_, "sprItemFrameBG", {kBackZ});
  for (int card = 1; card <= kLotteryCards; ++card)
    positions_.push_back(layout.point("actionPos" + std::to_string(card)));
}

void CardLottery::layOutCards(const Layout& cardLayout, std::vector<int> cards) {
  cards_ = std::move(cards);
  // A short list is filled up with zeros and a long one cut, so every index below kLotteryCards is
  // valid. The test for a prize above 0 in lotteryAction keeps the filling from winning.
  cards_.resize(kLotteryCards);
  for (int card = 0; card < kLotteryCards; ++card) {
    engine::Sprite* frame = cardLayout.sprite(&panel_, "sprFrame");
    frame->setPosition(positions_[card]);
    cardLayout.sprite(frame, "sprItemFrameBG", {kBackZ});
    addFace(cardLayout, frame, faceOf(cards_[card]));
  }
}

void CardLottery::lotteryAction(int prize, engine::Callback<> stepDone, engine::Callback<> runDone) {
  const int stepCount = 20 + static_cast<int>(engine::nextRandom() % 5);
  // marker_ is null from here, so finish can tell a run that ended without a marker.
  if (marker_) std::exchange(marker_, nullptr)->removeFromParent();

  std::vector<int> winners;
  for (int card = 0; card < std::ssize(cards_); ++card) {
    if (prize > 0 && cards_[card] == prize) winners.push_back(card);
  }
  if (winners.empty()) return runDone();
  // When several cards show the prize, one of them is drawn at random.
  pickedCard_ = winners[engine::nextRandom() % winners.size()];
  // Chosen so that the last blink falls on the picked card. For card 3 and 20 steps it is 3 + 17 -
  // 4 = 16, which is card 0; 19 calls of step bring it to 35, card 3. The 20th goes one card too
  // far, and finish puts the marker back.
  markerStep_ = pickedCard_ + kLotteryCards + 1 - stepCount % kLotteryCards;

  marker_ = addTo(&panel_, engine::Sprite::createWithFrameName("u_01_413.png"), {kMarkerZ, kTagMarker});
  marker_->setPosition(positions_[markerStep_ % kLotteryCards]);
  std::vector<engine::Action*> run;
  for (int step = 0; step < stepCount; ++step) {
    run.push_back(engine::Blink::create(stepSeconds(step, stepCount), 1));
    // The call follows the blink, so the marker blinks on a card before it leaves it.
    run.push_back(engine::Call::create([stepDone] { stepDone(); }));
  }
  run.push_back(engine::Call::create([runDone] { runDone(); }));
  marker_->runAction(engine::Sequence::create(run));
}

void CardLottery::step() {
  const int card = ++markerStep_ % kLotteryCards;
  show(cards_[card]);
  marker_->setPosition(positions_[card]);
}

void CardLottery::finish(int prize) {
  ++markerStep_;
  // The prize is shown even if no card carries it and there is no marker to place.
  show(prize);
  if (!marker_) return;
  marker_->setPosition(positions_[pickedCard_]);
  marker_->setVisible(true);
}

void CardLottery::show(int card) {
  prizeFrame_->removeChildByTag(kTagIcon);
  // Not every face has a shade, so the old one has to go or it would stay over the next icon.
  prizeFrame_->removeChildByTag(kTagShade);
  const CardFace face = faceOf(card);
  addFace(layout_, prizeFrame_, face);
  prizeName_->setString(face.name);
}

}  // namespace tolvar
