/*
 * Maps progress through a movement to the share of the way covered, by one curve per Ease.
 */
#include "engine/core/Ease.h"

#include "engine/core/Geometry.h"

namespace engine {

float eased(Ease ease, float t) {
    constexpr float kOvershoot = 1.7f;
    constexpr float kSpringPeriod = 0.35f;
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::In: return t * t;
        case Ease::Out: return 1 - left * left;
        case Ease::Smooth: return t * t * (3 - 2 * t);
        // Starts at 1 - (2.7 - 1.7) = 0; at t = 0.5 it is already about 1.09, past the goal.
        case Ease::Back: return 1 - left * left * ((kOvershoot + 1) * left - kOvershoot);
        case Ease::Elastic: return easeElasticOut(t, kSpringPeriod);
        case Ease::Step: return t < 1 ? 0 : 1;
    }
    return t;
}

float easeElasticOut(float t, float period) {
    // The curve only comes near 1, so the end is set exactly.
    if (t >= 1) return 1;
    return 1 - std::exp2(-10 * t) * std::cos(2 * kPi * t / period);
}

float easeElasticInOut(float t, float period) {
    // Runs from -1 to 1; its sign picks the half and its size drives the spring outwards from the
    // middle.
    const float fromMiddle = 2 * t - 1;
    return 0.5f + std::copysign(0.5f, fromMiddle) * easeElasticOut(std::abs(fromMiddle), period);
}

}  // namespace engine
