/*
 * Converts between directions and angles, tests points against a widened screen, and builds the
 * shared scale animations. It keeps no state.
 */
#include "utils/GameHelper.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"
#include "engine/scene/Screen.h"

namespace zorvanta {
namespace {

constexpr float kDegreesPerRadian = 57.29578f;
constexpr float kOffScreenMargin = 200;
constexpr float kClosedScale = 0.001f;

}  // namespace

float GameHelper::vectorToRadians(Vec2 direction) {
    const float radians = std::atan2(direction.y, direction.x);
    // atan2 gives -π to π, so the lower half is turned by a full circle: (0, -1) yields -π/2 and
    // becomes 3π/2.
    return radians < 0 ? radians + 2 * kPi : radians;
}

int GameHelper::vectorToDegree(Vec2 direction) {
    return static_cast<int>(vectorToRadians(direction) * kDegreesPerRadian);
}

Vec2 GameHelper::radiansToVector(float radians) {
    return normalized({std::cos(radians), std::sin(radians)});
}

bool GameHelper::isOutOfGame(Vec2 point) {
    const Rect screen = visibleRect();
    // One edge passed is enough, and a point exactly at the margin already counts as out.
    return point.x <= screen.x - kOffScreenMargin || point.x >= screen.maxX() + kOffScreenMargin ||
           point.y <= screen.y - kOffScreenMargin || point.y >= screen.maxY() + kOffScreenMargin;
}

Ref<Action> GameHelper::repeatForeverLiquidAction(float pause) {
    // The moves take 1.05 seconds before the pause. The third brings the scale back to 1, so that
    // each round starts from the same shape.
    return act::forever(act::sequence({
        act::scaleTo(0.15f, Vec2(1, 1.2f)),
        act::scaleTo(0.1f, Vec2(1.3f, 0.8f)),
        act::elasticOut(act::scaleTo(0.8f, 1), 0.25f),
        act::delay(pause),
    }));
}

void GameHelper::popShowAction(Node* node) {
    // The scale has to be set before the action runs, or there would be no growth from a closed
    // state to see.
    node->setScale(kClosedScale);
    node->runAction(act::elasticInOut(act::scaleTo(0.5f, 1), 0.6f));
}

void GameHelper::popHideAction(Node* node) {
    // Removal must come last. The node therefore stays in the tree for the 0.1 seconds of
    // shrinking after this call returns.
    node->runAction(act::sequence({act::scaleTo(0.1f, kClosedScale), act::hide(), act::removeSelf()}));
}

}  // namespace zorvanta
