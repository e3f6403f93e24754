#include "engine/app/FramePacer.h"

#include <algorithm>

namespace engine {
namespace {

/// Keeps full speed down to 20 pictures a second; below that the game slows down rather than jumps.
constexpr int kMostFramesAtOnce = 3;
constexpr std::chrono::milliseconds kStall{100};

}  // namespace

int FramePacer::takeFrames(Clock::time_point now, float interval) {
    const auto step = std::chrono::round<Clock::duration>(std::chrono::duration<float>(interval));
    const auto lateness = std::max(now - due_, Clock::duration::zero());
    if (lateness >= kMostFramesAtOnce * step) {
        due_ = now + step;
        return lateness >= kStall ? 1 : kMostFramesAtOnce;
    }
    const int frames = 1 + static_cast<int>(lateness / step);
    due_ += frames * step;
    return frames;
}

}  // namespace engine
