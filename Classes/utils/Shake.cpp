/*
 * Places the target at random offsets from the position noted at the start, and restores that
 * position on stopping.
 */
#include "utils/Shake.h"

#include "engine/core/Random.h"
#include "engine/scene/Node.h"

namespace zorvanta {

float fgRangeRand(float from, float to) {
    constexpr double kRandomRange = 2147483648.0;
    return from + (to - from) * static_cast<float>(nextRandom() / kRandomRange);
}

void Shake::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    initialPosition_ = target->getPosition();
}

void Shake::update(float /*progress*/) {
    const float dx = fgRangeRand(-strength_.x, strength_.x);
    const float dy = fgRangeRand(-strength_.y, strength_.y);
    // Measured from the noted position, not the current one, so the jitter cannot drift. Other
    // moves of the node meanwhile are overwritten.
    getTarget()->setPosition(initialPosition_ + Vec2(dx, dy));
}

void Shake::stop() {
    if (Node* target = getTarget()) target->setPosition(initialPosition_);
    Action::stop();
}

}  // namespace zorvanta
