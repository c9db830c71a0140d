#include "screens/heroes/hero_model.h"

#include <algorithm>

#include "data/game_info.h"
#include "data/ids.h"
#include "net/game_state.h"
#include "screens/common/kit/screen.h"
#include "screens/common/mailboxes/city_mailbox.h"
#include "screens/heroes/skill_text.h"

namespace tolvar {
namespace {

constexpr std::pair<SpiritIncreaseType, SpiritType> kRequestTypes[] = {
    {SpiritIncreaseType::Vit, SpiritType::Vit}, {SpiritIncreaseType::Lead, SpiritType::Lead},
    {SpiritIncreaseType::Str, SpiritType::Str}, {SpiritIncreaseType::Int, SpiritType::Int},
    {SpiritIncreaseType::Sp, SpiritType::Sp},
};
constexpr int kPhalanxRequest = static_cast<int>(SpiritType::Phalanx);

}  // namespace

HeroModel3Object* HeroModel3Object::sharedHeroModel3Object() {
  static auto* const instance = new HeroModel3Object;
  return instance;
}

void HeroModel3Object::setHeroList(engine::Dictionary* heroes) {
  heroList_ = heroes;
  heroListKeys_ = heroes ? heroes->keys() : std::vector<int>();
}

void HeroModel3Object::setHeroPhalanx(PhalanxMap* formations) {
  heroPhalanx_ = formations ? formations : &noFormations_;
  for (const int uuid : heroListKeys_) {
    const auto occupied = [](const auto& cell) { return cell.second != 0; };
    alreadyEditPhalanxNum_[uuid] = static_cast<int>(std::ranges::count_if((*heroPhalanx_)[uuid], occupied));
  }
}

int HeroModel3Object::heroNumAfter(int step) const {
  const int total = getTotalHeroNum();
  return total == 0 ? 0 : (total + currentHeroNum_ + step) % total;
}

int HeroModel3Object::getCurrentHeroUuid() const {
  return currentHeroNum_ >= 0 && currentHeroNum_ < getTotalHeroNum() ? heroListKeys_[currentHeroNum_] : 0;
}

HeroState* HeroModel3Object::getCurrentHeroState() const {
  return heroList_ ? heroList_->get<HeroState>(getCurrentHeroUuid()) : nullptr;
}

const HeroState& HeroModel3Object::hero() const {
  static const HeroState* const blank = new HeroState;
  const HeroState* hero = getCurrentHeroState();
  return hero ? *hero : *blank;
}

int HeroModel3Object::getCurrentHeroSkillId(int slot) const {
  const std::vector<int>& skills = hero().getVecSkillId();
  return slot < std::ssize(skills) ? skills[slot] : 0;
}

void HeroModel3Object::redrawCurrentHero() {
  RefreshFlags& flags = isNeedUpdate_;
  flags.hero = flags.curHeroIndex = flags.skill = true;
  flags.heroPhalanx = flags.phalanxNum = flags.maxPhalanxNum = flags.phalanxText = true;
}

int HeroModel3Object::getAddNum(SpiritIncreaseType type) const {
  const auto found = addNums_.find(type);
  return found == addNums_.end() ? 0 : found->second;
}

int HeroModel3Object::getCurrentHeroValue(SpiritIncreaseType type) const {
  switch (type) {
    case SpiritIncreaseType::Vit:
      return hero().getTotalVit();
    case SpiritIncreaseType::Lead:
      return hero().getTotalLead();
    case SpiritIncreaseType::Str:
      return hero().getTotalStr();
    case SpiritIncreaseType::Int:
      return hero().getTotalInt();
    case SpiritIncreaseType::Sp:
      return hero().getSp();
    case SpiritIncreaseType::Phalanx:
      return getCurrentHeroPhalanxcountmax();
  }
  return 0;
}

int HeroModel3Object::getNextStepNeedSpirit(SpiritIncreaseType type) const {
  const int step = type == SpiritIncreaseType::Phalanx ? rules::phalanxSpiritStep(getCurrentHeroPhalanxcountmax())
                                                       : rules::nextSpiritStep(getAddNum(type));
  return orEmpty(GameInfo::sharedInfo()->getAddSpriteInfo(step), &AddSpriteInfo::getNeedSprite);
}

int HeroModel3Object::increaseParamBySprite(SpiritIncreaseType type) {
  GameState* state = GameState::shareState();
  if (type == SpiritIncreaseType::Phalanx) {
    if (getCurrentHeroPhalanxcountmax() >= rules::kMaxPhalanxLimit || phalanxRequestPending_) return kTrainingRefused;
    phalanxRequestPending_ = state->doAddSpirit(getCurrentHeroUuid(), SpiritType::Phalanx, this,
                                                &HeroModel3Object::AddSpiritToPhalanxCallback);
    return kTrainingStarted;
  }
  for (const auto& [trained, requestType] : kRequestTypes) {
    if (trained != type) continue;
    if (getCurrentSpirit() < getNextStepNeedSpirit(type)) return kTrainingRefused;
    state->doAddSpirit(getCurrentHeroUuid(), requestType, this, &HeroModel3Object::AddSpiritToParamCallback);
    return kTrainingStarted;
  }
  return kNoSuchTraining;
}

void HeroModel3Object::AddSpiritToParamCallback(int result, int requestType) {
  trainingResults_.post({requestType, result});
}

void HeroModel3Object::AddSpiritToPhalanxCallback(int result, int) { trainingResults_.post({kPhalanxRequest, result}); }

void HeroModel3Object::applyTrainingResults() {
  while (const auto reply = trainingResults_.take()) {
    if (reply->result == result::kSessionLost) return returnToTitle();
    const bool trained = reply->result == result::kGameOk;
    if (reply->code == kPhalanxRequest) {
      phalanxRequestPending_ = false;
      isNeedUpdate_.maxPhalanxNum |= trained;
    } else if (trained) {
      for (const auto& [type, requestType] : kRequestTypes) {
        if (static_cast<int>(requestType) == reply->code) ++addNums_[type];
      }
      isNeedUpdate_.exerciseDialog = isNeedUpdate_.hero = true;
      postToCity(city_code::kRefreshPanel);
    }
  }
}

std::vector<int> HeroModel3Object::getCurrentHeroPhalanxType() const {
  std::vector<int> codes;
  for (const auto& cell : getCurrentHeroPhalanx()) codes.push_back(cell.first);
  return codes;
}

std::vector<int> HeroModel3Object::getCurrentHeroPhalanxNum() const {
  std::vector<int> counts;
  for (const auto& cell : getCurrentHeroPhalanx()) counts.push_back(cell.second);
  return counts;
}

int HeroModel3Object::getCurrentHeroPlacedSoldiers() const {
  int soldiers = 0;
  for (const auto& cell : getCurrentHeroPhalanx()) soldiers += cell.second;
  return soldiers;
}

void HeroModel3Object::returnSoldiers(const HeroFormation::value_type& cell) {
  if (cell.second != 0) (*soldierCount_)[cell.first] += cell.second;
}

void HeroModel3Object::returnHeroSoldierToSoldierCount(int heroUuid) {
  for (const auto& cell : (*heroPhalanx_)[heroUuid]) returnSoldiers(cell);
}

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
  for (TreasureState* treasure : treasures ? treasures->all<TreasureState>() : std::vector<TreasureState*>()) {
    if (treasure->getTreasureType() == treasure_type::kActiveSkillBook) activeSkillBookArray_->add(treasure);
    if (treasure->getTreasureType() == treasure_type::kPassiveSkillBook) passiveSkillBookArray_->add(treasure);
  }
  skillBookArray_->clear();
  skillBookArray_->addAll(*activeSkillBookArray_);
  skillBookArray_->addAll(*passiveSkillBookArray_);
  resetData();
}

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
    text += (text.empty() ? "" : ",") + std::to_string(slot) + "," + std::to_string(book);
  }
  return text;
}

std::map<int, int> HeroModel3Object::getChosenBooks() const {
  std::map<int, int> books;
  for (const auto& [slot, book] : skillBookData_) {
    if (slot >= 1 && slot <= rules::kSkillSlots) books[slot] = book;
  }
  return books;
}

std::string HeroModel3Object::RankToRankStr(int rank) { return skillRankText(rank); }
std::string HeroModel3Object::GetSkillAttribute(const SkillInfo& skill) { return skillAttributeText(skill); }

}  // namespace tolvar
