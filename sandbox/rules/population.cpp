/*
 * Sets up players at different stages and fills a new world with them. finishTutorial builds on
 * the palace, hero and levies that foundCity leaves, while the veteran and the computer players go
 * through grow, which replaces their heroes and raises whatever already stands. Anything set on
 * single heroes or on the stores therefore has to follow grow. populate ties it together and does
 * its work only while the world has no computer players.
 */
#include "sandbox/rules/population.h"

#include "data/rules/city_rules.h"
#include "sandbox/rules/accounts.h"
#include "sandbox/rules/bag.h"
#include "sandbox/rules/city.h"
#include "sandbox/rules/fights.h"
#include "sandbox/rules/heroes.h"
#include "sandbox/rules/hospital.h"
#include "sandbox/rules/mail.h"
#include "sandbox/rules/messages.h"
#include "sandbox/rules/offers.h"
#include "sandbox/rules/shop.h"
#include "sandbox/rules/states.h"
#include "sandbox/rules/wealth.h"
#include "sandbox/state/lists.h"

namespace sandbox {
namespace {

namespace treasure_type = tolvar::treasure_type;

// A building type and the place on the city's ground where it should stand.
struct Site {
  int type;
  int position;
};

// The tutorial's fixed taps decide these places.
constexpr int kPalacePosition = 1004;
constexpr std::array<Site, 5> kTutorialSites{
    {{kMarket, 703}, {kFarm, 1503}, {kTavern, 1507}, {kInfantryBarracks, 709}, {kHospital, 1311}}};

// A city with streets between its houses, for ground from palace level 7 on.
constexpr std::array<Site, 12> kGrownSites{{{kMarket, 703},
                                            {kFarm, 1403},
                                            {kFarm, 1703},
                                            {kMarket, 606},
                                            {kTavern, 1607},
                                            {kAcademy, 1208},
                                            {kArmyFlag, 907},
                                            {kInfantryBarracks, 610},
                                            {kArcherBarracks, 614},
                                            {kCavalryBarracks, 1014},
                                            {kTrainingGround, 1314},
                                            {kHospital, 1611}}};

constexpr int kLevies = tolvar::soldierCode(tolvar::SoldierType::Infantry, 1);
constexpr int kStartingSoldiers = 500;
constexpr int kStartingFood = 5000;
constexpr int kSpareCoin = 3000;
constexpr int kStartingCash = 50;
constexpr Seconds kNewcomerTruce = Seconds{24} * 60 * 60;
constexpr int kVeteranLevel = 20;
constexpr int kVeteranPalace = 8;
constexpr int kVeteranCities = 12;
constexpr int kPortraits = 16;
// Hero types from 830001 to 840000 count as the computer players' own.
constexpr int kFirstRival = 830001;
constexpr int kRivalRange = 10000;

constexpr std::array kComputerNames{"Aldric", "Brenna",  "Corvin", "Dagny",   "Edrun",  "Fenwick", "Gisla",
                                    "Halvar", "Isolde",  "Jorund", "Kestrel", "Lioba",  "Maddoc",  "Nerys",
                                    "Osgar",  "Perrine", "Quenby", "Ragna",   "Sigurd", "Tamsin",  "Ulric",
                                    "Vesna",  "Wystan",  "Yrsa",   "Zoran"};

// Builds each site that the type's building limit still allows. What already stands counts towards
// the limit, so a city with one farm of two allowed gets only one more.
template <typename Sites>
void buildSites(World& world, Player& player, const Sites& sites, int level) {
  for (const Site& site : sites) {
    const auto standing = std::ranges::count(player.buildings, site.type, &Building::type);
    if (standing >= world.tables.buildingKind(site.type).getBuildingCount()) continue;
    // The building is added first and tested afterwards, so pop_back depends on addBuilding
    // putting it at the end of the list.
    if (standsFree(world.tables, player, addBuilding(world, player, site.type, site.position, level))) continue;
    player.buildings.pop_back();
    // The count was taken before the attempt: the first of a type is found another place, while a
    // further one is given up.
    if (standing == 0) addBuildingAnywhere(world, player, site.type, level);
  }
}

// The best piece for each slot that suits the hero's level.
void equip(World& world, Hero& hero) {
  // Level 20 allows rank 3, and any level below 10 only rank 1.
  const int bestRank = 1 + hero.level / 10;
  std::map<int, const tolvar::EquipmentInfo*> best;
  for (const auto& [type, info] : world.tables->getEquipmentInfoList()) {
    if (info->getUseLv() > hero.level || info->getRank() > bestRank || !isPrice(info->getBuyByMoney())) continue;
    auto& chosen = best[info->getEquipmentType()];
    // Only a higher rank replaces the choice, so among equals the first in the table stays.
    if (!chosen || info->getRank() > chosen->getRank()) chosen = info.get();
  }
  for (const auto& [slot, info] : best) {
    // Level 20 strengthens a piece 4 times, or as often as the piece allows if that is less.
    hero.worn.push_back({world.newId(), info->getId(), std::min(hero.level / 5, info->getStrengthenCount())});
  }
}

// Leaves the slot as it is when it is already filled, when there is no such book, or when the
// drawn book teaches a skill the hero has. There is no second draw, so the slot can stay empty.
void teach(World& world, Hero& hero, std::size_t slot, int bookType) {
  const auto books = world.tables.treasuresOfType(bookType);
  if (books.empty() || hero.skills[slot] != 0) return;
  const int skill = world.tables.treasure(world.pick(books)).getSkillId();
  if (!contains(hero.skills, skill)) hero.skills[slot] = skill;
}

// Fills the hero to capacity and makes the plan match the formation. The capacity is worked out
// from the hero as it stands, so call this after changes to level or equipment.
void muster(const Tables& tables, Hero& hero, int cells, const std::vector<int>& codes) {
  hero.plan = hero.formation = spreadSoldiers(HeroStats(tables, hero).capacity, cells, codes);
}

// The computer players' own heroes, cheapest first, whom no tavern offers; the tavern's heroes where the tables have
// none.
std::vector<int> rivalRoster(const Tables& tables) {
  std::vector<int> roster;
  for (const auto& [type, info] : tables->getHeroInfoList()) {
    if (type >= kFirstRival && type < kFirstRival + kRivalRange) roster.push_back(type);
  }
  if (roster.empty()) return tables.recruits();
  // A stable sort keeps heroes of equal price in table order, so the same tables give the same
  // roster.
  std::ranges::stable_sort(roster, {}, [&tables](int type) { return tables.hero(type).getPrice(); });
  return roster;
}

// Heroes, buildings and stores to suit a level. Of the `roster`'s heroes, `taste` per cent are within reach.
void grow(World& world, Player& player, int level, int palace, int heroes, int taste, const std::vector<int>& roster) {
  // The roster must not be empty and at least one hero must be asked for. Palace and wall must
  // stand already, because kGrownSites has neither.
  const Tables& tables = world.tables;
  player.tutorial = kTutorialEnd;
  player.truceEnd = 0;
  player.level = level;
  // Climbs one grade at a time while the palace has reached the grade's limit. The second test
  // stops it at the last grade in the table.
  while (tables->getParameter("palaceUpgradeLimit", player.grade) <= palace &&
         tables->getPrestigeGrowUpInfo(player.grade + 1)) {
    ++player.grade;
  }
  // This reaches only what stands now; the sites built at the end come one level below the palace.
  for (Building& building : player.buildings) building.level = palace;
  player.coin = tables->getParameter("coinLimitByPalaceLv", palace) / 2;
  player.food = tables->getParameter("provisionsLimitByPalaceLv", palace) / 2;

  player.heroes.clear();
  // With 25 heroes and a taste of 80 this is 24 * 80 / 100 = 19.
  const std::size_t best = (roster.size() - 1) * static_cast<std::size_t>(taste) / 100;
  for (std::size_t index = 0; std::ssize(player.heroes) < heroes; ++index) {
    // Takes every second hero downwards, such as 19, 17, 15, 13, 11. The indices are unsigned, so
    // twice the roster's size is added to keep the subtraction above zero before the remainder
    // wraps it.
    const int type = roster[(best + roster.size() * 2 - index * 2) % roster.size()];
    Hero& hero = addHero(world, player, type, std::max(1, level - static_cast<int>(index)));
    if (level >= 5) equip(world, hero);
    if (level >= 10) teach(world, hero, 1, treasure_type::kActiveSkillBook);
    muster(tables, hero, std::min(2 + level / 8, hero.phalanxLimit), soldierMix(level, type));
  }
  // The last hero has the lowest level or shares it, so the stronger ones are free to march.
  player.heroes.back().duty = rules::kHeroDefending;
  buildSites(world, player, kGrownSites, std::max(1, palace - 1));
}

// Friendship is entered on both sides. Nothing looks for an existing entry, so a pair must be
// joined only once.
void befriend(Player& one, Player& other) {
  one.friends.push_back(other.id);
  other.friends.push_back(one.id);
}

// Wins the first `count` cities in table order, or all of them if there are fewer. The tallies
// grow on every call, even for a city already won.
void conquerCities(const Tables& tables, Player& player, int count) {
  for (const auto& [id, city] : tables->getBattleCityInfoList()) {
    if (count-- == 0) break;
    // The count has already dropped by one here, so grades run from 3 to 5: a count of 4 gives 3,
    // 5, 4, 3.
    player.cityGrades[id] = 3 + count % 3;
    if (!contains(player.battlesFought, city->getBattleID())) player.battlesFought.push_back(city->getBattleID());
    ++player.tallies["fight"];
    ++player.tallies["fight_win"];
  }
}

// The game resumes the tutorial's last stage for a player who has claimed nothing.
void claimFirstAchievement(const Tables& tables, Player& player) {
  // Replaces the whole list of claims, so it suits only a player whose claims may be lost.
  const auto& achievements = tables->getAchievementInfoList();
  if (!achievements.empty()) player.claimedAchievements = {achievements.begin()->first};
}

// The first piece of a weapon, helm, armour and mount line; the next ids are the same piece a rank better.
constexpr std::array kEquipmentLines{421001, 422001, 423001, 424001};
// Five ids after the first helm, so the sixth rank of that line.
constexpr int kHighestHelm = 422006;
constexpr int kFirstUsableItem = 410002;  // Gifts come before it, and the horn is used from the chat.

void fillBag(World& world, Player& player) {
  // Stows `count` of each of the first `most` types; a shorter list goes in whole.
  const auto stowSome = [&](const std::vector<int>& types, std::size_t most, int count) {
    for (std::size_t index = 0; index < std::min(most, types.size()); ++index) stow(world, player, types[index], count);
  };
  const auto typesOnSale = [&](int tab) {
    std::vector<int> types;
    for (const Good& good : goodsOf(world.tables, tab)) types.push_back(good.type);
    return types;
  };
  stowSome(world.tables.treasuresOfType(treasure_type::kActiveSkillBook), 8, 2);
  stowSome(world.tables.treasuresOfType(treasure_type::kPassiveSkillBook), 2, 1);
  stowSome(world.tables.treasuresOfType(treasure_type::kTavernCard), 3, 2);
  stowSome(world.tables.treasuresOfType(treasure_type::kAcademyCard), 3, 2);
  stowSome({tolvar::treasure_id::kShiftStone, tolvar::treasure_id::kSteel}, 2, 3);
  stowSome(typesOnSale(kItemTab), 6, 3);
  stowSome(typesOnSale(kEquipmentTab), 10, 1);
  // Every kind of piece in a middle and a high rank, every usable item, and a piece that can never be sold.
  for (const int line : kEquipmentLines) stowSome({line + 1, line + 3}, 2, 1);
  stowSome({kHighestHelm}, 1, 1);
  std::vector<int> items;
  for (const auto& [id, info] : world.tables->getItemInfoList()) {
    if (id >= kFirstUsableItem) items.push_back(id);
  }
  stowSome(items, items.size(), 2);
}

void addComputerPlayers(World& world) {
  const std::vector<int> roster = rivalRoster(world.tables);
  // This pointer is used after the next addPlayer, so adding a player must not move the earlier
  // ones in memory.
  Player* previous = nullptr;
  int index = 0;
  for (const char* name : kComputerNames) {
    Player& player = world.addPlayer(0);
    // Levels rise faster towards the end of the names: index 0 gives 1, index 12 gives 1 + 432 /
    // 30 = 15, and index 24 gives 1 + 1152 / 30 = 39.
    const int level = 1 + index * (index + 24) / 30;
    player.nickname = name;
    player.photo = index % kPortraits;
    addBuilding(world, player, kPalace, kPalacePosition);
    addBuilding(world, player, kWall, 0);
    // Level 15 asks for palace level 8, unless the limit for that player level is lower. The taste
    // climbs from 0 to 96 per cent along the names.
    grow(world, player, level, std::min(1 + level / 2, rules::palaceLimitByPlayerLevel(level)), 2, index * 4, roster);
    conquerCities(world.tables, player, index);
    // A visitor finds their army flags ready to take his heroes.
    for (Building& building : player.buildings) {
      // The flags are built inside grow, so this loop has to come after it.
      if (building.type == kArmyFlag) building.flagState = kFlagGathering;
    }
    player.gold = 20 * level;
    // The first and weakest name gets place 25, the last and strongest place 1.
    player.arenaPlace = static_cast<int>(kComputerNames.size()) - index;
    player.towerRecord = 2 * level;
    // Each player befriends the one before, which makes a chain of neighbours in level.
    if (previous) befriend(*previous, player);
    previous = &player;
    ++index;
  }
  if (previous) say(world, *previous, "Well met! Keep a hero at home when you march.");
}

}  // namespace

void foundCity(World& world, Player& player) {
  const Tables& tables = world.tables;
  addBuilding(world, player, kPalace, kPalacePosition);
  addBuilding(world, player, kWall, 0);
  addHero(world, player, tables.recruits().front()).duty = rules::kHeroDefending;
  // at() throws when the tables have no tavern card, instead of leaving the tutorial without one.
  stow(world, player, tables.treasuresOfType(treasure_type::kTavernCard).at(0));
  player.soldiers[kLevies] = kStartingSoldiers;

  // Pays for the palace upgrade, the hero the tavern shows first and, in the loop below, every
  // tutorial site. What remains after that spending is kSpareCoin, the sum that finishTutorial
  // sets, so the two must change together.
  player.coin = tables.upgradePrice(kPalace, 1) + tables.hero(firstRecruit(tables)).getPrice() + kSpareCoin;
  for (const Site& site : kTutorialSites) player.coin += tables.upgradePrice(site.type, 1);
  player.food = kStartingFood;
  player.cash = kStartingCash;
  // Enough for one purchase of the first good on the gold tab; finishTutorial leaves 0, as if it
  // had been spent.
  player.gold = goodsOf(tables, kGoldTab).at(0).price;
  player.truceEnd = world.now + kNewcomerTruce;
  dismissArmy(world, player);
}

// Needs a player fresh from foundCity: it clears the bag, resets the coin and gives a second hero
// beside the first.
void finishTutorial(World& world, Player& player) {
  player.tutorial = kTutorialEnd;
  player.stacks.clear();
  player.coin = kSpareCoin;
  player.gold = 0;
  requiredBuilding(player, kPalace).level = 2;
  addHero(world, player, firstRecruit(world.tables));
  buildSites(world, player, kTutorialSites, 1);
  for (Hero& hero : player.heroes) {
    muster(world.tables, hero, 1, {kLevies});
    // Soldiers in a formation leave the stock: with 500 levies, formations of 120 and 150 leave
    // 230. The stock stops at 0 if the heroes hold more.
    player.soldiers[kLevies] = std::max(0, player.soldiers[kLevies] - soldiersIn(hero.formation));
  }
  conquerCities(world.tables, player, 1);
  claimFirstAchievement(world.tables, player);
}

void makeVeteran(World& world, Player& player) {
  // Empties the bag of its starting goods; fillBag must come later, or its goods would be lost
  // here.
  player.stacks.clear();
  grow(world, player, kVeteranLevel, kVeteranPalace, 5, 80, world.tables.recruits());
  player.photo = 8;
  player.functionTips = std::string(13, '1');
  player.gold = 800;
  player.cash = 1200;
  player.cashBought = 60;
  player.spirit = 300;
  player.pureSpirit = 120;
  player.soldiers = {{11, 600}, {12, 240}, {21, 400}, {22, 160}, {31, 300}, {32, 120}};
  // The hero before last, since the last one defends the city and should be fit.
  player.heroes[player.heroes.size() - 2].wounds = 400;
  admitFallen(world, player, {11, 80});
  admitFallen(world, player, {21, 45});
  teach(world, player.heroes.front(), rules::kSkillSlots - 1, treasure_type::kPassiveSkillBook);
  fillBag(world, player);
  conquerCities(world.tables, player, kVeteranCities);
  claimFirstAchievement(world.tables, player);

  const auto computers = world.computerIds();
  // With 25 computer players these are the ones at 2, 10 and 18, so the friends differ widely in
  // level.
  for (std::size_t index = 2; index < computers.size(); index += 8) befriend(player, world.player(computers[index]));
}

void populate(World& world, const std::string& demoAccount) {
  // Makes a second call harmless: a world that already has computer players keeps everything as it
  // is.
  if (!world.computerIds().empty()) return;
  announce(world, "Welcome", "Welcome to Tolvar! Build, recruit and march.");
  addComputerPlayers(world);
  seedStates(world);

  Player& demo = createAccount(world, demoAccount);
  demo.nickname = "Alwyn";
  // The computer players must exist by now, because the veteran picks friends among them.
  makeVeteran(world, demo);
  seedMails(world, demo);
  demo.nextArmy = 0;
}

}  // namespace sandbox
