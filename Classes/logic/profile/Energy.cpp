// How energy regenerates and is bought.

#include "engine/core/WallClock.h"
#include "logic/UserData.h"
#include "utils/Prelude.h"

namespace zorvanta {

void UserData::update(float dt) {
    if (eneryNum_ >= kFullEnergy) return;
    eneryCountTime_ -= dt;
    if (eneryCountTime_ >= 0) return;

    eneryNum_ += 1;
    eneryCountTime_ += kSecondsPerEnergy;
    saveData();
}

void UserData::catchUpEnergy() {
    const std::time_t now = wallClock();
    logDebug("curr time = %ld, lastTime = %ld", now, static_cast<long>(lastAddEnergyTime_));

    // The stamp has 32 bits, and so must the difference to stay right after 2038. A clock that was set back
    // counts as no time.
    const int elapsed = std::max(0, static_cast<int>(now - lastAddEnergyTime_));
    lastAddEnergyTime_ = static_cast<int>(now);

    int earned = elapsed / kSecondsPerEnergy;
    eneryCountTime_ -= static_cast<float>(elapsed % kSecondsPerEnergy);
    if (eneryCountTime_ < 0) {
        eneryCountTime_ += kSecondsPerEnergy;
        ++earned;
    }
    // What was bought beyond the full amount is kept.
    if (eneryNum_ < kFullEnergy) eneryNum_ = std::min(eneryNum_ + earned, kFullEnergy);
}

bool UserData::buyEnergy(int points) {
    if (!spendGold(points * kEnergyPrice)) return false;
    addEnergy(points);
    saveData();
    return true;
}

}  // namespace zorvanta
