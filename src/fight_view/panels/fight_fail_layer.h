/*
 * Declares the failure panel, with one factory for each kind of settlement and the building steps
 * kept private. The static type of the second argument picks the variant, so a bare nullptr there
 * is ambiguous and does not compile.
 */
#pragma once

#include "fight_view/panels/result_panel.h"

namespace tolvar {

/// The panel that closes a lost fight. Each `create` gives null for a null fight.
class FightFailLayer : public ResultPanel {
 public:
  static FightFailLayer* create(FightState* fight);
  static FightFailLayer* create(FightState* fight, FightSettlementState* settlement);
  static FightFailLayer* create(FightState* fight, BattleSettlementState* settlement);
  // The settlement is not read, here or for the tower: its type alone matters, so null will do.
  static FightFailLayer* create(FightState* fight, NpcFightSettlementState* settlement);
  static FightFailLayer* create(FightState* fight, AskTripodSettlementState* settlement);
  static FightFailLayer* create(FightState* fight, SkyLevelSettlementState* settlement);

 private:
  bool initWithParams(FightState* fight);
  void initWithFightSettlementState(const FightSettlementState& settlement);
  void initWithBattleSettlementState(const BattleSettlementState& settlement);
  void initWithNpcFightSettltementState();
  void initWithAskTripodSettlementState(const AskTripodSettlementState& settlement);
  void initWithSkyLevelSettlementState();

  std::string enemyWords(const Layout& layout) const;
  void addHint(const Layout& layout, const char* key);
  void menuItemCallback(engine::Object* item);
  void handleUpdate(int code) override;

  // Set by initWithParams, which has to run before the campaign variant rewrites the text.
  engine::Label* enemyName_ = nullptr;
};

}  // namespace tolvar
