// The launchers that spread their bullets by angle. Each enum lists its record's parameters in order.
#pragma once

#include "actors/launchers/PatternLauncher.h"

namespace zorvanta {

/// Fires a whole fan with each shot.
class WholeFanLauncher : public PatternLauncher {
public:
    using PatternLauncher::PatternLauncher;

protected:
    void fireFan(float centre, int bullets, float step, int speed);
};

/// Each fan is turned a little further than the last.
class FanBulletLauncher : public WholeFanLauncher {
public:
    using WholeFanLauncher::WholeFanLauncher;

private:
    enum { kAngle, kBullets, kStep, kVolleys, kSweep, kInterval, kSpeed, kParamCount };

    std::size_t paramCount() const override { return kParamCount; }
    Rhythm rhythm() const override { return {param(kVolleys), param(kInterval)}; }
    void shoot(int volley, int burst) override;
};

/// Every second fan is one bullet short, and so flies in the gaps of the others.
class FanBulletLauncher3 : public WholeFanLauncher {
public:
    using WholeFanLauncher::WholeFanLauncher;

private:
    enum { kAngle, kVolleys, kBullets, kStep, kInterval, kSpeed, kParamCount };

    std::size_t paramCount() const override { return kParamCount; }
    Rhythm rhythm() const override { return {param(kVolleys), param(kInterval)}; }
    void shoot(int volley, int burst) override;
};

/// Lays a fan one bullet at a time. With the swing flag, every second sweep goes back.
class SweepLauncher : public PatternLauncher {
public:
    using PatternLauncher::PatternLauncher;

protected:
    enum { kSwing, kAngle, kSweeps, kBullets, kStep, kPause, kInterval, kSpeed, kParamCount };

    virtual int angleOf(int bullet, bool returning) const = 0;

private:
    std::size_t paramCount() const override { return kParamCount; }
    Rhythm rhythm() const override;
    void shoot(int bullet, int sweep) override;
};

/// Sweeps outward from its angle, and returns one step further out.
class HalfFanBulletLauncher : public SweepLauncher {
public:
    using SweepLauncher::SweepLauncher;

private:
    int angleOf(int bullet, bool returning) const override;
};

/// Sweeps clockwise across its angle.
class FanBulletLauncher2 : public SweepLauncher {
public:
    using SweepLauncher::SweepLauncher;

private:
    int angleOf(int bullet, bool returning) const override;
};

}  // namespace zorvanta
