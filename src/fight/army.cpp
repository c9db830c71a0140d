/*
 * Turns hero and phalanx records into fighters placed on the field and makes a fight state from
 * the two sides. The records come from the caller, from fight parameters or from a section of an
 * ini file; the demo fight reads both of its armies from one file and packs them into parameters.
 * A record's index in the phalanx array is its formation cell, and both reading and lining up keep
 * to that.
 */
#include "fight/army.h"

#include <algorithm>
#include <vector>

#include "data/language_mgr.h"
#include "fight/fight_state.h"
#include "fight/states/unit_states.h"
#include "platform/ini_file.h"

namespace tolvar {
namespace {

constexpr int kCellsPerRow = 3;
constexpr PFPoint kFirstCell{240, 400};
constexpr PFSize kCellSpacing{200, 160};

// What a fight file does not say of its heroes.
constexpr int kFileUuid = 1;
constexpr int kFilePhalanxLimit = 10000;
constexpr int kFileSoldierCount = 10;

engine::Array* lineUp(const Army& army, FightUnitSideType side) {
  engine::Array* units = engine::Array::create();
  const auto enlist = [&](FightUnit* unit) {
    unit->setSideType(side);
    units->add(unit);
    // The summon slot gets a side but no place: its cell of -1 lies outside the grid, and
    // formationPoint would put it at x 40 for the offence, behind the rear column.
    if (unit->isSummonSlot()) return;
    unit->setPosition(formationPoint(side, unit->getIndexPos()));
    unit->flip(side == FightUnitSideType::Defence);
  };
  enlist(FightHero::create(army.hero));
  for (int cell = 0; army.phalanxes && cell < kFormationCellCount; ++cell) {
    auto* record = army.phalanxes->at<SoldierPhalanxState>(cell);
    if (record && record->getSoldierType() != SoldierType::None && record->getSoldierCount() > 0) {
      enlist(FightPhalanx::create(record, false, cell));
    }
  }
  enlist(FightPhalanx::create(nullptr, true, kSummonSlotCell));
  return units;
}

}  // namespace

// The remainder gives the column and the quotient the row. Cell 4 is column 1, row 1: x is 240 +
// 200 = 440 and y is 400 - 160 = 240. The defence mirrors x across the field, so its cell 4 stands
// at 3040 - 440 = 2600.
engine::Point formationPoint(FightUnitSideType side, int cell) {
  const int x = kFirstCell.x + cell % kCellsPerRow * kCellSpacing.width;
  return {side == FightUnitSideType::Offence ? x : kFieldSize.width - x,
          kFirstCell.y - cell / kCellsPerRow * kCellSpacing.height};
}

FightState* deployFight(const Army& offence, const Army& defence, FightParams* params, FightController* controller) {
  if (!offence.hero || !defence.hero) return nullptr;
  nameFallbackStates();
  return FightState::create(lineUp(offence, FightUnitSideType::Offence), lineUp(defence, FightUnitSideType::Defence),
                            params, controller);
}

FightState* deployFight(FightParams* params, FightController* controller) {
  // Checked here because the armies are read out of the parameters before the other overload can
  // test the heroes.
  if (!params) return nullptr;
  return deployFight({params->getMyHeroState(), params->getVecMyPhanalxList()},
                     {params->getEnemyHeroState(), params->getVecEnemyPhanalxList()}, params, controller);
}

Army readArmy(const kvo::KVOIniFile& file, const std::string& section) {
  const auto number = [&](const char* key) { return file.getInt(section, key); };
  Army army{engine::make<HeroState>(), engine::Array::create()};
  army.hero->initWithParams(kFileUuid, number("id"), number("lv"), 0, number("hp"), number("sp"), number("str"),
                            number("int"), number("vit"), number("lead"), kFilePhalanxLimit, hero_state::kDefending,
                            kFileSoldierCount, file.getIntList(section, "hero_skill"), engine::Dictionary::create(),
                            number("is_ranged") != 0, 0, 0, 0, 0, number("atkd"), 0, 0, 0, 0, 0);

  const std::vector<int> types = file.getIntList(section, "soldier_type");
  const std::vector<int> ranks = file.getIntList(section, "soldier_rank");
  const std::vector<int> counts = file.getIntList(section, "soldier_count");
  // The shortest list sets the number of cells: 9 types, 9 ranks and 7 counts give 7 records.
  for (std::size_t cell = 0; cell < std::min({types.size(), ranks.size(), counts.size()}); ++cell) {
    auto* record = engine::make<SoldierPhalanxState>();
    if (types[cell] != 0)
      record->initWithParams(static_cast<int>(cell), static_cast<SoldierType>(types[cell]), ranks[cell], counts[cell]);
    // A cell of type 0 adds its record too, so that later ones keep their index: with types 2, 0,
    // 3 the last stays at index 2, where lineUp looks for cell 2.
    army.phalanxes->add(record);
  }
  return army;
}

FightParams* demoFightParams() {
  const auto text = [](const char* key) { return languageText("DemoFightScene", key); };
  auto* file = engine::make<kvo::KVOIniFile>();
  file->initWithFileName("ini/DemoFight.ini");
  const Army own = readArmy(*file, "Left");
  const Army enemy = readArmy(*file, "Right");

  auto* player = engine::make<PlayerState>();
  // The same uuid that readArmy gives to both heroes, so it does not tell the sides apart.
  player->setUuid(kFileUuid);
  player->setNickname(text("offence_name"));
  auto* params = engine::make<FightParams>();
  params->initWithParams(FightType::Demo, player, nullptr, own.hero, nullptr, own.phalanxes, text("deffence_name"),
                         enemy.hero, nullptr, enemy.phalanxes, 0, 0);
  params->setMyHeroName(text("offence_hero_name"));
  return params;
}

}  // namespace tolvar
