#include "ui/dialogs/LuckyWheel.h"

#include "engine/core/Log.h"
#include "ui/dialogs/LuckyData.h"

namespace zorvanta {
namespace {

constexpr int kSlots = LuckyData::kSlots;
constexpr int kFirstWaitFrames = 12;
constexpr float kCruiseTime = 2.5f;

constexpr float secondsOf(int frames) {
    return static_cast<float>(frames) / 60;
}

}  // namespace

void LuckyWheel::spinTo(int targetIndex) {
    reset();
    targetIndex_ = targetIndex;
    isRunning_ = true;
}

void LuckyWheel::reset() {
    phase_ = Phase::SpeedUp;
    speedFrames_ = kFirstWaitFrames;
    cruiseTime_ = kCruiseTime;
    stepTime_ = secondsOf(speedFrames_);
}

LuckyWheel::Motion LuckyWheel::advance(float dt) {
    if (!isRunning_) return Motion::None;
    stepTime_ -= dt;
    if (stepTime_ > 0) return Motion::None;

    currentIndex_ = (currentIndex_ + 1) % kSlots;
    switch (phase_) {
        case Phase::SpeedUp:
            if (--speedFrames_ <= 0) phase_ = Phase::Cruise;
            stepTime_ = secondsOf(speedFrames_);
            break;
        case Phase::Cruise:  // No wait is set, so every frame is a step.
            cruiseTime_ -= dt;
            if (cruiseTime_ > 0) break;
            calculateDownCount();
            phase_ = Phase::SlowDown;
            break;
        case Phase::SlowDown:
            isRunning_ = --downCount_ > 0;
            stepTime_ = secondsOf(downTotal_ - downCount_);
            break;
    }
    return isRunning_ ? Motion::Stepped : Motion::Stopped;
}

void LuckyWheel::calculateDownCount() {
    const int stepsToTarget = (targetIndex_ - currentIndex_ + kSlots) % kSlots;
    downCount_ = downTotal_ = kSlots + stepsToTarget;
    engine::logDebug("downCount = %d", downCount_);
}

}  // namespace zorvanta
