/*
 * Keeps the campaign state that the screens share in one object, and turns grades, picture numbers
 * and digits into names and types. The object is made on first use and released by the purge
 * function registered with PlayerScope at that moment. Screens store dictionaries in it; the
 * lookups by id and the progress checks read them back and cope with one that has not been set.
 * The name tables are read through one bounds-checked helper, so an index outside a table gives a
 * fallback.
 */
#include "screens/campaign/road/battle_model.h"
#include "net/player_scope.h"

#include <algorithm>
#include <span>

#include "data/game_info.h"
#include "data/rules/army_rules.h"
#include "net/game_state.h"

namespace tolvar {
namespace {

BattleModel3Object* instance = nullptr;

// By grade, from 1.
constexpr const char* kGradeLetters[] = {"D", "C", "B", "A", "S"};
constexpr const char* kGradeFrames[] = {"u_01_401.png", "u_01_400.png", "u_01_399.png", "u_01_398.png", "u_01_397.png"};

constexpr const char* kPointFrames[] = {"u_01_238.png", "u_02_100.png", "u_02_101.png", "u_02_102.png", "u_02_103.png"};
constexpr const char* kBackgrounds[] = {"worldMap.png", "beijing21.png", "beijing22.png"};

const char* nameAt(std::span<const char* const> names, int index, const char* fallback = "") {
  return index >= 0 && index < std::ssize(names) ? names[index] : fallback;
}

// Grades start at 1 and tables at 0, so grade 3 reads entry 2, the letter B. A grade below 1
// counts as 1, and one past the end of the table falls back to the first name too.
const char* nameOfGrade(std::span<const char* const> names, int grade) {
  return nameAt(names, std::max(grade, 1) - 1, names.front());
}

}  // namespace

BattleModel3Object* BattleModel3Object::sharedHeroModel3Object() {
  if (!instance) {
    instance = new BattleModel3Object;
    PlayerScope::addOnce(purgeHeroModel3Object);
  }
  return instance;
}

void BattleModel3Object::purgeHeroModel3Object() {
  // The pointer is cleared before the release, so that a call for the model made while it is being
  // destroyed cannot get the dying object.
  if (instance) std::exchange(instance, nullptr)->release();
}

void BattleModel3Object::setHeroList(engine::Dictionary* heroes) {
  if (!heroes) return;
  heroList_ = heroes;
  heroListKey_ = heroes->keys();
}

void BattleModel3Object::setBattleCityStateDict(engine::Dictionary* cities) {
  if (cities) cityStates_ = cities;
}

HeroState* BattleModel3Object::hero(int heroId) const {
  return heroList_ ? heroList_->get<HeroState>(heroId) : nullptr;
}

BattleState* BattleModel3Object::battleState(int battleId) const {
  return battleStates_ ? battleStates_->get<BattleState>(battleId) : nullptr;
}

BattleCityState* BattleModel3Object::cityState(int cityId) const {
  return cityStates_ ? cityStates_->get<BattleCityState>(cityId) : nullptr;
}

bool BattleModel3Object::CheckIsFinishAllBattleCity() const {
  // True without a dictionary, and also for an empty one, because all_of holds over nothing. A
  // single city below the passing grade makes it false.
  return !cityStates_ || std::ranges::all_of(cityStates_->all<BattleCityState>(), [](const BattleCityState* city) {
    return city->getEvaluate() >= rules::kPassingGrade;
  });
}

bool BattleModel3Object::CheckIsPassLvToOpenNextBattle() const {
  const GameInfo* tables = GameInfo::sharedInfo();
  const FiveBattleInfo* chapter = tables->getFiveBattleInfo(chapterIdOfTab(curFiveCityIndex_));
  if (!chapter || !tables->getBattleInfo(curBattleId_)) return false;
  // The remainder is the battle's place in its chapter. Battle 10003 gives 3, so in a chapter of 3
  // battles it is the last and nothing follows it.
  if (curBattleId_ % kChapterStep >= chapter->getBattleNum()) return false;
  const BattleInfo* next = tables->getBattleInfo(curBattleId_ + 1);
  const PlayerState* player = GameState::shareState()->getPlayerState();
  return next && player && player->getLv() >= next->getOpenLockLevel();
}

std::string BattleModel3Object::changeEvaluateToABCDEF(int grade) { return nameOfGrade(kGradeLetters, grade); }
std::string BattleModel3Object::changeEvaluateToABCEEFspriteName(int grade) { return nameOfGrade(kGradeFrames, grade); }
std::string BattleModel3Object::getCityNameByCityIndex(int index) { return nameAt(kPointFrames, index); }
std::string BattleModel3Object::getBgNameByBgIndex(int index) { return nameAt(kBackgrounds, index); }

SoldierType BattleModel3Object::getSoldierType(int digit) {
  const auto type = static_cast<SoldierType>(digit);
  // A digit outside the range from Infantry to Cavalry becomes None.
  return type >= SoldierType::Infantry && type <= SoldierType::Cavalry ? type : SoldierType::None;
}

}  // namespace tolvar
