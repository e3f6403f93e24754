/*
 * Watches the hangar's live preview, in which a fighter and a wingman fire and step through their
 * weapon levels. Time is measured in simulated frames multiplied by Stage::kFrame, so the
 * durations do not depend on the speed of the machine. The later tests change equipment while the
 * preview runs and compare what is shown with what the profile holds, since the profile follows a
 * fighter switch only when the switch has ended.
 */
#include "actors/heroes/Hero.h"
#include "actors/heroes/Wingman.h"
#include "actors/weapons/Weapon.h"
#include "engine/armature/Armature.h"
#include "logic/HeroBulletManager.h"
#include "scene/UpgradeScene1.h"
#include "tests/hangar/Hangar.h"
#include "utils/ResourceNames.h"

namespace tests {
namespace {

TEST(HangarPreview, CyclesThroughTheWeaponLevels) {
    Player player(veteran().withWingman(1).withWeapon(2).withUpgrade(UpgradeType::Angry, 2));
    const HangarPreview& preview = player.goTo<ReadyScene>().getPreview();
    // The upgraded rage lasts 7 s.
    for (const auto& [level, seconds] : {std::pair{1, 4}, {2, 4}, {3, 4}, {4, 7 + 2}, {1, 4}}) {
        EXPECT_EQ(preview.getHero()->getCurrWeaponLevel(), level);
        EXPECT_EQ(preview.getWingman()->getCurrWeaponLevel(), level);
        const int start = player.frame();
        // The level must change by itself; the frames counted until then are how long it was
        // shown.
        ASSERT_TRUE(player.waitUntil([&, level = level] { return preview.getCurrLevel() != level; }));
        EXPECT_NEAR((player.frame() - start) * Stage::kFrame, seconds, 0.05);
    }
    // The loop sees five changes. Those from 1 to 2, from 2 to 3 and again from 1 to 2 make the
    // three pick-up sounds, the one from 3 to 4 makes the single maximum sound, and the drop from
    // 4 to 1 adds to neither count.
    EXPECT_EQ(timesHeard(sound::kPickUpPower), 3);
    EXPECT_EQ(timesHeard(sound::kPowerMax), 1);
    EXPECT_FALSE(player.sees<Armature>("baozou2"));
}

TEST(HangarPreview, AfterARageUpgradeTheWingmanRagesForTheLongerTime) {
    Player player(veteran().withWingman(1).withUpgrade(UpgradeType::Angry, 1).withGold(100000));
    const HangarPreview& preview = player.goTo<ReadyScene>().getPreview();
    // Read before the purchase, so that the assertion below proves the upgrade really lengthened
    // the rage.
    const float before = player.profile().angryTime;
    player.tap("Button_Upgrade");
    player.waitFor<UpgradeScene1>();
    // Selects the rage track first; the upgrade button then buys for the selected track.
    player.tap("Button_Rage");
    player.tap("Button_Upgrade");
    player.tap("Button_Back");
    player.waitUntilGone<UpgradeScene1>();
    const float rage = player.profile().angryTime;
    ASSERT_GT(rage, before);

    // Levels 1 to 3 take 4 s each, so the boost is due after about 12 s and 13 s is enough to
    // wait.
    ASSERT_TRUE(player.waitUntil([&] { return preview.getWingman()->getBoosting(); }, 13));
    const int start = player.frame();
    // The limit lies one second above the expected length, so a boost that never ends fails here
    // instead of hanging the test.
    ASSERT_TRUE(player.waitUntil([&] { return !preview.getWingman()->getBoosting(); }, rage + 1));
    EXPECT_NEAR((player.frame() - start) * Stage::kFrame, rage, 0.05);
}

TEST(HangarPreview, BulletsLeaveFromTheFighter) {
    Player player(veteran(), {.height = 1067});
    const HangarPreview& preview = player.goTo<ReadyScene>().getPreview();
    // A reference to the manager's own container, so the wait below sees bullets as they are
    // added.
    const auto& bullets = HeroBulletManager::getInstance()->getActiveBullets();
    ASSERT_TRUE(player.waitUntil([&] { return bullets.begin() != bullets.end(); }));
    // Measured as soon as a bullet exists, before it can travel far. World positions are compared
    // because the two nodes need not share a parent.
    EXPECT_LT(glm::distance((*bullets.begin())->worldPosition(), preview.getHero()->worldPosition()), 80);
}

TEST(HangarPreview, AWeaponShownAgainLeavesTheSalvoItHadInFlightBehind) {
    Player player(veteran().withWeapon(2));
    ReadyScene& hangar = player.goTo<ReadyScene>();
    const HangarPreview& preview = hangar.getPreview();
    const Vec2 fighter = preview.getHero()->worldPosition();
    // Shown bullets that are well on their way.
    const auto farFromTheFighter = [&] {
        return std::ranges::count_if(player.findAll<WeaponBullet>(), [&](const WeaponBullet* bullet) {
            return glm::distance(bullet->worldPosition(), fighter) > 150;
        });
    };
    // Without a distant bullet at the start, the final count of 0 would prove nothing.
    ASSERT_TRUE(player.waitUntil([&] { return farFromTheFighter() > 0; }));

    hangar.armWeapon(1);
    // A frame passes with weapon 1 in place, so that weapon 2 really is taken away and shown
    // again. Fresh bullets have no time to get 150 away in these two frames, so a distant one
    // could only be left over from the earlier salvo.
    player.step();
    hangar.armWeapon(2);
    player.step();
    EXPECT_EQ(farFromTheFighter(), 0);
}

TEST(HangarPreview, ASwitchRunsToItsEndBeforeTheProfileFollows) {
    Player player(veteran().withWingman(1));
    ReadyScene& hangar = player.goTo<ReadyScene>();
    Hero* first = hangar.getPreview().getHero();
    const Vec2 spot = first->worldPosition();
    const float firstHealth = player.find<ProgressBar>("ProgressBar_Hp")->getPercent();

    chooseFighter(player, 2);
    // The health bar already shows the newly chosen fighter, at 85% of the first one's value,
    // while the profile still names fighter 1.
    EXPECT_NEAR(player.find<ProgressBar>("ProgressBar_Hp")->getPercent(), firstHealth * 0.85, 0.1);
    // Both requests arrive during the switch to fighter 2 and must be dropped, not queued:
    // afterwards the profile holds fighter 2 and wingman 1.
    chooseFighter(player, 4);
    hangar.armWingman(6);
    EXPECT_EQ(player.profile().getCurrHeroId(), 1);
    player.wait(kMoment);
    EXPECT_EQ(player.profile().getCurrHeroId(), 2);
    EXPECT_EQ(player.profile().getCurrWingmanId(), 1);
    EXPECT_EQ(player.findAll<Hero>().size(), 1u);

    chooseFighter(player, 1);
    player.wait(kMoment);
    // Compares pointers: returning to fighter 1 must bring back the very same Hero object, which
    // therefore has to survive while another is shown.
    EXPECT_EQ(player.findAll<Hero>(), std::vector{first});
    EXPECT_LT(glm::distance(first->worldPosition(), spot), 0.1f);
}

TEST(HangarPreview, SteppingWrapsRoundAndTheMarsSuitBringsItsEquipment) {
    Player player(veteran().withWingman(1));
    ReadyScene& hangar = player.goTo<ReadyScene>();
    // Stepping left from fighter 1 wraps to 4, and stepping right from 4 wraps back to 1.
    hangar.menuLeftHeroCallback();
    player.wait(1);
    EXPECT_EQ(player.profile().getCurrHeroId(), 4);
    hangar.menuRightHeroCallback();
    player.wait(1);
    EXPECT_EQ(player.profile().getCurrHeroId(), 1);

    hangar.armZhanShenSuit();
    player.wait(kMoment);
    EXPECT_EQ(player.profile().getCurrHeroId(), 4);
    EXPECT_EQ(player.savedProfile().wingman, 6);
    EXPECT_EQ(player.savedProfile().weapon, 4);
}

TEST(HangarPreview, IdsWithoutARecordShowNothing) {
    Player player(veteran().with([](UserData& user) {
        user.setCurrHeroId(77);
        user.setCurrWingmanId(77);
        user.setCurrWeaponId(77);
    }));
    // Created before the hangar opens, so that errors logged while it is being built are caught
    // too.
    const LogWatch log;
    ReadyScene& hangar = player.goTo<ReadyScene>();
    // Neither a valid weapon without a fighter to carry it nor another unknown wingman may bring
    // anything into view.
    hangar.armWeapon(4);
    hangar.armWingman(78);
    player.tap("Button_Go");
    // Outlasts the three 4 s levels of the preview's cycle, so the level changes too must cope
    // with having no fighter.
    player.wait(20);
    ASSERT_TRUE(player.sees<ReadyScene>());
    EXPECT_FALSE(log.errors().empty());
    EXPECT_FALSE(player.sees<Hero>());
    EXPECT_FALSE(player.sees<Wingman>());

    // A fighter that has a record must bring the preview back from this state.
    chooseFighter(player, 1);
    player.wait(kMoment);
    EXPECT_EQ(player.profile().getCurrHeroId(), 1);
    EXPECT_TRUE(player.sees<Hero>());
}

}  // namespace
}  // namespace tests
