#pragma once

#include <box2d/box2d.h>
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "actors/heroes/Hero.h"
#include "actors/heroes/Wingman.h"
#include "actors/launchers/Launcher.h"
#include "actors/weapons/Weapon.h"
#include "data/DataCenter.h"
#include "logic/EnemyManager.h"
#include "logic/HeroBulletManager.h"
#include "logic/ItemManager.h"
#include "tests/actors/Referee.h"
#include "tests/game-support/Sandbox.h"
#include "tests/support/LogWatch.h"
#include "tests/support/Stage.h"

namespace tests {
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr float kFrame = Stage::kFrame;

// Records that every arena has, beside the shipped ones.

enum TestBullet {
    kPlain = 900,
    kOurs,
    kHarmless,
    kThrown,
    kBoomerang,
    kAnimated,
    kSpinning,
    kStoppingMother,
    kFlyingMother,
    kLaser
};
enum TestLauncher {
    kSingleShot = 900,  ///< One plain bullet, then half a second of rest.
    kAimedShot,
    kThreeShots,  ///< A tenth of a second apart.
    kBeam,
    kPulse,  ///< After a wait of one second.
};
enum TestPath {
    kEntry = 900,  ///< From (240, 900) to (240, 600).
    kLoop,         ///< 100 to the right and back; it leaves the closing to the enemy.
    kCrossing,     ///< From (100, 700) to (400, 400).
};

MATCHER_P(IsAt, expected, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    return length(arg - expected) < 0.05f;
}

/// The actors' side of a battle, on a real physics world, with no collision rules. The fighter waits at
/// (240, 100) and holds its fire, and no waves come until the test lets them.
class Arena : private b2ContactListener {
public:
    /// The armatures of test enemies. Each is a square of 40 with the guns 1 and 2 under its corners.
    static constexpr const char* kPlainPlane = "box";
    static constexpr const char* kTransformingPlane = "folding-box";
    static constexpr const char* kBossPlane = "boss-box";
    static constexpr const char* kMissile = "daodan-box";

    /// Record elements that join a table.
    struct Records {
        std::string table;
        std::string elements;
    };

    explicit Arena(std::initializer_list<Records> records = {});

    void step(int frames = 1);
    void wait(float seconds) { step(static_cast<int>(std::lround(seconds / kFrame))); }
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, float seconds = 10);
    /// Lets time go by as it does in a paused battle: actions are held and nobody is updated.
    void pauseFor(float seconds);

    // Each of these replaces the last, and fires.

    Hero& flyHero(int id);
    Wingman& flyWingman(int id);
    Weapon& armWeapon(int id);

    /// A main enemy of 100 health without guns, which flies the entry path in a second.
    static WaveData wave(MoveType kind = MoveType::Shooter, const char* armature = kPlainPlane);
    /// An enemy that is active at once, at that place, with that launcher in gun slot 1.
    Enemy& placeEnemy(Vec2 position, int launcher = 0);
    /// Fires a bullet of the enemies' pool and returns it.
    Bullet& fire(int bulletId, const BulletShot& shot);
    void writePlane(const std::string& name, std::string_view colliders, std::string_view movements) const;
    bool touched(Category a, Category b) const { return contacts_.contains(std::minmax(a, b)); }

    Sandbox sandbox;
    Referee referee;
    b2World world{{0, 0}};
    Stage stage;

    BulletManager* bullets;
    HeroBulletManager* ourBullets;
    ItemManager* items;
    EnemyManager* enemies;
    Hero* hero = nullptr;
    Wingman* wingman = nullptr;
    Weapon* weapon = nullptr;

private:
    void BeginContact(b2Contact* contact) override;
    void addRecords(const std::string& table, const std::string& records) const;

    std::set<std::pair<Category, Category>> contacts_;
};

}  // namespace tests
