/*
 * Gives the system's time or a fixed one, held in a single atomic where the smallest time_t means
 * running.
 */
#include "engine/core/WallClock.h"

#include <atomic>
#include <limits>

namespace engine {
namespace {
constexpr std::time_t kRunning = std::numeric_limits<std::time_t>::min();
std::atomic<std::time_t> stoppedAt = kRunning;
}  // namespace

std::time_t wallClock() {
    // One read, so that the marker is not returned as a time if another thread restarts the clock.
    const std::time_t time = stoppedAt;
    return time == kRunning ? std::time(nullptr) : time;
}

void setWallClock(std::optional<std::time_t> time) {
    stoppedAt = time.value_or(kRunning);
}

}  // namespace engine
