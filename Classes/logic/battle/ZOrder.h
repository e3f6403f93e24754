#pragma once

/// What is drawn over what in a battle. Enemy fire covers everything but the interface.
namespace zorvanta::battle_z {

constexpr int kGround = 0;  ///< The map, then the enemies.
constexpr int kEscort = 9;
constexpr int kWeapon = 9;
constexpr int kHeroBullets = 10;
constexpr int kWingman = 19;
constexpr int kHero = 20;
constexpr int kGuardRing = 21;
constexpr int kLowerEffects = 35;
constexpr int kItems = 50;
constexpr int kUpperEffects = 90;
constexpr int kEnemyBullets = 95;
constexpr int kHud = 100;
constexpr int kWinScreen = 999;
constexpr int kDialog = 9999;

}  // namespace zorvanta::battle_z
