// The launchers that ignore where they point. Each enum lists its record's parameters in order.
#pragma once

#include "actors/launchers/PatternLauncher.h"

namespace zorvanta {

/// A spiral: one stream that turns by degrees a second, starting to the right in every cycle.
class RotateBulletLauncher : public PatternLauncher {
public:
    using PatternLauncher::PatternLauncher;

private:
    enum { kTurnRate, kBullets, kInterval, kSpeed, kParamCount };

    std::size_t paramCount() const override { return kParamCount; }
    bool canAim() const override { return false; }
    Rhythm rhythm() const override { return {param(kBullets), param(kInterval)}; }
    void reload() override;
    void fire(float dt) override;
    void shoot(int bullet, int burst) override;

    float angle_ = 0;
};

/// Rings of bullets, from a launcher that turns by degrees a frame.
class RingBulletLauncher : public PatternLauncher {
public:
    using PatternLauncher::PatternLauncher;

private:
    enum { kRings, kBullets, kTurnPerFrame, kInterval, kSpeed, kParamCount };

    std::size_t paramCount() const override { return kParamCount; }
    bool canAim() const override { return false; }
    Rhythm rhythm() const override { return {param(kRings), param(kInterval)}; }
    void reload() override;
    void fire(float dt) override;
    void shoot(int ring, int burst) override;

    float turn_ = 0;
};

/// A fountain of eruption bullets, which find their own way.
class EruptionBulletLauncher : public PatternLauncher {
public:
    using PatternLauncher::PatternLauncher;

private:
    enum { kVolleys, kBullets, kSpread, kInterval, kParamCount };

    std::size_t paramCount() const override { return kParamCount; }
    bool canAim() const override { return false; }
    Rhythm rhythm() const override;
    void shoot(int volley, int burst) override;
};

}  // namespace zorvanta
