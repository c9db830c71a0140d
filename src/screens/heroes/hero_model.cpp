/*
 * Holds the working state that the hero screens share and turns it into numbers and text for them.
 * Lookups start from an index into a list of hero keys, which gives the uuid that finds the hero's
 * record and formation. Training goes out as a request; its reply waits in a slot until a screen's
 * frame calls `applyTrainingResults`, which alone moves the counters and raises the redraw flags.
 * Formation edits move soldiers between a cell and the free counts, and skill book choices use up
 * copies that `resetData` rebuilds.
 */
#include "screens/heroes/hero_model.h"
#include "net/player_scope.h"

#include <algorithm>

#include "data/game_info.h"
#include "data/ids.h"
#include "net/game_state.h"
#include "screens/common/kit/screen.h"
#include "screens/common/mailboxes/city_mailbox.h"
#include "screens/heroes/skill_text.h"

namespace tolvar {
namespace {

using M = HeroModel3Object;

/// The five trained attributes: the screen's code, the server's request type, and the model's members for each.
struct Training {
  // The fields from here on must all belong to the same attribute. Several share a signature, so a
  // getter from the wrong attribute would still compile.
  SpiritIncreaseType type;
  SpiritType request;
  int (M::*addNum)() const;
  void (M::*setAddNum)(int);
  int (M::*cost)() const;
  std::string (M::*value)() const;
  std::string (M::*nextValue)() const;
  std::string (M::*costText)() const;
};
// Two accessors have names that differ from their row: the Vit cost text is the CON one, and the
// Int cost text is the IntLead one. Phalanx has no row because it has no step counter in the
// model.
constexpr Training kTrainings[] = {
    {SpiritIncreaseType::Vit, SpiritType::Vit, &M::getVit_Add_Num, &M::setVit_Add_Num,
     &M::getCurrentHeroVitNextStepNeedSpirit, &M::getCurrentHeroVit, &M::getCurrentHeroNextVit,
     &M::getCurrentHeroCONNextStepNeedSpiritString},
    {SpiritIncreaseType::Lead, SpiritType::Lead, &M::getLead_Add_Num, &M::setLead_Add_Num,
     &M::getCurrentHeroLeadNextStepNeedSpirit, &M::getCurrentHeroLead, &M::getCurrentHeroNextLead,
     &M::getCurrentHeroLeadNextStepNeedSpiritString},
    {SpiritIncreaseType::Str, SpiritType::Str, &M::getStr_Add_Num, &M::setStr_Add_Num,
     &M::getCurrentHeroStrNextStepNeedSpirit, &M::getCurrentHeroStr, &M::getCurrentHeroNextStr,
     &M::getCurrentHeroStrNextStepNeedSpiritString},
    {SpiritIncreaseType::Int, SpiritType::Int, &M::getInt_Add_Num, &M::setInt_Add_Num,
     &M::getCurrentHeroIntNextStepNeedSpirit, &M::getCurrentHeroInt, &M::getCurrentHeroNextInt,
     &M::getCurrentIntLeadNextStepNeedSpiritString},
    {SpiritIncreaseType::Sp, SpiritType::Sp, &M::getSp_Add_Num, &M::setSp_Add_Num,
     &M::getCurrentHeroSpNextStepNeedSpirit, &M::getCurrentHeroSp, &M::getCurrentHeroNextSp,
     &M::getCurrentHeroSpNextStepNeedSpiritString},
};
// As an int, to compare with the code that a reply carries.
constexpr int kPhalanxRequest = static_cast<int>(SpiritType::Phalanx);

const Training* trainingOf(SpiritIncreaseType type) {
  for (const Training& training : kTrainings) {
    if (training.type == type) return &training;
  }
  return nullptr;
}

// Replies carry the server's number, not the screen's, so they need this second lookup.
const Training* trainingOfRequest(int request) {
  for (const Training& training : kTrainings) {
    if (static_cast<int>(training.request) == request) return &training;
  }
  return nullptr;
}

// The member pointer picks which figure to read, so the three public getters share one null check.
std::string soldierFigure(int type, int rank, int (SoldierInfo::*figure)() const) {
  const SoldierInfo* soldier = HeroModel3Object::getSoldierInfo(type, rank);
  return std::to_string(soldier ? (soldier->*figure)() : 0);
}

}  // namespace

HeroModel3Object* HeroModel3Object::sharedHeroModel3Object() { return PerPlayer<HeroModel3Object>::get(); }

// The keys are a copy taken now. After heroes are added to or dropped from the dictionary this
// must run again, or the index would still count the old ones.
void HeroModel3Object::setHeroList(engine::Dictionary* heroes) {
  heroList_ = heroes;
  heroListKeys_ = heroes ? heroes->keys() : std::vector<int>();
}

// Walks the hero keys, so `setHeroList` has to come first. A cell is occupied when its count is
// not 0, whatever its code: counts of 10, 0 and 5 give 2.
void HeroModel3Object::setHeroPhalanx(PhalanxMap* formations) {
  heroPhalanx_ = formations ? formations : &noFormations_;
  for (const int uuid : heroListKeys_) {
    const auto occupied = [](const auto& cell) { return cell.second != 0; };
    alreadyEditPhalanxNum_[uuid] = static_cast<int>(std::ranges::count_if((*heroPhalanx_)[uuid], occupied));
  }
}

int HeroModel3Object::heroNumAfter(int step) const {
  const int total = getTotalHeroNum();
  // Adding the total keeps the left side from going negative, since % in C++ takes the sign of its
  // left operand. With 5 heroes, stepping back from 0 gives (5 + 0 - 1) % 5 = 4, and stepping on
  // from 4 gives 10 % 5 = 0.
  return total == 0 ? 0 : (total + currentHeroNum_ + step) % total;
}

int HeroModel3Object::getCurrentHeroUuid() const {
  // The index can outlive its hero: dropping the last of 3 leaves index 2 with 2 keys, which
  // answers 0 until the index is moved.
  return currentHeroNum_ >= 0 && currentHeroNum_ < getTotalHeroNum() ? heroListKeys_[currentHeroNum_] : 0;
}

HeroState* HeroModel3Object::getCurrentHeroState() const {
  return heroList_ ? heroList_->get<HeroState>(getCurrentHeroUuid()) : nullptr;
}

const HeroState& HeroModel3Object::hero() const {
  // Made once and never freed, so the returned reference stays valid however long a caller holds
  // it.
  static const HeroState* const blank = new HeroState;
  const HeroState* hero = getCurrentHeroState();
  return hero ? *hero : *blank;
}

int HeroModel3Object::getCurrentHeroSkillId(int slot) const {
  const std::vector<int>& skills = hero().getVecSkillId();
  // `std::ssize` is signed, like the slot, so the comparison does not mix signed and unsigned.
  return slot < std::ssize(skills) ? skills[slot] : 0;
}

// The training dialog's flag and the new player flag are left as they are.
void HeroModel3Object::redrawCurrentHero() {
  for (void (M::*set)(bool) : {&M::setIsNeedUpdateHero, &M::setIsNeedUpdateCurHeroIndex, &M::setIsNeedUpdateSkill,
                               &M::setIsNeedUpdateHeroPhalanx, &M::setIsNeedUpdatePhalanxNum,
                               &M::setIsNeedUpdateMaxPhalanxNum, &M::setIsNeedUpdatePhalanxText}) {
    (this->*set)(true);
  }
}

int HeroModel3Object::spiritStepCost(int counter) {
  return orEmpty(GameInfo::sharedInfo()->getAddSpriteInfo(rules::nextSpiritStep(counter)),
                 &AddSpriteInfo::getNeedSprite);
}

// This step is worked out from the hero's present limit, where the attributes use the counters
// kept in the model. The price comes from the same table.
int HeroModel3Object::getCurrentHeroPhalanxcountmaxNextStepNeedSpirit() const {
  const int step = rules::phalanxSpiritStep(getCurrentHeroPhalanxcountmax());
  return orEmpty(GameInfo::sharedInfo()->getAddSpriteInfo(step), &AddSpriteInfo::getNeedSprite);
}

int HeroModel3Object::getNextStepNeedSpirit(SpiritIncreaseType type) const {
  // Must be caught before the table lookup, which has no row for Phalanx and would make the cost
  // 0.
  if (type == SpiritIncreaseType::Phalanx) return getCurrentHeroPhalanxcountmaxNextStepNeedSpirit();
  const Training* training = trainingOf(type);
  return training ? (this->*training->cost)() : 0;
}

std::string HeroModel3Object::getCurrentHeroCONNextStepNeedSpiritString() const {
  return std::to_string(getCurrentHeroVitNextStepNeedSpirit());
}
std::string HeroModel3Object::getCurrentHeroLeadNextStepNeedSpiritString() const {
  return std::to_string(getCurrentHeroLeadNextStepNeedSpirit());
}
std::string HeroModel3Object::getCurrentHeroStrNextStepNeedSpiritString() const {
  return std::to_string(getCurrentHeroStrNextStepNeedSpirit());
}
std::string HeroModel3Object::getCurrentIntLeadNextStepNeedSpiritString() const {
  return std::to_string(getCurrentHeroIntNextStepNeedSpirit());
}
std::string HeroModel3Object::getCurrentHeroSpNextStepNeedSpiritString() const {
  return std::to_string(getCurrentHeroSpNextStepNeedSpirit());
}
std::string HeroModel3Object::getCurrentHeroPhalanxcountmaxNextStepNeedSpiritString() const {
  return std::to_string(getCurrentHeroPhalanxcountmaxNextStepNeedSpirit());
}

HeroModel3Object::TrainingTexts HeroModel3Object::getTrainingTexts(SpiritIncreaseType type) const {
  if (type == SpiritIncreaseType::Phalanx) {
    return {getCurrentHeroPhalanxcountmaxString(), std::to_string(getCurrentHeroPhalanxcountmax() + 1),
            getCurrentHeroPhalanxcountmaxNextStepNeedSpiritString()};
  }
  const Training* training = trainingOf(type);
  // A type without a row gives three empty strings.
  if (!training) return {};
  return {(this->*training->value)(), (this->*training->nextValue)(), (this->*training->costText)()};
}

std::string HeroModel3Object::getCurrentHeroPhalanxNPlaceNumString(int cell) const {
  return std::to_string(getCurrentHeroPhalanxNPlaceNum(cell));
}

std::string HeroModel3Object::getSoldierInfo_HP(int type, int rank) {
  return soldierFigure(type, rank, &SoldierInfo::getHp);
}
std::string HeroModel3Object::getSoldierInfo_Atk(int type, int rank) {
  return soldierFigure(type, rank, &SoldierInfo::getAtk);
}
std::string HeroModel3Object::getSoldierInfo_Def(int type, int rank) {
  return soldierFigure(type, rank, &SoldierInfo::getDef);
}

// Only sends the request. `kTrainingStarted` does not mean that the step succeeded; that is known
// once `applyTrainingResults` has read the reply.
int HeroModel3Object::increaseParamBySprite(SpiritIncreaseType type) {
  GameState* state = GameState::shareState();
  if (type == SpiritIncreaseType::Phalanx) {
    // One limit request at a time, whereas attribute steps may overlap. The pending mark takes the
    // answer of the send itself, and the reply clears it.
    if (getCurrentHeroPhalanxcountmax() >= rules::kMaxPhalanxLimit || getPhalanxRequestPending()) {
      return kTrainingRefused;
    }
    // The model lives as long as the process, so the reply needs no target to keep it.
    phalanxRequestPending_ = state->doAddSpirit(getCurrentHeroUuid(), SpiritType::Phalanx, nullptr,
                                                [this](int result, int) { AddSpiritToPhalanxCallback(result); });
    return kTrainingStarted;
  }
  const Training* training = trainingOf(type);
  if (!training) return kNoSuchTraining;
  // Having exactly the cost is enough: with a cost of 100, a spirit of 100 goes through and 99 is
  // refused.
  if (getCurrentSpirit() < (this->*training->cost)()) return kTrainingRefused;
  state->doAddSpirit(getCurrentHeroUuid(), training->request, this, &HeroModel3Object::AddSpiritToParamCallback);
  return kTrainingStarted;
}

// Stores the reply and changes nothing else. The slot takes the request type first and the result
// second, the reverse of the parameters here.
void HeroModel3Object::AddSpiritToParamCallback(int result, int requestType) {
  trainingResults_.post({requestType, result});
}

const SoldierInfo* HeroModel3Object::getSoldierInfo(int type, int rank) {
  return GameInfo::sharedInfo()->getSoldierInfo(static_cast<SoldierType>(type), rank);
}

void HeroModel3Object::AddSpiritToPhalanxCallback(int result) { trainingResults_.post({kPhalanxRequest, result}); }

void HeroModel3Object::applyTrainingResults() {
  // Several replies may have gathered since the last frame, so this runs until the slot is empty.
  while (const auto reply = trainingResults_.take()) {
    // Leaves at once, before this reply can touch a counter or a flag.
    if (reply->result == result::kSessionLost) return returnToTitle();
    const bool trained = reply->result == result::kGameOk;
    if (reply->code == kPhalanxRequest) {
      // Cleared on failure too, otherwise the next attempt would be refused. The limit itself is
      // not raised here, because it is read from the hero's record; only a redraw is asked for.
      phalanxRequestPending_ = false;
      if (trained) setIsNeedUpdateMaxPhalanxNum(true);
    } else if (trained) {
      if (const Training* training = trainingOfRequest(reply->code)) {
        (this->*training->setAddNum)((this->*training->addNum)() + 1);
      }
      setIsNeedUpdateExerciseDialog(true);
      setIsNeedUpdateHero(true);
      postToCity(city_code::kRefreshPanel);
    }
  }
}

// The result refers to a member list that the next call clears and refills, so copy it if it must
// outlast a change of hero.
const std::vector<int>& HeroModel3Object::getCurrentHeroPhalanxType() {
  phalanxTypeList_.clear();
  for (const auto& cell : getCurrentHeroPhalanx()) phalanxTypeList_.push_back(cell.first);
  return phalanxTypeList_;
}

const std::vector<int>& HeroModel3Object::getCurrentHeroPhalanxNum() {
  phalanxNumList_.clear();
  for (const auto& cell : getCurrentHeroPhalanx()) phalanxNumList_.push_back(cell.second);
  return phalanxNumList_;
}

int HeroModel3Object::getCurrentHeroPlacedSoldiers() const {
  int soldiers = 0;
  for (const auto& cell : getCurrentHeroPhalanx()) soldiers += cell.second;
  return soldiers;
}

// A negative count takes soldiers out of the free ones. A count of 0 is skipped, so an empty
// cell's code never touches the table.
void HeroModel3Object::returnSoldiers(const HeroFormation::value_type& cell) {
  if (cell.second != 0) (*soldierCount_)[cell.first] += cell.second;
}

// The cells keep their counts, so calling this twice for one hero adds the same soldiers twice.
void HeroModel3Object::returnHeroSoldierToSoldierCount(int heroUuid) {
  for (const auto& cell : (*heroPhalanx_)[heroUuid]) returnSoldiers(cell);
}

// Overwrites the cell without giving back who stood there, so call `returnSoldierToSoldierCount`
// first if it was occupied. Placing 30 of a code with 100 free passes -30 on and leaves 70.
void HeroModel3Object::updateCurrentHeroPhalanx(int code, int count) {
  getCurrentHeroPhalanx().at(currentEditPhalanxIndex_) = {code, count};
  returnSoldiers({code, -count});
}

std::string HeroModel3Object::getCurrentHeroPhalanxNPlaceShade(int cell) const {
  return cellShade(getCurrentHeroPhalanxNPlaceType(cell), getCurrentHeroPhalanxNPlaceNum(cell));
}

std::string HeroModel3Object::getCurrentHeroPhalanxNPlacePicture(int cell) const {
  return cellPicture(getCurrentHeroPhalanxNPlaceType(cell), getCurrentHeroPhalanxNPlaceNum(cell));
}

// Unlike the pictures, the name goes by the code's own type.
const SoldierInfo* HeroModel3Object::namedSoldier(int cell) const {
  const auto [code, count] = getCurrentHeroPhalanx().at(cell);
  // The count decides, so a cell that still holds a code but no soldiers has no name.
  if (count == 0) return nullptr;
  return GameInfo::sharedInfo()->getSoldierInfo(soldierTypeOfCode(code), soldierRankOfCode(code));
}

std::string HeroModel3Object::getCurrentHeroPhalanxNPlaceSoldierName(int cell) const {
  return orEmpty(namedSoldier(cell), &SoldierInfo::getName);
}

engine::Color3 HeroModel3Object::getCurrentHeroPhalanxNPlaceSoldierColor(int cell) const {
  const SoldierInfo* soldier = namedSoldier(cell);
  return soldier ? soldier->getColor() : engine::kBlack;
}

void HeroModel3Object::setMapTreasureList(engine::Dictionary* treasures) {
  mapTreasureList_ = treasures;
  activeSkillBookArray_->clear();
  passiveSkillBookArray_->clear();
  // A null dictionary walks an empty list, which leaves the book lists empty too.
  for (TreasureState* treasure : treasures ? treasures->all<TreasureState>() : std::vector<TreasureState*>()) {
    if (treasure->getTreasureType() == treasure_type::kActiveSkillBook) activeSkillBookArray_->add(treasure);
    if (treasure->getTreasureType() == treasure_type::kPassiveSkillBook) passiveSkillBookArray_->add(treasure);
  }
  skillBookArray_->clear();
  // Active books come before passive ones in the joined list.
  skillBookArray_->addAll(*activeSkillBookArray_);
  skillBookArray_->addAll(*passiveSkillBookArray_);
  // Has to be last, since it copies the joined list. It also drops choices made from the previous
  // treasures.
  resetData();
}

// Choosing books uses up the copy and the counts, never the full list, so both can be rebuilt from
// it. A stack of 3 that was down to 1 is back at 3.
void HeroModel3Object::resetData() {
  skillBookArrayCopy_->clear();
  skillBookArrayCopy_->addAll(*skillBookArray_);
  mapSkillBookNum_.clear();
  for (const auto* book : skillBookArray_->all<TreasureState>()) mapSkillBookNum_[book->getUuid()] = book->getCount();
  skillBookData_.clear();
}

std::string HeroModel3Object::getSkillBookData() const {
  std::string text;
  for (const auto& [slot, book] : skillBookData_) {
    // Choices of book 501 for slot 1 and 502 for slot 3 give "1,501,3,502". A slot chosen twice
    // appears twice, in the order of choosing.
    text += (text.empty() ? "" : ",") + std::to_string(slot) + "," + std::to_string(book);
  }
  return text;
}

std::map<int, int> HeroModel3Object::getChosenBooks() const {
  std::map<int, int> books;
  for (const auto& [slot, book] : skillBookData_) {
    // Later choices overwrite earlier ones: (1, 501) then (1, 502) leaves slot 1 with 502.
    if (slot >= 1 && slot <= rules::kSkillSlots) books[slot] = book;
  }
  return books;
}

std::string HeroModel3Object::RankToRankStr(int rank) { return skillRankText(rank); }
std::string HeroModel3Object::GetSkillAttribute(const SkillInfo& skill) { return skillAttributeText(skill); }

}  // namespace tolvar
