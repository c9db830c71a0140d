/*
 * Keeps three looping sprites on the field: one over the selected fighter, one for its target and
 * one for a point on the ground. One subscription follows the selected fighter and another its
 * target; both report to the same handlers, which compare the unit with selected_ to tell them
 * apart. Selecting sets the markers from the fighter's present orders, and later events move them.
 */
#include "fight_view/field/order_markers.h"

#include "fight_view/field/field_depth.h"
#include "fight_view/view_helpers.h"
#include "screens/common/kit/frame_loop.h"

namespace tolvar {
namespace {

using namespace engine;

constexpr float kScale = 1.5F;
constexpr float kSecondsPerFrame = 0.2F;
constexpr float kFollowSeconds = 0.1F;
constexpr float kOverheadY = 180;
constexpr int kFollowAction = 1;
constexpr Point kParked{};

Sprite* addMarker(Node* field, const char* name, int firstFrame, int lastFrame, int z) {
  std::vector<std::string> frames;
  for (int frame = firstFrame; frame <= lastFrame; ++frame) frames.push_back("u_01_" + std::to_string(frame) + ".png");
  Sprite* marker = Sprite::createWithFrameName(frames.front());
  marker->setName(name);
  marker->setScale(kScale);
  marker->setVisible(false);
  // Overhead markers stand on their bottom middle, so the point given is where their lower edge
  // sits.
  if (z == field_depth::kOverhead) marker->setAnchorPoint({0.5F, 0});
  loopFrames(marker, frames, kSecondsPerFrame);
  field->addChild(marker, z);
  return marker;
}

void place(Node* marker, Point point) {
  // A glide still running would carry the marker away from its new place.
  marker->stopActionByTag(kFollowAction);
  marker->setPosition(point);
}

// The shared tag lets a new glide replace the last one, so two never pull at the same marker.
void follow(Node* marker, Point point) { replaceAction(marker, kFollowAction, MoveTo::create(kFollowSeconds, point)); }

}  // namespace

OrderMarkers::OrderMarkers(Node* field)
    : pointMarker_(addMarker(field, "orderPointMarker", 299, 300, field_depth::kGroundMarks)),
      selectionMarker_(addMarker(field, "selectionMarker", 268, 272, field_depth::kOverhead)),
      targetMarker_(addMarker(field, "orderTargetMarker", 301, 305, field_depth::kOverhead)) {}

Point OrderMarkers::over(const FightUnit* unit) const {
  return unit->getPosition() + Point{selected_->getSize().width / 2, kOverheadY};
}

// A fighter that targets itself is not followed a second time, as selected_ already reports its
// events.
void OrderMarkers::followTarget(FightUnit* target) { target_.follow(target == selected_ ? nullptr : target); }

void OrderMarkers::placeOrder(Point target, Point point) {
  place(targetMarker_, target);
  place(pointMarker_, point);
}

void OrderMarkers::select(FightUnit* unit) {
  target_.follow(nullptr);
  selected_.follow(unit);
  for (Sprite* marker : {pointMarker_, selectionMarker_, targetMarker_}) marker->setVisible(unit != nullptr);
  if (!unit) return;

  place(selectionMarker_, over(unit));
  selectionMarker_->setFlipX(unit->isFlipped());
  // The target may have been set before the selection, so its handler is called by hand. This
  // works only after selected_ follows the unit, because the handler ignores other units.
  setTargetHandler(unit, nullptr, unit->getTarget());
  // Comes after the call above, which parks both order markers when there is no target.
  if (unit->isCommanded() && !unit->getTarget()) placeOrder(unit->getPosMoveTo(), unit->getPosMoveTo());
}

void OrderMarkers::moveFightUnitHandler(FightUnit* unit, Point) {
  if (unit == selected_) {
    follow(selectionMarker_, over(unit));
  } else if (selected_->isCommanded()) {
    follow(targetMarker_, over(unit));
  }
}

void OrderMarkers::flipFightUnitHandler(FightUnit* unit, bool flipped) {
  if (unit == selected_) selectionMarker_->setFlipX(flipped);
}

void OrderMarkers::setTargetHandler(FightUnit* unit, FightUnit*, FightUnit* newTarget) {
  if (unit != selected_) return;
  followTarget(newTarget);
  placeOrder(newTarget && unit->isCommanded() ? over(newTarget) : kParked, kParked);
}

void OrderMarkers::setTargetPosHandler(FightUnit* unit, Point position) {
  if (unit != selected_) return;
  const bool ordered = unit->isCommanded() && !unit->getTarget();
  const Point goal = ordered ? position + Point{unit->getSize().width / 2, 0} : kParked;
  placeOrder(goal, goal);
}

}  // namespace tolvar
