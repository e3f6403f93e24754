#pragma once

#include "engine/scene/Screen.h"
#include "utils/Prelude.h"

namespace zorvanta {

/// How far beyond each edge of the screen something may go before it counts as gone.
struct Margins {
    float sides = 0;
    float bottom = 0;
    float top = 0;

    bool exclude(Vec2 point) const {
        const Size screen = visibleSize();
        return point.x <= -sides || point.x >= screen.width + sides || point.y <= -bottom ||
               point.y >= screen.height + top;
    }
};

}  // namespace zorvanta
