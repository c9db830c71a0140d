#pragma once

#include <array>

#include "engine/base/array.h"
#include "engine/base/dictionary.h"
#include "screens/common/kit/screen.h"

namespace tolvar {

/// One state: its protecting hero, its description or its soldiers, and its formation, which the holder edits.
class AskTripodLayer : public Screen {
 public:
  static AskTripodLayer* create() { return engine::makeWithInit<AskTripodLayer>(); }
  bool init();

  void update(float dt) override;
  /// The window's indicator stands for this screen's.
  void setBusy(bool busy) override;

  /// Sends the formation as the cells show it.
  void SaveSoldierPhalanx();

  void StateDetectCallback(int result, int soldierCount, engine::Array* formation);
  void StateChangeBattleArrayCallback(int result);
  void SetStateGeneralCallback(int result);
  void Battle_loadInfoPlayerHeroList(int result, engine::Dictionary* heroes);
  // The two replies that follow a new protecting hero: each keeps its data.
  void GetStateInfoCallback(engine::Dictionary* record) { record_ = record; }
  void LoadInfoPlayerHeroListCallback(engine::Dictionary* heroes) { heroes_ = heroes; }

 private:
  enum Reason { kPlain, kDetected, kBought };

  void buildHeroPanel(const Layout& layout);
  void buildDescription(const Layout& layout);
  void buildPurchase(const Layout& layout);
  void buildFormation(const Layout& layout);

  void showHeroPanel(Reason reason);
  void showDescription();
  void showPurchase(Reason reason);
  void showFormation(Reason reason);
  void showFightButton();
  void showCell(int cell, const std::string& picture, const std::string& border, const std::string& name);

  void changeCell(engine::Object* sender);
  void buy(int code);
  void reloadAfterNewHero();
  void handleUpdate(int code) override;

  engine::Menu* menu_ = nullptr;
  std::array<engine::SpriteItem*, 9> cells_{};
  ReplyJoin reloads_;
  int detectedCount_ = 0;
  engine::Retained<engine::Array> detectedFormation_;
  engine::Retained<engine::Dictionary> record_;
  engine::Retained<engine::Dictionary> heroes_;
};

}  // namespace tolvar
