// The launchers whose bullets all fly one way, side by side. Each enum lists its record's parameters in
// order.
#pragma once

#include <vector>

#include "actors/launchers/PatternLauncher.h"

namespace zorvanta {

/// Rows of bullets abreast.
class GridBulletLauncher : public PatternLauncher {
public:
    using PatternLauncher::PatternLauncher;

private:
    enum { kAngle, kCount, kSpacing, kVolleys, kInterval, kSpeed, kParamCount };

    std::size_t paramCount() const override { return kParamCount; }
    Rhythm rhythm() const override { return {param(kVolleys), param(kInterval)}; }
    void shoot(int volley, int burst) override;
};

/// The same grid laid one bullet at a time, column after column.
class GridBulletLauncher2 : public PatternLauncher {
public:
    using PatternLauncher::PatternLauncher;

private:
    enum { kAngle, kColumns, kSpacing, kBullets, kInterval, kPause, kSpeed, kParamCount };

    std::size_t paramCount() const override { return kParamCount; }
    Rhythm rhythm() const override;
    void shoot(int bullet, int column) override;
};

/// Pairs that stand ever wider apart: a wedge, which in mode 1 has a single bullet for its tip.
class GradingBulletLauncher : public PatternLauncher {
public:
    using PatternLauncher::PatternLauncher;

private:
    enum { kAngle, kSteps, kMode, kSpacing, kInterval, kSpeed, kParamCount };

    std::size_t paramCount() const override { return kParamCount; }
    Rhythm rhythm() const override { return {param(kSteps), param(kInterval)}; }
    void shoot(int step, int burst) override;
};

/// The outlines of rhombi, tip to tip, row by row. After the fixed parameters comes each rhombus's size.
class RhombusLauncher : public PatternLauncher {
public:
    using PatternLauncher::PatternLauncher;

private:
    enum { kSpacing, kInterval, kSpeed, kGroups, kFirstSize };

    std::size_t paramCount() const override;
    Rhythm rhythm() const override { return {static_cast<int>(halfWidths_.size()), param(kInterval)}; }
    void reload() override;
    void shoot(int row, int burst) override;

    /// For each row, how many spacings its two bullets are from the centre line.
    std::vector<int> halfWidths_;
    /// The muzzle at the first row. All rows start there, or a moving owner would bend the figure.
    Vec2 anchor_{0};
};

}  // namespace zorvanta
