#pragma once

#include <string>
#include <vector>

#include "levels/Statement.h"

namespace builder {

/// Guns are timed in frames, so that those which start together stay together.
int toFrames(double seconds);
/// The time at which one of the game's timers runs out after exactly that many frames.
double toMilliseconds(int frames);

/// What a gun's definition means to the game's launchers.
struct Pattern {
    /// `pace` scales the speed of the shots.
    Pattern(const Statement& gun, double pace, bool mirrored);

    bool isLaser() const;

    int launcherType = 0;
    std::string bullet;
    std::vector<double> params;
    /// From the end of the gun's wait to its last shot.
    int frames = 0;
};

}  // namespace builder
