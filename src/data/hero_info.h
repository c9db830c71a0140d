#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/quality.h"
#include "engine/base/object.h"

namespace tolvar {

class TableSection;

/// One type of hero.
class HeroInfo : public engine::Object {
 public:
  struct Params {
    int id = 0;
    std::string name;
    std::string nickName;
    std::string bornAndDie;
    std::string picture;
    int price = 100000;
    int baseSkillId = 0;
    std::string biography;
    std::string skeleton;
    int strRate = 0;  // the four rates are per mille of the quality's total
    int intRate = 0;
    int vitRate = 0;
    int leadRate = 0;
    int quality = 1;
  };

  bool initWithParams(Params params);
  bool initWithSection(const TableSection& section);

  int getId() const { return params_.id; }
  const std::string& getName() const { return params_.name; }
  const std::string& getNickName() const { return params_.nickName; }
  const std::string& getBornAndDie() const { return params_.bornAndDie; }
  const std::string& getPicture() const { return params_.picture; }
  int getPrice() const { return params_.price; }
  int getBaseSkillId() const { return params_.baseSkillId; }
  const std::string& getBiography() const { return params_.biography; }
  const std::string& getSkeleton() const { return params_.skeleton; }
  int getStrRate() const { return params_.strRate; }
  int getIntRate() const { return params_.intRate; }
  int getVitRate() const { return params_.vitRate; }
  int getLeadRate() const { return params_.leadRate; }
  int getBaseQuality() const { return params_.quality; }

  int getBaseRarity() const { return rarityOfQuality(params_.quality); }
  engine::Color3 getColor() const { return qualityColor(getBaseRarity(), kHighestRarity); }
  std::string getShade() const { return qualityShade(getBaseRarity(), kHighestRarity); }

  /// The same for every hero: the percent chance that a blow hits a second enemy, the attack
  /// interval in milliseconds, the speed and the skill point regeneration.
  int getDsRate() const { return 30; }
  int getAtkr() const { return 1200; }
  int getSpd() const { return 200; }
  int getSpr() const { return 5000; }

  /// By quality, 0 to 10: the sum of a hero's base attributes, and its growth per level.
  static std::vector<int> getVecHeroTotalAttribute();
  static std::vector<int> getVecHeroGrowthAttribute();
  /// One entry of those tables; 0 for a quality outside them.
  static int totalAttributeOfQuality(int quality);
  static int growthAttributeOfQuality(int quality);

 private:
  Params params_;

  using QualityTable = std::array<int, 11>;
  static constexpr QualityTable m_sVecHeroTotalAttribute{0, 220, 240, 265, 290, 320, 360, 405, 460, 520, 590};
  static constexpr QualityTable m_sVecHeroGrowthAttribute{0, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30};
};

/// The spirit that one step of spirit training costs.
class AddSpriteInfo : public engine::Object {
 public:
  struct Params {
    int times = 0;
    int needSprite = 0;
  };

  bool initWithParams(Params params);
  bool initWithSection(const TableSection& section);

  int getTimes() const { return params_.times; }
  int getNeedSprite() const { return params_.needSprite; }

 private:
  Params params_;
};

}  // namespace tolvar
