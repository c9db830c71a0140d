#pragma once

#include <string>

#include "data/hero_state.h"
#include "fight/units/fight_unit.h"

namespace tolvar {

/// The hero of a side: the one fighter that has skill points (SP) and casts skills.
class FightHero : public FightUnit {
 public:
  FightHero();
  /// Null without a record. The hero starts with half its SP, holding unless told otherwise.
  static FightHero* create(HeroState* record, UnitState* startState = nullptr);

  FightHero* asHero() override { return this; }
  HeroState* getHeroState() const { return record_.get(); }
  std::string getName() const { return record_->getName(); }
  std::string getPicture() const { return record_->getPicture(); }
  std::string getSkeleton() const override { return record_->getSkeleton(); }

  int getHpMax() const override { return percentOf(record_->getHpMax(), bonus_.hpMaxPct); }
  int getAtk() const override { return percentOf(record_->getAtk(), bonus_.atkPct); }
  int getAtkr() const override { return hastened(record_->getAtkr()); }
  int getAtkd() const override;
  int getDef() const override { return percentOf(record_->getDef(), bonus_.defPct); }
  int getSpd() const override { return percentOf(record_->getSpd(), bonus_.spdPct); }
  bool isRanged() const override { return record_->isRanged(); }
  int getDamageReduce(FightUnit*, bool) const override { return reductionWith(0); }
  /// What its shots deal, and what formulas call "intAtk".
  int getCharmAtk() const;
  /// The percent chance that a melee hit also strikes a second enemy.
  int getDsRate() const { return record_->getDsRate(); }
  /// Losses are halved.
  void addHp(int delta, bool isSkill, bool showNumber) override;

  int getSp() const { return static_cast<int>(sp_); }
  int getSpMax() const { return record_->getSp(); }
  int getSpr() const { return record_->getSpr(); }
  void addSp(float delta);
  bool isRecoverSp() const { return recoversSp_; }
  void setIsRecoverSp(bool recovers) { recoversSp_ = recovers; }

  /// The attacks that the computer's hero has left until it tries a skill.
  int getSkillPoint() const { return skillPoint_; }
  void resetSkillPoint(int attacks) { skillPoint_ = attacks; }
  void decSkillPoint() { --skillPoint_; }

  SkillActionType getSkillActionType() const { return skillActionType_; }
  void setSkillActionType(SkillActionType type) { skillActionType_ = type; }

 private:
  bool initWithHeroState(HeroState* record, UnitState* startState);

  engine::Retained<HeroState> record_;
  SkillActionType skillActionType_{};
  float sp_ = 0;
  bool recoversSp_ = true;
  int skillPoint_ = 1;
};

}  // namespace tolvar
