/*
 * Builds the record of one soldier type at one rank from a table section that covers all ranks of
 * the type.
 */
#include "data/soldier_info.h"

#include <utility>

#include "data/table_section.h"

namespace tolvar {

bool SoldierInfo::initWithParams(Params params) {
  params_ = std::move(params);
  // Has to follow the move, as it edits the stored name in place.
  keepFirstVariant({&params_.name});
  return true;
}

bool SoldierInfo::initWithSection(const TableSection& typeSection, int rank) {
  // The ranks share one section and differ by key prefix: for rank 3 the prefix is level_3_, so
  // the name is looked up as level_3_name.
  const TableSection section = typeSection.withKeyPrefix("level_" + std::to_string(rank) + "_");
  // The section's id serves as the type's numeric value, so ids in the table must match the
  // SoldierType enumerators.
  return initWithParams({
      .type = static_cast<SoldierType>(section.id()),
      .rank = rank,
      .name = section.text("name"),
      .soldierPicture = section.text("soldierPicture"),
      .phalanxAtkSkeletonId = section.text("phalanxAtkSkeletonId"),
      .phalanxDefSkeletonId = section.text("phalanxDefSkeletonId"),
      .hp = section.number("hp"),
      .atk = section.number("atk"),
      .atkr = section.number("atkr"),
      .atkd = section.number("atkd"),
      .def = section.number("def"),
      .spd = section.number("spd"),
      .restraintType = section.enumerator<SoldierType>("restraintType"),
      .injure = section.number("injure"),
      .purchasePrice = section.number("purchasePrice"),
      .medicalPrice = section.number("medicalPrice"),
      .trainingPrice = section.number("trainingPrice"),
      .isLongRangeAttack = section.flag("isLongRangeAttack"),
      .attackAnimationId = section.text("attackAnimationId"),
  });
}

}  // namespace tolvar
