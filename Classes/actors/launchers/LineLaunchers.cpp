/*
 * Places bullets beside a centre line by turning a shot's number into a sideways distance for
 * fireBeside(). The rhombus works out all its rows in reload(), and shoot() then only looks them
 * up.
 */
#include "actors/launchers/LineLaunchers.h"

#include <algorithm>

namespace zorvanta {

void GridBulletLauncher::shoot(int /*volley*/, int /*burst*/) {
    const Vec2 muzzle = worldPosition();
    const Vec2 direction = heading(param(kAngle));
    for (int i = 0; i < param(kCount); ++i) {
        fireBeside(muzzle, centred(i, param(kCount)) * param(kSpacing), direction, param(kSpeed));
    }
}

PatternLauncher::Rhythm GridBulletLauncher2::rhythm() const {
    return {param(kBullets), param(kInterval), param(kColumns), param(kPause), true};
}

void GridBulletLauncher2::shoot(int /*bullet*/, int column) {
    const float sideways = centred(column, param(kColumns)) * param(kSpacing);
    fireBeside(worldPosition(), sideways, heading(param(kAngle)), param(kSpeed));
}

void GradingBulletLauncher::shoot(int step, int /*burst*/) {
    const bool pointed = param(kMode) == 1;
    if (pointed && step == 0) return fireBullet(worldPosition(), heading(0), param(kSpeed));

    // With a spacing of 20 the pairs stand 20, 40, 60 apart. In mode 1 the tip takes step 0, and
    // the same widths follow from step 1 on.
    const float width = (pointed ? step : step + 1) * param(kSpacing);
    for (const float side : {-0.5f, 0.5f}) {
        fireBeside(worldPosition(), side * width, heading(param(kAngle)), param(kSpeed));
    }
}

std::size_t RhombusLauncher::paramCount() const {
    // init() calls this to check the record, so kGroups is read only if it is there. 2 groups need
    // 4 + 2 parameters.
    const bool hasGroups = getLauncherData().params.size() > kGroups;
    return std::size_t{kFirstSize} + (hasGroups ? std::max(param(kGroups), 0) : 0);
}

void RhombusLauncher::reload() {
    halfWidths_.clear();
    // Sizes 3 and 2 give the rows 0 1 2 1 0 and then 1 0.
    for (int group = 0; group < param(kGroups); ++group) {
        const int widest = param(kFirstSize + group) - 1;
        // Each rhombus but the first starts from the last tip of the one before.
        for (int row = group == 0 ? 0 : 1; row <= 2 * widest; ++row) {
            halfWidths_.push_back(widest - std::abs(widest - row));
        }
    }
    // Comes last, because it calls rhythm(), which counts the rows.
    PatternLauncher::reload();
}

void RhombusLauncher::shoot(int row, int /*burst*/) {
    if (row == 0) anchor_ = worldPosition();
    const float halfWidth = halfWidths_[row] * param(kSpacing);
    fireBeside(anchor_, -halfWidth, heading(0), param(kSpeed));
    // A tip gets one bullet, not two on the same spot.
    if (halfWidths_[row] > 0) fireBeside(anchor_, halfWidth, heading(0), param(kSpeed));
}

}  // namespace zorvanta
