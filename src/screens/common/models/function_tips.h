#pragma once

#include <string>

namespace tolvar {

/// The features of the function panel, in the order of the server's flag text.
enum GameFunction : int {
  kFunctionBuild,
  kFunctionHeroes,
  kFunctionBag,
  kFunctionEquipment,
  kFunctionCampaign,
  kFunctionMap,
  kFunctionArena,
  kFunctionRanking,
  kFunctionAchievements,
  kFunctionMessages,
  kFunctionFriends,
  kFunctionConquest,
  kFunctionFamousHeroes,
  kFunctionCount,
};

/// The level at which each feature opens, and which of them have been announced.
class FunctionTips {
 public:
  /// 0 for a feature that is always open, and has no tip.
  static int GetFunctionOpenLevel(int function);
  static std::string GetFunctionPicName(int function);
  static std::string GetFunctionNameStr(int function);

  /// Whether the tip is due at this player level.
  bool GetIsFunctionTipShow(int function, int level) const;
  void SetIndexFunctionTipShow(int function);
  /// One '0' or '1' a feature.
  std::string getFunctionTipShow() const { return shown_; }
  void setFunctionTipShow(std::string shown);

 private:
  std::string shown_ = std::string(kFunctionCount, '0');
};

}  // namespace tolvar
