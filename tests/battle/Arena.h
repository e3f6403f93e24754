#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/armature/Armature.h"
#include "tests/player/Battle.h"
#include "tests/player/Player.h"

namespace tests {

// Records that every arena adds to the shipped tables.
constexpr int kStillPath = 901;  ///< Stays where it is, near the top in the middle.
constexpr int kEntryPath = 902;  ///< Comes down the middle and ends there.
constexpr int kPassPath = 903;   ///< Crosses the screen from top to bottom.
constexpr int kSwayPath = 904;   ///< A loop from side to side.
constexpr int kAimedGun = 901;
constexpr int kRingGun = 902;
constexpr int kPulseLaser = 903;
constexpr int kPulseDamage = 70;
/// Where the paths leave an enemy.
constexpr engine::Vec2 kPerch{240, 620};
/// Far enough from the middle for the fighter's own shots to miss what a test puts there.
constexpr engine::Vec2 kCorner{25, 60};

/// One record of a level's waves.
struct Spawn {
    int wave = 1;
    int milliseconds = 0;
    std::string look = "raider";
    int hp = 100;
    int flags = zorvanta::WaveData::kMainFlag;
    zorvanta::MoveType kind = zorvanta::MoveType::Shooter;
    std::string moves = "902:500";
    int gun = 0;
    std::string drops = "0";

    static constexpr int kScore = 100;
    static constexpr int kRamDamage = 150;
    static constexpr int kRamSelfDamage = 100;

    static Spawn boss(int wave, int hp);
};

/// A small level of a test's own.
struct Level {
    zorvanta::GameMode mode = zorvanta::GameMode::Normal;
    /// By default one enemy that never comes, so that the battle stays open.
    std::vector<Spawn> waves{{.milliseconds = 10'000'000}};
    /// Each is one line long.
    std::vector<zorvanta::StoryType> stories;
    /// 0 for no escort.
    int escortHp = 0;
    float height = 800;
    int seed = 1;

    /// A device on which this is level 1, boss level 1 and every endless stage.
    Device device() const;
    void start(Player& player) const;
};

/// A player in a battle of a test's own, with ways to set a scene in it.
class Arena : public Player {
public:
    /// Returns when the battle runs.
    explicit Arena(const Level& level = {}, const Profile& profile = veteran());

    /// An enemy that stays at that place and does not fire.
    engine::Ref<zorvanta::Enemy> placeEnemy(engine::Vec2 position, int hp, int flags = 0);
    /// A bullet that hangs at that place.
    void placeEnemyBullet(engine::Vec2 position, int damage = 100);
    void placeOurBullet(engine::Vec2 position, int damage, zorvanta::BulletMark mark = zorvanta::MARK_HERO);
    void killHero();
    void tapThroughStory();

    bool isFiring() const { return battle.hero.getPlaneState() == zorvanta::AirPlane::PLANE_FIGHT; }
    int enemyBulletCount() const;
    static int timesHeard(const char* sound);

    Battle battle;
    zorvanta::GameManager& game;

private:
    zorvanta::GameManager& enter(const Level& level);
};

}  // namespace tests
