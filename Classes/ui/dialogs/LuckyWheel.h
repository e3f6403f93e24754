#pragma once

namespace zorvanta {

/// The run of the lucky draw's selector round its ring: it speeds up, cruises, and slows down to stop on a
/// slot that was chosen at the start.
class LuckyWheel {
public:
    enum class Motion { None, Stepped, Stopped };

    /// Starts from where the last run stopped. Slots count from 0.
    void spinTo(int targetIndex);
    /// One frame, in which the selector moves by one slot at most.
    Motion advance(float dt);

    bool isRunning() const { return isRunning_; }
    int currentIndex() const { return currentIndex_; }

private:
    enum class Phase { SpeedUp = 1, Cruise, SlowDown };

    void reset();
    void calculateDownCount();

    int currentIndex_ = 0;
    int targetIndex_ = 0;
    bool isRunning_ = false;
    float stepTime_ = 0;  ///< Until the next step.
    Phase phase_ = Phase::SpeedUp;
    int speedFrames_ = 0;  ///< The wait between two steps while speeding up.
    float cruiseTime_ = 0;
    int downCount_ = 0;  ///< The steps that are left of `downTotal_`.
    int downTotal_ = 0;
};

}  // namespace zorvanta
