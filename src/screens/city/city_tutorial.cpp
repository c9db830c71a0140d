/*
 * Moves the tutorial on as the player acts in the city, and bends taps on the map to the spots the
 * steps need. One table drives the building lessons: picker, card, placing and confirming each
 * have their function, which tries every row and leaves it to the current step which row counts.
 * The number of palace taps lives in the shared model, so begin has to reset it before taps are
 * steered.
 */
#include "screens/city/city_tutorial.h"

#include <algorithm>

#include "screens/common/tutorial/new_player_model.h"
#include "screens/common/tutorial/tutorial.h"

namespace tolvar::city_tutorial {
namespace {

using namespace step;
using engine::Point;

/// The steps that put up one building, the spot on the screen where it goes, and the step after them.
struct BuildLesson {
  // The steps are met in this order. As next is none of the first four steps of any row, one pass
  // over the table moves on by one step at most.
  int openPicker, pickCard, place, confirm, next;
  Point spot;
};

constexpr BuildLesson kBuildLessons[] = {
    {kMarketOpenPicker, kMarketPickCard, kMarketPlace, kMarketConfirm, kFarmOpenPanel, {322, 303}},
    {kFarmOpenPicker, kFarmPickCard, kFarmPlace, kFarmConfirm, kTavernOpenPanel, {552, 200}},
    {kTavernOpenPicker, kTavernPickCard, kTavernPlace, kTavernConfirm, kTapTavern, {461, 144}},
    {kBarracksOpenPicker, kBarracksPickCard, kBarracksPlace, kBarracksConfirm, kHeroesOpenPanel, {183, 225}},
    {kHospitalOpenPicker, kHospitalPickCard, kHospitalPlace, kHospitalConfirm, kAboutMap, {295, 106}},
};

constexpr Point kPalaceSpot{441, 258};
constexpr Point kTavernSpot{537, 142};
// The first tap for the palace is the player's own, and the second cannot miss.
constexpr int kSteeredPalaceTap = 2;

NewPlayerModel3Object& model() { return *NewPlayerModel3Object::sharedNewPlayerModel3Object(); }

}  // namespace

void begin(engine::Node* city) {
  model().setTimes(0);
  tutorial::show(model().getStartStep(), city);
}

bool steerTap(Point& start, Point& end) {
  if (tutorial::isAt(kPickUpgrade) || tutorial::isAt(kEnterTavern)) return false;
  if (tutorial::isAt(kTapPalace)) {
    // The count goes 1, 2, 3 and then stays at 3, since min cuts the old count to 2 before 1 is
    // added. Tap 1 passes unchanged, tap 2 is moved to the palace, and from tap 3 on the answer is
    // false.
    model().setTimes(std::min(model().getTimes(), kSteeredPalaceTap) + 1);
    if (model().getTimes() > kSteeredPalaceTap) return false;
    if (model().getTimes() == kSteeredPalaceTap) start = end = kPalaceSpot;
  }
  if (tutorial::isAt(kTapTavern)) start = end = kTavernSpot;
  for (const BuildLesson& lesson : kBuildLessons) {
    if (tutorial::isAt(lesson.place)) start = end = lesson.spot;
  }
  return true;
}

void pickerOpened(engine::Node* city) {
  for (const BuildLesson& lesson : kBuildLessons) tutorial::follow(lesson.openPicker, lesson.pickCard, city);
}

void placingBegun(engine::Node* city) {
  for (const BuildLesson& lesson : kBuildLessons) tutorial::advance(lesson.pickCard, lesson.place, city);
}

void buildingPlaced(engine::Node* city) {
  for (const BuildLesson& lesson : kBuildLessons) tutorial::advance(lesson.place, lesson.confirm, city);
}

void buildingBuilt(engine::Node* city) {
  for (const BuildLesson& lesson : kBuildLessons) tutorial::advance(lesson.confirm, lesson.next, city);
}

void screenClosed(engine::Node* city) {
  // Asked before the calls below, which leave this step.
  if (tutorial::isAt(kBackToCity)) model().SaveSpecialStepToServer(kBackToCity);
  tutorial::follow(kCloseTavern, kBarracksOpenPanel, city);
  tutorial::follow(kCloseHeroes, kAboutCampaign, city);
  tutorial::follow(kBackToCity, kAboutShop, city);
  tutorial::follow(kCloseShop, kHospitalOpenPanel, city);
  tutorial::follow(kLeaveMap, kAboutAchievements, city);
}

}  // namespace tolvar::city_tutorial
