#pragma once

#include "engine/scene/node.h"

/// The tutorial's steps that take place in the city. Each does nothing at any other step.
namespace tolvar::city_tutorial {

/// Shows the step at which the tutorial starts or resumes.
void begin(engine::Node* city);
/// Puts a tap on the map where the step wants it. False when the step wants none.
bool steerTap(engine::Point& start, engine::Point& end);

// Putting up a building.
void pickerOpened(engine::Node* city);
void placingBegun(engine::Node* city);
void buildingPlaced(engine::Node* city);
void buildingBuilt(engine::Node* city);

/// Goes on after the screen of a stage has closed.
void screenClosed(engine::Node* city);

}  // namespace tolvar::city_tutorial
