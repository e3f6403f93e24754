#pragma once

#include <chrono>

namespace engine {

/// Decides when frames are due. Every frame is the same step of game time, whatever the display's rate: a
/// fast display waits, and a slow one gets several frames for one picture.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    /// When the next frame is due.
    Clock::time_point due() const { return due_; }

    /// How many frames of `interval` seconds to run now, at least one. The time lost in a stall, such as a
    /// load or a stay in the background, is not made up for.
    int takeFrames(Clock::time_point now, float interval);

private:
    Clock::time_point due_;
};

}  // namespace engine
