/*
 * Turns the callbacks of a fight into lines of text, so that tests can compare what happened and
 * in which order. Following a fight registers the log with it and with its units; skills and
 * additional effects are joined as they are announced, since they come into being later. Sounds
 * arrive through a sink shared by the whole program and are mixed into the same list. Each line is
 * an event word followed by its values, and tests pick lines by how they begin.
 */
#pragma once

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "fight/fight_sounds.h"
#include "fight/fight_state.h"
#include "fight/units/additional_effect.h"

namespace tolvar::test {

/// Listens as the views would, and writes down what it hears. Fighters are named by side and cell: "own2", "foe4".
class FightLog : public FightStateListener,
                 public FightUnitListener,
                 public SkillListener,
                 public AdditionalEffectListener {
 public:
  FightLog() {
    fight_sounds::setSink([this](const std::string& name) { note(name); });
  }
  // The sink holds a pointer to this log, so it is removed before the log goes.
  ~FightLog() override { fight_sounds::setSink(nullptr); }

  void follow(FightState* fight) {
    fight->addListener(this);
    // Covers the units that exist at this moment, so the fight must be deployed already.
    for (FightUnit* unit : fight->allUnits()) unit->addListener(this);
  }

  /// The lines that begin with one of the words, in order.
  std::vector<std::string> heard(std::initializer_list<std::string> beginnings) const {
    std::vector<std::string> found;
    for (const std::string& line : lines) {
      // The beginnings are plain prefixes: "state" finds both "state+" and "state-". A line that
      // fits several of them is listed once.
      if (std::ranges::any_of(beginnings, [&](const std::string& word) { return line.starts_with(word); }))
        found.push_back(line);
    }
    return found;
  }
  int count(const std::string& beginning) const { return static_cast<int>(heard({beginning}).size()); }

  std::vector<std::string> lines;

 private:
  static std::string name(const FightUnit* unit) {
    // No unit is a valid case, such as a selection that was cleared, which reads "select nobody".
    if (!unit) return "nobody";
    const std::string side = unit->getSideType() == FightUnitSideType::Offence ? "own" : "foe";
    // A summon slot is written without its cell, as "ownS" or "foeS".
    return side + (unit->isSummonSlot() ? "S" : std::to_string(unit->getIndexPos()));
  }
  template <class... Words>
  void note(const std::string& first, const Words&... words) {
    std::ostringstream line;
    line << first;
    ((line << ' ' << words), ...);
    lines.push_back(line.str());
  }

  void selectionChangedHandler(FightUnit* unit) override { note("select", name(unit)); }
  void addSkillHandler(Skill* skill) override {
    note("skill", skill->getId(), name(skill->getCaster()));
    // From here on the skill's own events, "show", "hide" and "hit", are heard as well.
    skill->addListener(this);
  }
  void removeSkillHandler(Skill* skill) override { note("end", skill->getId()); }
  void setPromptMessageHandler(const std::string& text) override { note("prompt", text); }
  void enterSelectTargetModeHandler() override { note("aim on"); }
  void exitSelectTargetModeHandler() override { note("aim off"); }
  void setFightDefianceStageHandler(FightDefianceStage stage) override { note("stage", stage); }
  void winHandler() override { note("outcome won"); }
  void loseHandler() override { note("outcome lost"); }
  void addBulletHandler(BulletState* bullet) override { note("bullet", name(bullet->getShooter())); }
  void addFightGlobalStateHandler(FightUnitSideType side, int id) override {
    note("state+", static_cast<int>(side), id);
  }
  void removeFightGlobalStateHandler(FightUnitSideType side, int id) override {
    note("state-", static_cast<int>(side), id);
  }

  // The two flags are left out of the line, so a test cannot tell changes apart by them.
  void addHpFightUnitHandler(FightUnit* unit, int change, bool, bool) override { note("hp", name(unit), change); }
  void dieFightUnitHandler(FightUnit* unit) override { note("die", name(unit)); }
  void changeAnimationHandler(FightUnit* unit, const std::string& animation) override {
    note("play", name(unit), animation);
  }
  void addAdditionalEffectHandler(FightUnit* unit, int id) override {
    note("effect+", name(unit), id);
    // The effect is looked up by its id, so the unit must already hold it when this is called.
    // Listening to it is what brings the later "fading" line.
    unit->additionalEffectById(id)->addListener(this);
  }
  void removeAdditionalEffectHandler(FightUnit* unit, int id) override { note("effect-", name(unit), id); }
  void setTargetPosHandler(FightUnit* unit, engine::Point point) override {
    note("goto", name(unit), point.x, point.y);
  }
  void dyingAdditionalEffectHandler(AdditionalEffect* effect) override { note("fading", effect->getId()); }

  void playSkillAnimation(unsigned region, bool) override { note("show", region); }
  void stopSkillAnimation(unsigned region) override { note("hide", region); }
  void playAttackedAnimation(FightUnit* unit) override { note("hit", name(unit)); }
};

}  // namespace tolvar::test
