#pragma once

namespace engine {

/// Ways to get from 0 to 1. Back and Elastic overshoot before they arrive; Step waits until the end.
enum class Ease { Linear, In, Out, Smooth, Back, Elastic, Step };

float eased(Ease ease, float t);

/// A spring that swings about its goal once in `period`, as a fraction of the whole time.
float easeElasticOut(float t, float period);
float easeElasticInOut(float t, float period);

}  // namespace engine
