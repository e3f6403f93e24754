#pragma once

#include <functional>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

/// The ready-made actions. Durations are in seconds and may be 0; angles are degrees, clockwise.
///
///     node->runAction(act::sequence({act::moveBy(0.3f, {0, 40}), act::call([this] { arrive(); })}));
namespace engine::act {

Ref<Action> moveTo(float duration, Vec2 position);
/// Adds to whatever else moves the node meanwhile.
Ref<Action> moveBy(float duration, Vec2 offset);
/// A cardinal spline through offsets from where the node starts, with equal time for each segment.
/// Tension 0 gives a Catmull-Rom curve, 1 straight lines.
Ref<Action> splineBy(float duration, std::vector<Vec2> offsets, float tension);

Ref<Action> scaleTo(float duration, Vec2 scale);
Ref<Action> scaleTo(float duration, float scale);
Ref<Action> scaleBy(float duration, Vec2 factor);
Ref<Action> rotateBy(float duration, float degrees);
/// Turns the node about its vertical axis like a card, from the yaw `from` by `change` degrees.
Ref<Action> orbit(float duration, float from, float change);

/// Fades start from the node's present opacity.
Ref<Action> fadeTo(float duration, std::uint8_t opacity);
Ref<Action> fadeIn(float duration);
Ref<Action> fadeOut(float duration);
Ref<Action> tintTo(float duration, Color color);
/// Leaves the node as visible as it found it.
Ref<Action> blink(float duration, int blinks);

Ref<Action> delay(float duration);
Ref<Action> call(std::function<void()> callback);
Ref<Action> show();
Ref<Action> hide();
Ref<Action> removeSelf();

Ref<Action> sequence(std::vector<Ref<Action>> steps);
/// Runs all at once and lasts as long as the longest.
Ref<Action> spawn(std::vector<Ref<Action>> parts);
Ref<Action> repeat(const Ref<Action>& action, int times);
/// Cannot be a part of another action.
Ref<Action> forever(Ref<Action> action);

Ref<Action> elasticOut(Ref<Action> action, float period);
Ref<Action> elasticInOut(Ref<Action> action, float period);

}  // namespace engine::act
