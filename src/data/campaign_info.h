/*
 * Holds the static description of the campaign: chapters, battles, cities, dialogues, battle maps
 * and tower levels. Each class wraps one Params aggregate that an init method fills as a whole,
 * from a ready Params or from a table section, and that the getters then expose read-only. Records
 * refer to one another by plain integer ids, such as a city's battleId, and hold no pointers, so
 * the reader must look the other record up. Before an init call the numbers are 0 and the texts
 * and lists empty.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/object.h"

namespace tolvar {

// A forward declaration is enough because the section is only taken by reference here; the source
// file includes the full type.
class TableSection;

/// One chapter of the campaign.
class FiveBattleInfo : public engine::Object {
 public:
  struct Params {
    int id = 0;
    int battleNum = 0;
  };

  // Params is taken by value and replaces the whole stored set, so a second call leaves nothing of
  // the first; fields the caller doesn't name become 0.
  bool initWithParams(Params params);
  bool initWithSection(const TableSection& section);

  int getId() const { return params_.id; }
  int getBattleNum() const { return params_.battleNum; }

 private:
  Params params_;
};

/// One battle of the campaign: a group of cities.
class BattleInfo : public engine::Object {
 public:
  struct Params {
    int id = 0;
    std::string name;
    int openLockLevel = 0;
    int preBattle = 0;
    int cityNum = 0;
  };

  bool initWithParams(Params params);
  bool initWithSection(const TableSection& section);

  int getId() const { return params_.id; }
  // Refers to the string inside this record, so it is valid only as long as the record lives;
  // another init call changes the text behind it.
  const std::string& getBattleName() const { return params_.name; }
  int getOpenLockLevel() const { return params_.openLockLevel; }
  int getPreBattle() const { return params_.preBattle; }
  int getCityNum() const { return params_.cityNum; }

 private:
  Params params_;
};

/// One city of the campaign.
class BattleCityInfo : public engine::Object {
 public:
  // The fields are filled by name in initWithSection, which needs them in this order.
  struct Params {
    int cityId = 0;
    int battleId = 0;
    std::string cityName;
    int npcId = 0;
    std::string npcNickName;
    int openCityLevel = 0;
    int preCityId = 0;
    std::string protectHeroName;
    std::string cityIntroduce;
    std::string enterCityText;
    std::string gameVictorText;
    std::string gameFailedText;
    std::string battleTmx;
  };

  bool initWithParams(Params params);
  bool initWithSection(const TableSection& section);

  int getCityID() const { return params_.cityId; }
  int getBattleID() const { return params_.battleId; }
  const std::string& getCityName() const { return params_.cityName; }
  int getNPCID() const { return params_.npcId; }
  const std::string& getNPCNickName() const { return params_.npcNickName; }
  int getOpenCityLevel() const { return params_.openCityLevel; }
  int getPreCityID() const { return params_.preCityId; }
  const std::string& getProtectHeroName() const { return params_.protectHeroName; }
  const std::string& getCityIntroduce() const { return params_.cityIntroduce; }
  const std::string& getEnterCityText() const { return params_.enterCityText; }
  const std::string& getGameVictorText() const { return params_.gameVictorText; }
  const std::string& getGameFailedText() const { return params_.gameFailedText; }
  const std::string& getBattleTmx() const { return params_.battleTmx; }

 private:
  Params params_;
};

/// A dialogue of the campaign: its lines and each line's speaker.
class BattleWordInfo : public engine::Object {
 public:
  struct Params {
    int cityId = 0;
    int size = 0;
    std::vector<std::string> pictures;
    std::vector<std::string> words;
  };

  // Stores the words exactly as passed; only the section path picks the first variant of each
  // line.
  bool initWithParams(Params params);
  bool initWithSection(const TableSection& section);

  int getCityID() const { return params_.cityId; }
  // The number from the table's Size key, not the length of getWord() or getPicture(). Loop over a
  // list by its own size().
  int getSize() const { return params_.size; }
  const std::vector<std::string>& getPicture() const { return params_.pictures; }
  const std::vector<std::string>& getWord() const { return params_.words; }

 private:
  Params params_;
};

/// The map of a battle: a road of marks with the cities along it.
class BattleViewInfo : public engine::Object {
 public:
  struct Params {
    int id = 0;
    int background = 0;
    // The road sets the indexing for rotate and picNameIndex: entry i of each belongs to point i.
    // The lists are read separately and their lengths are not compared here.
    std::vector<engine::Point> road;
    std::vector<float> rotate;      // per road point
    std::vector<int> picNameIndex;  // per road point: its city picture, 0 for a plain mark
    // Read from its own key, city, and not derived from cityId, so a change to one list does not
    // carry over to the other.
    std::vector<int> city;
    std::vector<int> cityId;
  };

  bool initWithParams(Params params);
  bool initWithSection(const TableSection& section);

  int getId() const { return params_.id; }
  int getBackground() const { return params_.background; }
  const std::vector<engine::Point>& getRoad() const { return params_.road; }
  const std::vector<float>& getRotate() const { return params_.rotate; }
  const std::vector<int>& getPicNameIndex() const { return params_.picNameIndex; }
  const std::vector<int>& getCity() const { return params_.city; }
  const std::vector<int>& getCityId() const { return params_.cityId; }

 private:
  Params params_;
};

/// One level of the challenge tower.
class SkyLevelInfo : public engine::Object {
 public:
  struct Params {
    int heroId = 0;
    int heroLevel = 0;
    int soldierCount = 0;
    int rewardMoney = 0;
    int rewardFood = 0;
    int rewardPlayerExp = 0;
    int rewardHeroExp = 0;
    int rewardPrestige = 0;
    std::vector<int> exReward;
    // Read separately from exReward and stored without matching lengths, so check this list's size
    // before using an index taken from the other.
    std::vector<int> exRewardCount;
  };

  bool init(Params params);
  bool initWithSection(const TableSection& section);

  int getHeroId() const { return params_.heroId; }
  int getHeroLevel() const { return params_.heroLevel; }
  int getSoldierCount() const { return params_.soldierCount; }
  int getRewardMoney() const { return params_.rewardMoney; }
  int getRewardFood() const { return params_.rewardFood; }
  int getRewardPlayerExp() const { return params_.rewardPlayerExp; }
  int getRewardHeroExp() const { return params_.rewardHeroExp; }
  int getRewardPrestige() const { return params_.rewardPrestige; }
  const std::vector<int>& getVecExReward() const { return params_.exReward; }
  const std::vector<int>& getVecExRewardCount() const { return params_.exRewardCount; }

  // Only the first entry decides: {0} and {0, 7} give false, {7, 0} gives true. The empty test
  // must come first, since front() on an empty vector is undefined.
  bool hasExReward() const { return !params_.exReward.empty() && params_.exReward.front() != 0; }

 private:
  Params params_;
};

}  // namespace tolvar
