#include "engine/core/WallClock.h"

namespace engine {
namespace {
std::optional<std::time_t> stoppedAt;
}

std::time_t wallClock() {
    return stoppedAt ? *stoppedAt : std::time(nullptr);
}

void setWallClock(std::optional<std::time_t> time) {
    stoppedAt = time;
}

}  // namespace engine
