/*
 * Answers from one constant table at which player level a feature opens and which picture and name
 * it has, and keeps a flag per feature for the tips already shown. The static lookups turn an
 * index outside the table into 0 or an empty string, and the tip check relies on that to guard its
 * own indexing.
 */
#include "screens/common/models/function_tips.h"

#include "data/language_mgr.h"

namespace tolvar {
namespace {

struct Function {
  int openLevel;
  const char* picture;
  const char* textKey;
};

// Row order must follow GameFunction, since the enum value is the index.
constexpr Function kFunctions[kFunctionCount] = {
    {0, "u_02_73.png", "BuildFunctionOpen"},
    {0, "u_02_06.png", "HeroFunctionOpen"},
    {0, "u_02_04.png", "BagFunctionOpen"},
    {0, "u_02_127.png", "EquitmentFunctionOpen"},
    {0, "u_02_09.png", "BattleFunctionOpen"},
    {0, "u_02_10.png", "MapFunctionOpen"},
    {8, "u_02_08.png", "RankingBattleFunctionOpen"},
    {12, "u_02_146.png", "RankingFunctionOpen"},
    {0, "u_02_145.png", "AchievementFunctionOpen"},
    {0, "u_02_07.png", "MessageFunctionOpen"},
    {3, "u_02_141.png", "FriendFunctionOpen"},
    {0, "u_02_312.png", "AskTripodMapFunctionOpen"},
    {0, "u_02_313.png", "FamousHeros"},
};

bool isFunction(int index) { return index >= 0 && index < kFunctionCount; }

}  // namespace

int FunctionTips::GetFunctionOpenLevel(int function) {
  return isFunction(function) ? kFunctions[function].openLevel : 0;
}
std::string FunctionTips::GetFunctionPicName(int function) {
  return isFunction(function) ? kFunctions[function].picture : "";
}

std::string FunctionTips::GetFunctionNameStr(int function) {
  return isFunction(function) ? languageText("BeforeGameModel3Object", kFunctions[function].textKey) : "";
}

bool FunctionTips::GetIsFunctionTipShow(int function, int level) const {
  const int openLevel = GetFunctionOpenLevel(function);
  // A nonzero level also proves the index valid, so it has to be tested before shown_ is read. For
  // the row with level 8, level 7 gives false and level 8 gives true until the flag becomes '1'.
  return openLevel != 0 && level >= openLevel && shown_[function] == '0';
}

void FunctionTips::SetIndexFunctionTipShow(int function) {
  if (isFunction(function)) shown_[function] = '1';
}

void FunctionTips::setFunctionTipShow(std::string shown) {
  shown_ = std::move(shown);
  // Short text is padded with '0', so every valid index stays readable; longer text is kept whole.
  if (shown_.size() < kFunctionCount) shown_.resize(kFunctionCount, '0');
}

}  // namespace tolvar
