#pragma once

#include <string>
#include <vector>

#include "engine/base/object.h"

namespace tolvar {

class TableSection;

/// The experience that a level needs.
class LevelGrowUpInfo : public engine::Object {
 public:
  struct Params {
    int level = 0;
    int needExp = 0;
  };

  bool initWithParams(Params params);
  bool initWithSection(const TableSection& section);

  int getLevel() const { return params_.level; }
  int getNeedExp() const { return params_.needExp; }

 private:
  Params params_;
};

/// A prestige rank and the prestige that it needs.
class PrestigeGrowUpInfo : public engine::Object {
 public:
  struct Params {
    int level = 0;
    std::string name;
    int needPrestige = 0;
  };

  bool initWithParams(Params params);
  bool initWithSection(const TableSection& section);

  int getLevel() const { return params_.level; }
  const std::string& getName() const { return params_.name; }
  int getNeedPrestige() const { return params_.needPrestige; }

 private:
  Params params_;
};

/// A bonus that a player can hold.
class PlayerGlobalInfo : public engine::Object {
 public:
  struct Params {
    int id = 0;
    std::string name;
    std::string icon;
    std::string describe;
    std::string describe2;
    int limit = 0;
    int fightStateId = 0;  // the fight global state that it brings into fights
  };

  bool initWithParams(Params params);
  bool initWithSection(const TableSection& section);

  int getId() const { return params_.id; }
  const std::string& getName() const { return params_.name; }
  const std::string& getIcon() const { return params_.icon; }
  const std::string& getDescribe() const { return params_.describe; }
  const std::string& getDescribe2() const { return params_.describe2; }
  int getLimit() const { return params_.limit; }
  int getFightStateId() const { return params_.fightStateId; }

 private:
  Params params_;
};

/// One achievement.
class AchievementInfo : public engine::Object {
 public:
  struct Params {
    int id = 0;
    std::string name;
    int type = 0;
    std::string description;
    std::vector<int> goal;   // pairs of counter and target
    std::vector<int> award;  // pairs of award id and amount
  };

  bool initWithParams(Params params);
  bool initWithSection(const TableSection& section);

  int getid() const { return params_.id; }
  const std::string& getname() const { return params_.name; }
  int gettype() const { return params_.type; }
  const std::string& getdescription() const { return params_.description; }
  const std::vector<int>& getgoal() const { return params_.goal; }
  const std::vector<int>& getaward() const { return params_.award; }

 private:
  Params params_;
};

/// The name of an award that is not an item.
class AchievementAwardInfo : public engine::Object {
 public:
  struct Params {
    int id = 0;
    std::string name;
  };

  bool initWithParams(Params params);
  bool initWithSection(const TableSection& section);

  int getId() const { return params_.id; }
  const std::string& getName() const { return params_.name; }

 private:
  Params params_;
};

}  // namespace tolvar
