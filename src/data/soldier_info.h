/*
 * Defines the static values of one soldier type at one rank. The record is filled once from the
 * table or from a Params and then read through getters; the soldier states look it up by type and
 * rank and take their combat values from it.
 */
#pragma once

#include <string>

#include "data/fight_enums.h"
#include "data/quality.h"
#include "engine/base/object.h"

namespace tolvar {

class TableSection;

/// One soldier type at one rank. Values and prices are per soldier.
class SoldierInfo : public engine::Object {
 public:
  // The declaration order is binding for the designated initializers in initWithSection, and a
  // field not set there silently keeps its default.
  struct Params {
    SoldierType type = SoldierType::None;
    int rank = 0;
    std::string name;
    std::string soldierPicture;
    std::string phalanxAtkSkeletonId;
    std::string phalanxDefSkeletonId;
    // SoldierPhalanxState multiplies hp and atk by its soldier count; it passes the remaining
    // combat values on as they are.
    int hp = 0;
    int atk = 0;
    // An interval, so a lower value means faster attacks: 500 gives two attacks a second, 2000 one
    // every two seconds.
    int atkr = 0;  // attack interval in milliseconds
    int atkd = 0;  // attack distance
    int def = 0;
    int spd = 0;
    SoldierType restraintType = SoldierType::None;  // the type that this one is strong against
    int injure = 0;
    int purchasePrice = 0;
    int medicalPrice = 0;
    int trainingPrice = 0;
    bool isLongRangeAttack = false;
    std::string attackAnimationId;
  };

  bool initWithParams(Params params);
  // Reads a single rank, so a type with several ranks needs one record and one call per rank, all
  // with the same section.
  bool initWithSection(const TableSection& typeSection, int rank);

  SoldierType getType() const { return params_.type; }
  int getRank() const { return params_.rank; }
  const std::string& getName() const { return params_.name; }
  const std::string& getSoldierPicture() const { return params_.soldierPicture; }
  const std::string& getPhalanxAtkSkeletonId() const { return params_.phalanxAtkSkeletonId; }
  const std::string& getPhalanxDefSkeletonId() const { return params_.phalanxDefSkeletonId; }
  int getHp() const { return params_.hp; }
  int getAtk() const { return params_.atk; }
  int getAtkr() const { return params_.atkr; }
  int getAtkd() const { return params_.atkd; }
  int getDef() const { return params_.def; }
  int getSpd() const { return params_.spd; }
  SoldierType getRestraintType() const { return params_.restraintType; }
  int getInjure() const { return params_.injure; }
  int getPurchasePrice() const { return params_.purchasePrice; }
  int getMedicalPrice() const { return params_.medicalPrice; }
  int getTrainingPrice() const { return params_.trainingPrice; }
  bool getIsLongRangeAttack() const { return params_.isLongRangeAttack; }
  const std::string& getAttackAnimationId() const { return params_.attackAnimationId; }

  // Graded by rank against kSoldierRankCount, whereas skills use kHighestRarity; the two must not
  // be swapped when this code is copied.
  engine::Color3 getColor() const { return qualityColor(params_.rank, kSoldierRankCount); }
  std::string getShade() const { return qualityShade(params_.rank, kSoldierRankCount); }

 private:
  Params params_;
};

}  // namespace tolvar
