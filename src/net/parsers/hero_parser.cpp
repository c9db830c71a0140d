/*
 * Reads heroes, their worn equipment and their battle formations from replies. A hero's fields are
 * filled straight from the JSON, and each piece of equipment goes through wear, which finds its
 * slot. The dictionary functions leave the looping to the shared refill templates, and
 * parseFormation combines two texts cell by cell.
 */
#include "net/parsers/hero_parser.h"

#include <sstream>

#include "engine/base/numbers.h"
#include "net/parsers/collections.h"

namespace tolvar {

namespace {

// "[11, 0, 23]" is stripped to "11,0,23", split into 11, 0 and 23, then padded with six zeros to
// nine cells.
std::vector<int> cellNumbers(std::string text) {
  std::erase_if(text, [](char c) { return c == '[' || c == ']' || c == ' '; });
  std::vector<int> numbers;
  std::istringstream cells(text);
  for (std::string cell; std::getline(cells, cell, ',');) numbers.push_back(engine::parseInt(cell));
  // Pads a short text and cuts a long one, so parseFormation can index every cell of both lists
  // without a check.
  numbers.resize(std::tuple_size_v<HeroFormation>);
  return numbers;
}

}  // namespace

void MutableHeroState::setStateFromJson(Json json) {
  if (!json.isObject()) return;
  uuid_ = json.id("general_id", 1);
  id_ = json.int32("general_type", 1);
  lv_ = json.int32("general_level", 1);
  exp_ = json.int32("general_exp", 1);
  sp_ = json.int32("general_mp", 1);
  str_ = json.int32("general_force", 1);
  int_ = json.int32("general_intelligence", 1);
  vit_ = json.int32("general_phy", 1);
  lead_ = json.int32("general_takeslead", 1);
  state_ = json.int32("general_state", 1);
  soldierCount_ = json.int32("soldier_power");
  phalanxCountMax_ = json.int32("array_num", 4);
  rangedEquipped_ = json.flag("equip_remote");
  equipmentStr_ = json.int32("equip_force");
  equipmentInt_ = json.int32("equip_intelligence");
  equipmentVit_ = json.int32("equip_phy");
  equipmentLead_ = json.int32("equip_takeslead");
  equipmentAtkd_ = json.int32("equip_atk_range");
  equipmentInjure_ = json.int32("equip_injure");
  equipmentDef_ = json.int32("equip_def");
  equipmentSpr_ = json.int32("equip_spr");
  equipmentHp_ = json.int32("equip_hp");
  equipmentSpd_ = json.int32("equip_speed");
  // The fallback is computed from the record as filled so far, so moving this line above the
  // level, attributes or equipment bonuses could change it.
  hp_ = json.int32("general_current_hp", getHpMax());
  hpMaxOverride_ = json.int32("general_max_hp");
  rank_ = json.int32("rank");
  fighting_ = json.int32("score");
  quality_ = json.int32("general_quality", 1);
  pureSpiritCount_ = json.int32("general_promoted_num");
  // Skills are added to those the record already holds, so this expects a fresh record, such as
  // parsed and refillFromSet make.
  for (const int skillId : json.ints("general_skill_set", "skill_id")) vecSkillId_.push_back(skillId);
  for (const Json piece : json.items("equip_list")) {
    wear(piece.id("equip_id", 0), piece.int32("equip_type"), piece.int32("equip_level"), piece.int32("remain_time"));
  }
}

void MutableHeroState::wear(int uuid, int equipmentId, int strengthen, int time) {
  const auto piece = engine::makeRetained<EquipmentState>();
  piece->initWithParams(uuid, equipmentId, 1, strengthen, time, 0);
  // The slot comes from the piece's type, so the table entry is checked before the type is asked
  // for. A hero without an equipment dictionary drops the piece.
  if (equipment_ && piece->getInfo()) equipment_->set(piece->getEquipmentType(), piece);
}

// The uuid from the list is set after the hero is read, so it wins over the "general_id" in the
// hero's own JSON.
void parseHeroStateDictionaryByUuidList(engine::Dictionary* heroes, Json uuids, Json heroesByUuid) {
  refillFromSet<MutableHeroState>(heroes, uuids, heroesByUuid);
}

// The key member is read as a plain number, not as a uuid.
void parseHeroStateDictionaryByKey(engine::Dictionary* heroes, Json array, const char* keyName) {
  refill<MutableHeroState>(heroes, array, keyName, KeyKind::Number);
}

HeroFormation parseFormation(Json json) {
  const std::vector<int> codes = cellNumbers(json.text("type"));
  const std::vector<int> counts = cellNumbers(json.text("arraydata"));
  HeroFormation formation;
  // With codes "[11, 0, 23]" and counts "[50, 0, 8]", cell 0 becomes {11, 50}, cell 2 {23, 8}, and
  // cells 3 to 8 {0, 0}.
  for (std::size_t cell = 0; cell < formation.size(); ++cell) formation[cell] = {codes[cell], counts[cell]};
  return formation;
}

// Type and rank are both taken from the one code, as for the injured soldiers of a hospital.
engine::Retained<SoldierPhalanxState> makePhalanx(int soldierCode, int count) {
  auto phalanx = engine::makeRetained<SoldierPhalanxState>();
  phalanx->initWithParams(0, soldierTypeOfCode(soldierCode), soldierRankOfCode(soldierCode), count);
  return phalanx;
}

}  // namespace tolvar
