#pragma once

namespace zorvanta {

/// The toss of an erupted bullet or a dropped diamond: it slows on its way up, then falls faster and faster.
class Spring {
public:
    Spring() = default;
    /// `riseSpeed` is in pixels a second. The fall is counted in frames instead: each moves by `fallRate`
    /// pixels for every second fallen so far.
    Spring(int riseSpeed, int fallRate) : riseSpeed_(riseSpeed), fallRate_(fallRate) {}

    bool isFalling() const { return falling_; }
    float fallTime() const { return fallTime_; }

    /// Moves on by one frame, and returns how far up that goes.
    float advance(float dt) {
        if (falling_) {
            fallTime_ += dt;
            return -fallRate_ * fallTime_;
        }
        riseTime_ += dt;
        const float step = (riseSpeed_ - kGravity * riseTime_) * dt;
        falling_ = step <= kSlowestRise;
        return falling_ ? 0 : step;
    }

private:
    static constexpr float kGravity = 1500;
    static constexpr float kSlowestRise = 3;

    float riseSpeed_ = 0;
    float fallRate_ = 0;
    float riseTime_ = 0;
    float fallTime_ = 0;
    bool falling_ = false;
};

}  // namespace zorvanta
