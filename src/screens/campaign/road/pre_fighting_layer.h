#pragma once

#include "fight/fight_params.h"
#include "screens/campaign/face_off/face_off.h"

namespace tolvar {

class BattleCityInfo;

/// Sets the chosen hero against the defender of the model's city, starts that fight, and reports its end to the model.
class PreFightingLayer : public Screen {
 public:
  /// Null when the model lacks the city or its defence.
  static PreFightingLayer* create() { return engine::makeWithInit<PreFightingLayer>(); }
  static engine::Scene* scene() { return sceneWith(create()); }
  bool init();

  void update(float dt) override;

 private:
  void addPictures(const Layout& layout);
  void addTexts(const Layout& layout, const BattleCityInfo& city);
  void addMenu(const Layout& layout);
  void showHero(const HeroState* hero);

  void recover();
  void reloadHeroes();
  void applyReloadedHeroes();
  void leave();

  void startPressed();
  void checkBag(Node* title);
  void tellNoHero();
  Node* showDialog(Node* title, const std::string& key, engine::MenuCallback ok, engine::MenuCallback cancel);
  void requestStart();
  void BattleFightStart(engine::Dictionary* statuses, int heroComboRate, int soldierComboRate);
  void enterFight();
  void fightEnded();

  void handleUpdate(int code) override;

  engine::Menu* menu_ = nullptr;
  engine::Sprite* heroIcon_ = nullptr;
  engine::Label* heroName_ = nullptr;
  engine::Label* soldierCount_ = nullptr;
  engine::Label* food_ = nullptr;

  HeroEditing editing_;
  ReplyJoin replies_;
  engine::Retained<engine::Dictionary> heroes_;
  engine::Retained<PlayerState> player_;
  FastRecovery recovery_;
  HeroFormation formation_{};
  engine::Retained<engine::Dictionary> statuses_;
  int heroComboRate_ = 0;
  int soldierComboRate_ = 0;
  engine::Retained<FightParams> fight_;
};

}  // namespace tolvar
