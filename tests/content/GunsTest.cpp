/*
 * Holds every launcher to the bullet it fires and each side to the guns it may use. Guns adds
 * lookups that go from a launcher id to its record and on to its bullet, and gathers the ids of
 * both sides. The first test goes through the whole launcher table and sends lasers to checkLaser
 * and the rest to checkShot. The second checks the sides apart and then asks whether together they
 * use the expected kinds.
 */
#include <set>

#include "actors/bullets/Bullet.h"
#include "actors/launchers/Launcher.h"
#include "engine/render/TextureCache.h"
#include "tests/content/Content.h"
#include "utils/ResourceNames.h"

namespace tests {
namespace {

// Launcher and bullet types are numbered apart, so 4 is a laser as a launcher but a thrown shot as
// a bullet.
constexpr int kLaserLauncher = 4;
constexpr int kEruptionLauncher = 8;
constexpr int kOurShot = 1;
constexpr int kThrownBullet = 4;
constexpr int kCarrierBullet = 8;

bool isLaser(const LauncherData& launcher) {
    return launcher.type == kLaserLauncher;
}

bool isBeam(const LauncherData& launcher) {
    return isLaser(launcher) && launcher.params.at(0) == 1;
}

struct Guns : Content {
    const LauncherData& launcher(int id) const { return data.getLauncherDatas().at(id); }
    const BulletData& bulletOf(int id) const { return data.getBulletDatas().at(launcher(id).bulletId); }

    std::set<int> ourLaunchers() const {
        std::set<int> ids;
        // Runs through 1 to 26 and 30 to 46; the ids 27 to 29 are passed over.
        for (int id = 1; id <= 46; id = id == 26 ? 30 : id + 1) ids.insert(id);
        for (const auto& [key, wingman] : data.getWingmanDatas()) {
            ids.insert(wingman.leftLauncherIds.begin(), wingman.leftLauncherIds.end());
            ids.insert(wingman.rightLauncherIds.begin(), wingman.rightLauncherIds.end());
        }
        return ids;
    }

    /// Those that a level mounts, and those that their bullets carry.
    std::set<int> enemyLaunchers() {
        std::set<int> ids;
        for (const Level& level : allLevels()) {
            for (const auto& [number, spawns] : level.waves) {
                for (const WaveData& spawn : spawns) {
                    for (const auto& slot : spawn.launcherIds) ids.insert(slot.begin(), slot.end());
                    for (const auto& slot : spawn.angarLauncherIds) ids.insert(slot.begin(), slot.end());
                }
            }
        }
        // 0 has to go before the loop below looks up each id with at, which throws for an id
        // without a record.
        ids.erase(0);
        // Walks a copy, so that a carried launcher added here is not followed in turn. One step is
        // enough because checkShot forbids a carried launcher to fire carriers.
        for (const int id : std::set(ids)) {
            if (bulletOf(id).type == kCarrierBullet) ids.insert(bulletOf(id).typeList.at(3));
        }
        return ids;
    }

    static void checkLaser(const LauncherData& laser, const BulletData& bullet) {
        const Texture* picture =
            TextureCache::instance().load("bullets/laserBullets/" + bullet.bulletPicName);
        ASSERT_TRUE(picture);
        if (isBeam(laser)) {
            // The height has to divide 1024 evenly: 256 passes, while 100 leaves 24.
            EXPECT_EQ(std::fmod(1024.0f, picture->size().height), 0) << "the beam would jump as it scrolls";
            frameSize(kBulletSheet, bullet.hitAniName);
        } else {
            EXPECT_GT(laser.beforeWaitTime, 0) << "a pulse is shown for as long as its before-wait";
        }
    }

    void checkShot(const BulletData& bullet) const {
        for (const std::string& frame : bullet.picNames) {
            const Size picture = frameSize(kBulletSheet, frame);
            // A missing frame has size 0 by 0, so a bullet with a positive collision size fails
            // here too.
            EXPECT_LT(bullet.collisionSize.width, picture.width) << frame;
            EXPECT_LT(bullet.collisionSize.height, picture.height) << frame;
        }
        if (bullet.hitAniName != kNoResource) expectEffect(bullet.hitAniName);
        if (bullet.type == kCarrierBullet) {
            const int carried = bullet.typeList.at(3);
            EXPECT_FALSE(launcher(carried).followHero) << "a carried launcher cannot aim";
            EXPECT_NE(bulletOf(carried).type, kCarrierBullet);
        }
    }
};

TEST_F(Guns, EveryLauncherCanFireItsBullet) {
    for (const auto& [id, record] : data.getLauncherDatas()) {
        SCOPED_TRACE(format("Launchers %d with Bullets %d", id, record.bulletId));
        ASSERT_TRUE(Launcher::createLauncher(record, nullptr));
        const BulletData& bullet = bulletOf(id);
        isLaser(record) ? checkLaser(record, bullet) : checkShot(bullet);

        EXPECT_GT(bullet.collisionSize.width * bullet.collisionSize.height, 0);
        // Compares both ways: an eruption launcher needs a thrown bullet, and no other launcher
        // may have one.
        EXPECT_EQ(record.type == kEruptionLauncher, bullet.type == kThrownBullet);
        // A negative speedFactor is accepted only together with a positive speedLimit.
        EXPECT_TRUE(record.speedFactor >= 0 || record.speedLimit > 0) << "the bullet would stop on screen";
        if (record.hasSound) expectSound(record.sound);
        if (bullet.hasHitSound) expectSound(bullet.hitSoundId);
    }
}

TEST_F(Guns, EachSideFiresItsOwnKindAndBetweenThemAllKindsAreUsed) {
    std::set<int> ids = ourLaunchers();
    // Has to run before the enemies' ids join the set, since it demands our bullet type of each
    // member.
    for (const int id : ids) {
        EXPECT_EQ(bulletOf(id).type, kOurShot) << "Launchers " << id;
        const bool isSecondFighters = id >= 9 && id <= 12;
        // Beams are allowed for ids 9 to 12 and above 46, which ourLaunchers can only have from a
        // wingman.
        EXPECT_TRUE(!isBeam(launcher(id)) || isSecondFighters || id > 46) << "Launchers " << id;
    }
    for (const int id : enemyLaunchers()) {
        SCOPED_TRACE(format("Launchers %d", id));
        ids.insert(id);
        EXPECT_NE(bulletOf(id).type, kOurShot);
        EXPECT_FALSE(isBeam(launcher(id))) << "it would never give up its gun slot";
        EXPECT_TRUE(!isLaser(launcher(id)) || bulletOf(id).collisionSize.width <= 16)
            << "the fighter would fit between the laser's edges";
    }

    std::set<int> launcherTypes;
    std::set<int> bulletTypes;
    // Holds true for beams and false for pulses, so a size of 2 proves that both are in use.
    std::set<bool> laserForms;
    for (const int id : ids) {
        launcherTypes.insert(launcher(id).type);
        bulletTypes.insert(bulletOf(id).type);
        if (isLaser(launcher(id))) laserForms.insert(isBeam(launcher(id)));
    }
    EXPECT_EQ(launcherTypes.size(), 12);
    EXPECT_EQ(laserForms.size(), 2);
    EXPECT_THAT(bulletTypes, testing::IsSupersetOf({1, 4, 5, 6, 7, 8}));
}

}  // namespace
}  // namespace tests
