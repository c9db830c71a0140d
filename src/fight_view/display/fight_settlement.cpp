// The end of a fight: the display reports it to the server and opens the panels.

#include "data/game_info.h"
#include "data/settlement_state.h"
#include "engine/scene/director.h"
#include "fight_view/display/fight_message_layer.h"
#include "fight_view/display/soldier_strings.h"
#include "fight_view/panels/fight_fail_layer.h"
#include "fight_view/panels/fight_victory_layer.h"
#include "fight_view/panels/level_up_panels.h"
#include "net/game_state.h"

namespace tolvar {
namespace {

using engine::Director;

/// Shows a tip in the next frame, and so on the scene that a pop uncovers.
class TipAfterPop : public engine::Object {
 public:
  static void show(std::string text) {
    static auto* const instance = new TipAfterPop;
    instance->text_ = std::move(text);
    engine::Scheduler::shared().scheduleUpdate(instance);
  }

  void update(float) override {
    engine::Scheduler::shared().unscheduleUpdate(this);
    showTipOnScene(text_);
  }

 private:
  std::string text_;
};

/// The newcomer's attack on a player never reaches the server, and pays nothing.
FightSettlementState* practiceSettlement(bool won) {
  constexpr int kAmount = 100;
  constexpr int kPrize = 1;
  constexpr int kRefreshCost = 2;
  const std::vector<int> cards{412001, 2, 1, 412003, 2, 5, 1, 410002, 410003, 412004, 2, 412002, 5, 1, 10, 412005};
  auto* settlement = engine::make<FightSettlementState>();
  settlement->initWithParams(kAmount, kAmount, kAmount, kAmount, kAmount, kAmount, kAmount, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                             won ? cards : std::vector<int>{}, won ? kPrize : 0, won ? kRefreshCost : 0);
  return settlement;
}

/// The server would read 0 as full health.
int reportedHp(const FightHero* hero) { return std::max(hero->getHp(), 1); }

}  // namespace

template <class Record>
auto FightMessageLayer::settlementCallback() {
  return [this](int result, Record* settlement) {
    showSettlement_ = nullptr;
    if (settlement) showSettlement_ = [this, held = engine::Retained(settlement)] { openPanels(held.get()); };
    postReply(result, kSettled);
  };
}

void FightMessageLayer::settle() {
  FightParams& params = *fightState_->fightParams();
  params.setIsFinished(true);
  params.setResult(outcome_);
  const FightType type = params.getFightType();
  if (type == FightType::Test || type == FightType::Demo) return;
  if ((type == FightType::Player || type == FightType::PlayerOther) && params.getIsShowTutorial()) {
    return settlementCallback<FightSettlementState>()(result::kGameOk,
                                                      practiceSettlement(outcome_ == FightParams::kWon));
  }
  awaitReply(sendSettlement());
}

int FightMessageLayer::sendSettlement() {
  using enum SoldierString;
  GameState& server = *GameState::shareState();
  const FightState& fight = *fightState_;
  const FightParams& params = *fight.fightParams();
  const auto own = [&](SoldierString kind) { return soldierString(fight.alliesOf(hero_), kind); };
  const auto enemy = [&](SoldierString kind) { return soldierString(fight.enemiesOf(hero_), kind); };
  const int player = fight.getPlayerId();
  const int heroId = hero_->getHeroState()->getUuid();
  const int hp = reportedHp(hero_);
  const int enemyHp = reportedHp(fight.getDeffenceHero());

  switch (fight.getFightType()) {
    case FightType::Player:
    case FightType::PlayerOther:
      return server.doFightFinished(player, fight.getFightId(), outcome_, own(Survivors), enemy(Survivors), hp, enemyHp,
                                    this, settlementCallback<FightSettlementState>());
    case FightType::Npc:
      return server.doNpcFightFinished(player, outcome_, heroId, own(Losses), hp, enemy(Losses), enemy(Types),
                                       fight.getDeffenceHero()->getHeroState()->getId(), this,
                                       settlementCallback<NpcFightSettlementState>());
    case FightType::Battle:
      return server.doBattleFinished(player, fight.getCityId(), outcome_, heroId, own(Losses), hp, enemy(Losses),
                                     enemy(Types), this, settlementCallback<BattleSettlementState>());
    case FightType::RankBattle:
      return server.doRankBattleFinished(params.getRankBattleToken(), outcome_, this, replyWith(kSettled));
    case FightType::Conquest:
      return server.doFightStateFinished(player, params.getFightUuid(), outcome_, own(Survivors), enemy(Survivors), hp,
                                         enemyHp, this, settlementCallback<AskTripodSettlementState>());
    case FightType::SkyLevel:
      return server.doChallengeFinished(player, params.getSkyLevel(), outcome_, own(Survivors), enemy(Survivors), hp,
                                        enemyHp, this, settlementCallback<SkyLevelSettlementState>());
    default:
      return 0;
  }
}

void FightMessageLayer::handleUpdate(int) {
  if (!showSettlement_) return Director::shared().popScene();
  std::exchange(showSettlement_, nullptr)();
}

void FightMessageLayer::handleFailure(int result) {
  if (retriesLeft_-- > 0) return settle();
  Director::shared().popScene();
  TipAfterPop::show(GameInfo::sharedInfo()->getErrorTip(result));
}

template <class Record>
void FightMessageLayer::openPanels(Record* settlement) {
  const bool won = outcome_ == FightParams::kWon;
  ResultPanel* panel = nullptr;
  if (won) {
    panel = FightVictoryLayer::create(fightState_, settlement);
  } else {
    panel = FightFailLayer::create(fightState_, settlement);
  }
  if (!panel) return Director::shared().popScene();

  if constexpr (std::is_base_of_v<LotterySettlementState, Record>) {
    addChild(panel, kResultPanelZ, kTagResultPanel);
    // A victory is paid only once it is confirmed, so its panel shows the level-ups itself.
    if (won) return;
    panel->enableLayer(false);
    waitingPanel_ = panel;
    const auto closed = [this] {
      if (waitingLevelUps_.empty()) return;
      waitingLevelUps_.front()->setVisible(false);
      waitingLevelUps_.front()->enableLayer(false);
      waitingLevelUps_.pop_front();
    };
    const auto queue = [this](LevelUpPanel* levelUp, Tag tag) {
      if (!levelUp) return;
      levelUp->setVisible(false);
      levelUp->enableLayer(false);
      waitingLevelUps_.push_back(addTo(this, levelUp, {kLevelUpZ, tag}));
    };
    const LevelUps levelUps = levelUpPanels(*fightState_->fightParams(), *settlement, closed, closed);
    queue(levelUps.player, kTagPlayerLevelUp);
    queue(levelUps.hero, kTagHeroLevelUp);
  } else {
    addChild(panel, kResultPanelZ);
  }
}

void FightMessageLayer::stepPanels() {
  if (!waitingLevelUps_.empty()) {
    waitingLevelUps_.front()->enableLayer(true);
    waitingLevelUps_.front()->setVisible(true);
  } else if (waitingPanel_) {
    std::exchange(waitingPanel_, nullptr)->enableLayer(true);
  }
}

}  // namespace tolvar
