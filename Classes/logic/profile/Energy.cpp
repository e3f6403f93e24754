// How energy regenerates and is bought.
//
// Regeneration follows the wall clock. Frames count the time that is played; what passes without frames (in
// the background, in a stall, between runs) is counted against the stamp, so that every second counts once.

#include <cmath>

#include "engine/core/WallClock.h"
#include "logic/UserData.h"
#include "utils/Prelude.h"

namespace zorvanta {
namespace {

/// The wall clock counts whole seconds, so frames run up to a second ahead of it or behind it.
constexpr double kClockGrain = 1;

}  // namespace

void UserData::update(float dt) {
    energySeen_ += dt;
    bool gained = countUnseenTime();
    if (eneryNum_ < kFullEnergy) {
        eneryCountTime_ -= dt;
        if (eneryCountTime_ < 0) {
            eneryNum_ += 1;
            eneryCountTime_ += kSecondsPerEnergy;
            gained = true;
        }
    }
    if (gained) saveData();
}

double UserData::secondsSinceStamp() const {
    // The stamp has 32 bits, and so must the difference to stay right after 2038.
    return static_cast<int>(wallClock() - lastAddEnergyTime_);
}

bool UserData::countUnseenTime() {
    const double unseen = secondsSinceStamp() - energySeen_;
    if (unseen < kClockGrain) return false;
    energySeen_ += unseen;
    // At full energy the countdown waits, as it does in play.
    if (eneryNum_ >= kFullEnergy || !creditTime(unseen)) return false;
    // Once full, it stopped with a fresh countdown, and the rest of the time earned nothing.
    if (eneryNum_ >= kFullEnergy) eneryCountTime_ = kSecondsPerEnergy;
    return true;
}

bool UserData::creditTime(double seconds) {
    int earned = static_cast<int>(seconds / kSecondsPerEnergy);
    eneryCountTime_ -= static_cast<float>(std::fmod(seconds, kSecondsPerEnergy));
    if (eneryCountTime_ < 0) {
        eneryCountTime_ += kSecondsPerEnergy;
        ++earned;
    }
    // What was bought beyond the full amount is kept.
    if (earned == 0 || eneryNum_ >= kFullEnergy) return false;
    eneryNum_ = std::min(eneryNum_ + earned, kFullEnergy);
    return true;
}

void UserData::restartEnergyClock() {
    lastAddEnergyTime_ = static_cast<int>(wallClock());
    energySeen_ = 0;
}

void UserData::catchUpEnergy() {
    logDebug("curr time = %ld, lastTime = %ld", static_cast<long>(wallClock()),
             static_cast<long>(lastAddEnergyTime_));
    // A clock that was set back counts as no time.
    creditTime(std::max(0.0, secondsSinceStamp()));
    restartEnergyClock();
}

void UserData::stampEnergy() {
    countUnseenTime();
    restartEnergyClock();
}

bool UserData::buyEnergy(int points) {
    if (!spendGold(points * kEnergyPrice)) return false;
    addEnergy(points);
    saveData();
    return true;
}

}  // namespace zorvanta
