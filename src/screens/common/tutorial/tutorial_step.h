/*
 * Numbers the steps in the order in which the tutorial goes through them, in one block for each
 * stage. The order carries meaning: the login logic finds the stage by comparing a saved number
 * with the checkpoints, so a new step needs a number between its neighbours.
 */
#pragma once

/// The tutorial's steps, named for what each asks of the player. The numbers are saved on the server.
namespace tolvar::step {

// Unscoped, so that the steps convert to int by themselves in comparisons and tables.
enum : int {
  kWelcome = 1,
  kTapPalace = 2,
  kPickUpgrade = 3,
  kConfirmUpgrade = 4,

  // Numbers may be skipped, here 12, so the next step is not simply the current one plus 1.
  kMarketOpenPanel = 10,
  kMarketOpenPicker = 11,
  kMarketPickCard = 13,
  kMarketPlace = 14,
  kMarketConfirm = 15,

  kFarmOpenPanel = 30,
  kFarmOpenPicker = 31,
  kFarmPickCard = 32,
  kFarmPlace = 34,
  kFarmConfirm = 35,

  kTavernOpenPanel = 50,
  kTavernOpenPicker = 51,
  kTavernPickCard = 52,
  kTavernPlace = 54,
  kTavernConfirm = 55,

  kTapTavern = 70,
  kEnterTavern = 71,
  kOpenHeroCards = 72,
  kUseHeroCard = 73,
  kRecruit = 74,
  kCloseTavern = 75,

  kBarracksOpenPanel = 90,
  kBarracksOpenPicker = 91,
  kBarracksPickCard = 92,
  kBarracksPlace = 94,
  kBarracksConfirm = 95,

  kHeroesOpenPanel = 110,
  kOpenHeroes = 111,
  kAboutFormations = 112,
  kFirstCell = 113,
  kFirstSoldiers = 114,
  kNextHero = 115,
  kSecondCell = 116,
  kSecondSoldiers = 117,
  kCloseHeroes = 118,

  kAboutCampaign = 140,
  kCampaignOpenPanel = 141,
  kOpenCampaign = 142,
  kPickBattle = 143,
  kOpeningDialogue = 145,
  kPickCity = 147,
  kAboutFighting = 151,
  kStartFight = 152,
  kAfterFight = 153,
  kBackToCity = 154,

  kAboutShop = 160,
  kOpenShop = 161,
  kGoldTab = 162,
  kBuy = 163,
  kConfirmPurchase = 164,
  kCloseShop = 165,

  kHospitalOpenPanel = 170,
  kHospitalOpenPicker = 171,
  kHospitalPickCard = 172,
  kHospitalPlace = 174,
  kHospitalConfirm = 175,

  kAboutMap = 180,
  kMapOpenPanel = 181,
  kOpenMap = 182,
  kPickRival = 183,
  kAttack = 184,
  kPlunder = 186,
  kLeaveMap = 188,

  kAboutAchievements = 200,
  kAchievementsOpenPanel = 201,
  kOpenAchievements = 202,
  kCloseReminder = 203,
  kFightTab = 204,
  kPickAchievement = 206,
  kFarewell = 207,

  // Lies above kFarewell, so starting here leaves the tutorial off.
  kOver = 1000,
};

}  // namespace tolvar::step
