#pragma once

#include "actors/launchers/Launcher.h"

namespace zorvanta {

/// A launcher of bullets. It keeps the time; a kind says only how its shots are spaced and what each one is.
/// Angles are degrees, counter-clockwise.
class PatternLauncher : public Launcher {
public:
    using Launcher::Launcher;

protected:
    /// A cycle is `bursts` runs of `shots`. What a frame overshoots a wait by is dropped.
    struct Rhythm {
        int shots = 0;
        int intervalMs = 0;
        int bursts = 1;
        /// Between two bursts, on top of the interval.
        int pauseMs = 0;
        /// Whether the first shot waits for one interval too.
        bool startsLate = false;
    };

    virtual Rhythm rhythm() const = 0;
    /// Fires one shot of one burst. Both count from 0.
    virtual void shoot(int shot, int burst) = 0;

    void reload() override;
    bool isSpent() const override { return rhythm_.shots <= 0 || burst_ >= rhythm_.bursts; }
    void fire(float dt) override;

    /// The launcher's direction, turned.
    Vec2 heading(float degrees) const;
    /// Fires from `sideways` pixels to the left of `origin`, as seen along `direction`.
    void fireBeside(Vec2 origin, float sideways, Vec2 direction, int speed);
    /// The place of one of `count` things in a row that is centred on 0 and spaced by 1.
    static float centred(int index, int count) { return index - (count - 1) / 2.0f; }

private:
    Rhythm rhythm_;
    int shot_ = 0;
    int burst_ = 0;
    float shotTimer_ = 0;
    float pauseTimer_ = 0;
};

}  // namespace zorvanta
