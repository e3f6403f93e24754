/*
 * Works out one animated property of a bone and puts it into the bone's pose. valueAt turns the
 * movement's progress into the channel's own time and eases between the two keys around it.
 */
#include "engine/armature/Channel.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

std::uint8_t toByte(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 255.0f)));
}

}  // namespace

float Channel::valueAt(float progress) const {
    // With a repeat of 2 and no phase, a progress of 0.75 gives 1.5 and then 0.5, while a progress
    // of 1 gives 2 and then 1.
    float time = progress * repeat + phase;
    // The end of a round shows the last key, not the first key of the next.
    if (time > 1 || time < 0) time -= std::ceil(time) - 1;

    // Needs at least one key, sorted by time. The key found lies strictly after `time` and the one
    // before it does not, so the division below is never by zero.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& before = next[-1];
    if (next == keys.end()) return before.value;
    const float along = (time - before.time) / (next->time - before.time);
    return before.value + (next->value - before.value) * eased(next->ease, along);
}

void Channel::apply(float progress, Pose& pose) const {
    const float value = valueAt(progress);
    // Position, rotation and scale change what the pose holds; colour, opacity and frame replace
    // it. Opacity runs from 0 to 1, so 0.5 becomes 128, but the colours are already in bytes'
    // range.
    switch (property) {
        case Property::X: pose.position.x += value; break;
        case Property::Y: pose.position.y += value; break;
        case Property::Rotation: pose.rotation += value; break;
        case Property::Scale: pose.scale *= value; break;
        case Property::ScaleX: pose.scale.x *= value; break;
        case Property::ScaleY: pose.scale.y *= value; break;
        case Property::Opacity: pose.tint.a = toByte(value * 255); break;
        case Property::Red: pose.tint.r = toByte(value); break;
        case Property::Green: pose.tint.g = toByte(value); break;
        case Property::Blue: pose.tint.b = toByte(value); break;
        case Property::Frame: pose.frame = static_cast<int>(value); break;
    }
}

}  // namespace engine
