#pragma once

#include "engine/actions/Action.h"
#include "utils/Prelude.h"

namespace zorvanta {

/// Angles, the edge of the battlefield, and the motions that dialogs and buttons share.
class GameHelper {
public:
    /// Counter-clockwise from +x, from 0 to 2π.
    static float vectorToRadians(Vec2 direction);
    /// The same in whole degrees, the fraction dropped.
    static int vectorToDegree(Vec2 direction);
    static Vec2 radiansToVector(float radians);

    /// Whether the point is 200 units or more beyond an edge of the screen.
    static bool isOutOfGame(Vec2 point);

    /// A jelly-like wobble that draws the eye to a button, again after every pause.
    static Ref<Action> repeatForeverLiquidAction(float pause);
    /// Springs a dialog open from nothing.
    static void popShowAction(Node* node);
    /// Shrinks a dialog away, then removes it.
    static void popHideAction(Node* node);
};

}  // namespace zorvanta
