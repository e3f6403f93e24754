/*
 * Tests what gold, cards and consumables do to the profile, and how bought upgrades turn into
 * battle values. Prices come from the small tables that the fixtures write, and the amounts of
 * gold are chosen to lie just below or exactly at them. A table has to be written before the
 * profile is loaded, so tests that need other upgrade records write them and load again. Where the
 * saved gold is checked, no test calls saveData first: the purchase itself has to store it.
 */
#include <climits>

#include "data/DataCenter.h"
#include "tests/profile/Fixture.h"
#include "tests/support/LogWatch.h"

namespace {
using namespace zorvanta;
using Purchases = tests::ProfileTest;
using tests::Sandbox;

TEST_F(Purchases, AnUnlockNeedsItsRecordAndItsFullPrice) {
    // One short of the price of weapon 1, while weapon 2 has no record at all.
    profile.setOwnGolds(499);
    EXPECT_FALSE(profile.unlockWeapon(1));
    EXPECT_FALSE(profile.unlockWeapon(2));
    EXPECT_FALSE(profile.buyBaoFengPack());
    EXPECT_FALSE(profile.isUnlockWeapon(1));
    // 499 + 901 = 1400 pays for exactly 500 and 900, so a refused purchase that had taken any gold
    // would show here.
    profile.addGolds(901);
    EXPECT_TRUE(profile.unlockWeapon(1));
    EXPECT_TRUE(profile.unlockWingman(3));
    EXPECT_TRUE(profile.isUnlockWeapon(1) && profile.isUnlockWingman(3));
    EXPECT_EQ(profile.getCurrWeaponId(), 0);
    EXPECT_EQ(Sandbox::savedGold(), 0);
}

TEST_F(Purchases, TheHangarPointsOutOnlyWhatIsHintedUnownedAndAffordable) {
    profile.setOwnGolds(499);
    // Weapon 5 for 1 and wingman 1 for 100 are affordable already, but they are not among the
    // hinted ones.
    EXPECT_FALSE(profile.weaponBtnIsShow() || profile.wingmanBtnIsShow());
    profile.setOwnGolds(900);
    EXPECT_TRUE(profile.weaponBtnIsShow() && profile.wingmanBtnIsShow());
    profile.openCards({CardData::Kind::Weapon, 1});
    profile.openCards({CardData::Kind::Wingman, 3});
    EXPECT_FALSE(profile.weaponBtnIsShow() || profile.wingmanBtnIsShow());
    // Cards cost no gold, so the 900 are still there and losing the wingman is enough to bring the
    // hint back.
    profile.setLockWingman(3);
    EXPECT_TRUE(profile.wingmanBtnIsShow());
}

TEST_F(Purchases, CardsOfferWhatIsMissingBestFirst) {
    // Weapon 4 is passed over although it has a record, and 2 and 3 are offered without one. The
    // offer is 0 once none of the others is missing.
    for (const int id : {5, 3, 2, 1, 0}) {
        EXPECT_EQ(profile.getRecommandWeaponByCard(), id);
        profile.openCards({CardData::Kind::Weapon, id});
    }
    for (const int id : {3, 2, 1, 0}) {
        EXPECT_EQ(profile.getRecommandWingmanByCard(), id);
        profile.openCards({CardData::Kind::Wingman, id});
    }
    profile.openCards({CardData::Kind::Fighter});
    EXPECT_TRUE(profile.isBoughtHero(3));
}

TEST_F(Purchases, GoldStopsAtTheLargestInt) {
    profile.setOwnGolds(INT_MAX - 100);
    profile.openCards({.kind = CardData::Kind::Gold, .count = 500});
    EXPECT_EQ(Sandbox::savedGold(), INT_MAX);
}

TEST_F(Purchases, ConsumablesRunOut) {
    profile.setOwnNukeNum(1);
    EXPECT_FALSE(profile.useAGuard());
    EXPECT_TRUE(profile.useANuke());
    EXPECT_FALSE(profile.useANuke());
    EXPECT_EQ(profile.getNukeNum(), 0);
}

/// Level L of track T costs 100, and has the values 1000 T + L and 10 T + L.
struct Upgrades : tests::ProfileTest {
    Upgrades() {
        std::string records;
        for (int track = 1; track <= 6; ++track) {
            // Level 0 needs records too, because the battle values of a track that was not
            // upgraded are read from it.
            for (int level = 0; level <= 5; ++level) {
                records += format(R"(<u id="%d" level="%d" costGold="100" value1="%d" value2="%d"/>)", track,
                                  level, 1000 * track + level, 10 * track + level);
            }
        }
        sandbox.writeTable("Upgrades", records);
        // The base constructor has already loaded the profile, before this table was written.
        sandbox.loadVeteran();
    }
};

TEST_F(Upgrades, EachTrackFeedsItsOwnBattleValues) {
    profile.setOwnGolds(100);
    ASSERT_TRUE(profile.upgradeOneLevel(UpgradeType::Bomb));
    profile.calculateUpgradeValues();
    // The distinct numbers show which record a value came from: track 2 at level 0 holds 2000 and
    // 20, which become a guardTime of 2 and a guardCD of 20.
    EXPECT_EQ(profile.heroHpFactor, 10);
    EXPECT_EQ(profile.heroDamageFactor, 0.1f);
    EXPECT_EQ(profile.guardTime, 2);
    EXPECT_EQ(profile.guardCD, 20);
    EXPECT_EQ(profile.angryTime, 3);
    EXPECT_EQ(profile.weaponDamageFactor, 40);
    EXPECT_EQ(profile.wingmanDamageFactor, 50);
    // Only this track was raised, so its values are those of level 1.
    EXPECT_EQ(profile.nukeDamage, 6001);
    EXPECT_EQ(profile.nukeCD, 61);
    // The factor comes on top of the base value: 800 + 800 * 10 = 8800.
    EXPECT_EQ(HeroData{.hp = 800}.getUpgradedHp(), 8800);
}

TEST_F(Upgrades, AreBoughtUpToTheTopForOneFighter) {
    profile.calculateUpgradeValues();
    profile.setOwnGolds(99);
    EXPECT_FALSE(profile.upgardeBtnIsShow());
    EXPECT_FALSE(profile.upgradeOneLevel(UpgradeType::Plane));

    profile.setOwnGolds(5000);
    for (const UpgradeType track : kUpgradeTypes) {
        EXPECT_TRUE(profile.upgardeBtnIsShow());
        EXPECT_FALSE(profile.isUpgradeTopAll(1));
        int level = 0;
        // The sixth try is beyond the top level. It must cost nothing and leave the level at 5.
        for (int tries = 0; tries < 6; ++tries) profile.upgradeOneLevel(track, &level);
        EXPECT_EQ(level, 5);
    }
    // Six tracks of five levels at 100 each take 3000 of the 5000.
    EXPECT_EQ(Sandbox::savedGold(), 2000);
    EXPECT_TRUE(profile.isUpgradeTopAll(1));
    EXPECT_FALSE(profile.upgardeBtnIsShow());

    // Levels belong to a fighter, so another one starts from 0.
    profile.setCurrHeroId(2);
    EXPECT_EQ(profile.getUserUpgradeLevel(UpgradeType::Plane), 0);
}

TEST_F(Purchases, AnUpgradeWithoutItsRecordIsRefusedAndReported) {
    // The only record is for level 3, so neither the first level of a track nor the values of
    // level 0 can be found.
    sandbox.writeTable("Upgrades", R"(<u id="1" level="3" costGold="1"/>)");
    sandbox.loadVeteran().setOwnGolds(1000);
    EXPECT_FALSE(profile.upgradeOneLevel(UpgradeType::Plane));
    EXPECT_FALSE(profile.upgradeOneLevel(UpgradeType::Bomb));
    EXPECT_EQ(profile.getOwnGolds(), 1000);

    const tests::LogWatch log;
    // A value set beforehand shows that the failed calculation leaves it alone.
    profile.guardTime = 4;
    profile.calculateUpgradeValues();
    EXPECT_THAT(log.lines(), testing::Contains("Assert failed: upgrade data should not null"));
    EXPECT_EQ(profile.guardTime, 4);
}

}  // namespace
