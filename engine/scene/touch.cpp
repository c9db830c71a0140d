/*
 * Flips y against the design height for top-down coordinates, and takes a dying handler out of the
 * dispatcher.
 */
#include "engine/scene/touch.h"

#include "engine/scene/touch_dispatcher.h"

namespace engine {

Point Touch::getLocationInView() const { return {location.x, kDesignSize.height - location.y}; }
Point Touch::getPreviousLocationInView() const { return {previousLocation.x, kDesignSize.height - previousLocation.y}; }

TouchHandler::~TouchHandler() { TouchDispatcher::shared().forget(this); }

}  // namespace engine
