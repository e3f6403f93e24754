#pragma once

#include "engine/core/Geometry.h"

namespace engine {

/// The part of the stage that the screen shows, in units. Its origin is always (0, 0).
Size visibleSize();
Rect visibleRect();
Vec2 visibleCenter();

/// Sets the screen's size in pixels. Only its proportions matter to the stage.
void setScreenSize(Size pixels);

/// The design's width always spans the screen; the visible height follows the screen's proportions, and is
/// the design's own until there is a screen.
void setDesignResolution(Size design);

}  // namespace engine
