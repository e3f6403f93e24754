/*
 * Gives the effect armatures constants that serve as the key for fetching them and, where
 * playBombEffect is used, also as the name of the movement, so such a string has to match both.
 */
#pragma once

/// The armatures, in `folder::kAnimates`, that the battle's effect layers play.
namespace zorvanta::effect {

constexpr char kBulletHit[] = "shoujizidan2";
constexpr char kWingmanLaserHit[] = "xiaojiguangshouji";
constexpr char kBulletCleared[] = "zidanxiaoshi";
constexpr char kSmallExplosion[] = "baozha8";
constexpr char kLargeExplosion[] = "baozha4";
constexpr char kBossExplosion[] = "baozha9";
constexpr char kHeroExplosion[] = "bossbaozha";
constexpr char kNukeFlash[] = "bisha3";
// EffectManager also compares finished movements with this name to notice that the warning is
// over.
constexpr char kBossWarning[] = "bossjinggao";
constexpr char kMissileWarning[] = "daodanqiandonghua";
constexpr char kPowerUp[] = "huolitishengdonghua";
constexpr char kRage[] = "baozou2";
constexpr char kRepair[] = "huifushengming";

/// A picture, not an armature.
constexpr char kGuardRingPicture[] = "ui/ui486.png";

// Kept by hand: a new armature has to be added here too.
constexpr const char* kAll[] = {kBulletHit,      kWingmanLaserHit, kBulletCleared, kSmallExplosion,
                                kLargeExplosion, kBossExplosion,   kHeroExplosion, kNukeFlash,
                                kBossWarning,    kMissileWarning,  kPowerUp,       kRage,
                                kRepair};

}  // namespace zorvanta::effect
