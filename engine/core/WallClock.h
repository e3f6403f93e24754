#pragma once

#include <ctime>
#include <optional>

namespace engine {

/// Seconds since the epoch. May be called from any thread.
std::time_t wallClock();

/// Stops the clock at a time, or with nothing lets it follow the system's again.
void setWallClock(std::optional<std::time_t> time);

}  // namespace engine
