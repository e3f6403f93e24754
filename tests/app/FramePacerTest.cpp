/*
 * Simulates displays of several refresh rates to check that the pacer hands out sixty frames a
 * second on average and drops what a stall missed.
 */
#include <gtest/gtest.h>

#include "engine/app/FramePacer.h"

namespace engine {
namespace {
using namespace std::chrono_literals;

constexpr float kInterval = 1.0f / 60;
constexpr FramePacer::Clock::time_point kStart{1h};

TEST(FramePacer, RunsSixtyFramesASecondOnAnyDisplay) {
    for (const int hertz : {24, 30, 50, 59, 60, 75, 144, 240}) {
        // In whole seconds this division would give 0.
        const auto refresh = std::chrono::nanoseconds(1s) / hertz;
        FramePacer pacer;
        int frames = 0;
        for (auto now = kStart; now < kStart + 10s;) {
            now = std::max(now, pacer.due());
            frames += pacer.takeFrames(now, kInterval);
            now += refresh - (now - kStart) % refresh;  // The picture waits for the display.
        }
        EXPECT_NEAR(frames, 600, 3) << hertz << " Hz";
    }
}

TEST(FramePacer, DoesNotMakeUpForAStall) {
    FramePacer pacer;
    pacer.takeFrames(kStart, kInterval);
    // Two seconds hold 120 intervals, yet one frame is due.
    EXPECT_EQ(pacer.takeFrames(kStart + 2s, kInterval), 1);
    EXPECT_GT(pacer.due(), kStart + 2s);
}

}  // namespace
}  // namespace engine
