#pragma once

namespace zorvanta {

/// Who fired a bullet. It decides where the bullet leaves the screen and whose upgrade raises its damage.
enum class BulletMark { MARK_HERO = 0, MARK_WINGMAN = 1, MARK_ENEMY = 2 };

/// Who fired a laser. An enemy's points down and all others up; the battle picks the damage rule by it.
enum class LaserMark { LASER_HERO = 1, LASER_ENEMY = 2, LASER_WINGMAN = 3, LASER_WINGMAN5 = 4 };

using enum BulletMark;
using enum LaserMark;

}  // namespace zorvanta
