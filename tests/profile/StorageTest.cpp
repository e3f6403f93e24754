#include <sys/wait.h>

#include <csignal>
#include <thread>

#include "tests/profile/Fixture.h"

namespace {
using namespace zorvanta;
using Storage = tests::ProfileTest;
using testing::ElementsAre;
using testing::Pair;

TEST_F(Storage, ANewPlayersProfile) {
    EXPECT_THAT(profile.ownHeroData(), ElementsAre(Pair(1, 1), Pair(2, 1), Pair(4, 1)));
    EXPECT_TRUE(profile.isUnlockWeapon(4) && profile.isUnlockWingman(6));
    EXPECT_TRUE(profile.getMusicOn() && profile.getSoundOn() && profile.getVibrationOn() &&
                profile.getNotificationState());
    EXPECT_EQ(profile.getCurrHeroKey(), PairInt(1, 1));
    EXPECT_EQ(profile.getOwnGolds(), 0);
    EXPECT_EQ(profile.getEneryNum(), 10);
    EXPECT_EQ(profile.getEneryCountTime(), 600);
}

TEST_F(Storage, NothingIsSavedUntilTheTutorialIsFinished) {
    profile.setGuideMark(GuideMark::WeaponTip);
    profile.saveData();
    EXPECT_EQ(store().size(), 0U);
    profile.setGuideMark(GuideMark::Finished);
    profile.saveData();
    EXPECT_EQ(engine::KeyValueStore().size(), 32U);
}

TEST_F(Storage, EntriesKeepTheirKeysAndForms) {
    profile.setOwnGolds(-1234);
    profile.setStar(3, 1);
    profile.setStar(1, 2);
    profile.setEneryNum(5);
    profile.update(0.3f);
    profile.saveData();
    const auto text = [](const std::string& key) { return base64_decode(store().getString(key)); };
    EXPECT_EQ(text("2c857c3729a5ff06d844cfb8296f5e1c"), "-1234");  // The digest of "ownGolds".
    EXPECT_EQ(text(key("eneryTimeCountDown")), "599");
    EXPECT_EQ(text(key("LevelStars")), R"([{"key":1,"value":2},{"key":3,"value":1}])");
    EXPECT_EQ(text(key("upgradeData4")), "[]");
    EXPECT_EQ(text(key("lastdayStr")), "0-0-0");
    EXPECT_EQ(store().getInteger(key("guideMark")), 21);
    EXPECT_EQ(store().getInteger("lastAddEnergyTime"), tests::Sandbox::kStartTime);
}

TEST_F(Storage, EveryLevelIsOpenAfterLoading) {
    profile.setCurrLevel(5);
    profile.setCurrBossLevel(2);
    profile.setClickLevel(4);
    profile.saveData();
    profile.loadData();
    EXPECT_EQ(profile.currLevel(), 36);
    EXPECT_EQ(profile.currBossLevel(), 12);
    EXPECT_EQ(profile.getClickLevel(), 1);
}

TEST_F(Storage, ADamagedEntryLeavesTheOthersAlone) {
    profile.setOwnNukeNum(7);
    profile.setStar(2, 3);
    profile.saveData();
    store().setString(key("ownGolds"), base64_encode("123456").insert(4, "\n"));
    store().setString(key("ownGuardNums"), "!!!!");
    store().setString(key("currHeroId"), "of another type");
    storeText("lastdayStr", "99999999999-");
    profile.loadData();
    EXPECT_EQ(profile.getOwnGolds(), 123);
    EXPECT_EQ(profile.getGuardNum(), 0);
    EXPECT_EQ(profile.getCurrHeroId(), 1);
    EXPECT_EQ(profile.getNukeNum(), 7);
    EXPECT_EQ(profile.getLevelStar(2), 3);
}

TEST_F(Storage, AMapThatIsNotTheExpectedJsonKeepsItsDefault) {
    const std::string texts[] = {
        "",
        "{}",
        "[1]",
        R"([{"key":3}])",
        R"([{"key":"3","value":1}])",
        R"([{"key":3,"value":1.5}])",
        R"([{"key":3,"value":1},null])",
        R"([{"key":3,"value":1})",
        std::string(1000000, '['),
    };
    for (const std::string& text : texts) {
        storeText("ownHeros", text);
        profile.loadData();
        EXPECT_THAT(profile.ownHeroData(), ElementsAre(Pair(1, 1), Pair(2, 1), Pair(4, 1)))
            << text.substr(0, 40);
    }
    storeText("ownHeros", R"([{"key":3,"value":1}])");
    profile.loadData();
    EXPECT_THAT(profile.ownHeroData(), ElementsAre(Pair(3, 1)));
}

TEST(SavedProfile, IsReadBackByAnotherProcess) {
    const tests::Sandbox sandbox;
    const auto play = [&] {
        UserData& profile = sandbox.loadVeteran();
        profile.setOwnGolds(61500);
        profile.buyBaoFengPack();
        profile.setCurrHeroId(3);
        profile.setCurrWingmanId(6);
        profile.setCurrWeaponId(4);
        profile.setBossStar(12, 2);
        profile.setLevelStarRewardsGot(9);
        profile.setTempHighestScore(800);
        profile.setEvaluated();
        profile.setSoundOn(false);
        profile.setUsername("Ace");
        profile.upgradeOneLevel(UpgradeType::Plane);
        profile.setOwnGolds(1);  // Never saved.
        std::_Exit(0);
    };
    ASSERT_EXIT(play(), testing::ExitedWithCode(0), "");

    UserData& profile = sandbox.load();
    EXPECT_TRUE(profile.isGuideFinished());
    EXPECT_EQ(profile.getOwnGolds(), 500);
    EXPECT_EQ(profile.getGuardNum(), 3);
    EXPECT_TRUE(profile.isBoughtHero(3));
    EXPECT_EQ(profile.getUserUpgradeLevel(UpgradeType::Plane), 1);
    EXPECT_EQ(profile.getCurrWingmanId(), 6);
    EXPECT_EQ(profile.getCurrWeaponId(), 4);
    EXPECT_EQ(profile.getBossLevelStar(12), 2);
    EXPECT_TRUE(profile.isGetLevelStarRewards(9));
    EXPECT_FALSE(profile.isGetBossLevelStarRewards(9));
    EXPECT_EQ(profile.getTempHighestScore(), 800);
    EXPECT_TRUE(profile.getIsEvaluated());
    EXPECT_FALSE(profile.getSoundOn());
    EXPECT_EQ(profile.getUsername(), "None");
}

/// Saves the profile for ever, each time with the next number in entries from first to last.
/// Writes a byte to the pipe for every save that is complete.
[[noreturn]] void keepSaving(int pipe) {
    UserData& profile = *UserData::getInstance();
    for (int number = profile.getOwnGolds() + 1;; ++number) {
        profile.setOwnGolds(number);
        profile.setTempHighestScore(number);
        for (int level = 1; level <= UserData::kMaxLevel; ++level) profile.setStar(level, number);
        profile.setBossStar(1, number);
        profile.saveData();
        if (write(pipe, "!", 1) != 1) std::_Exit(1);
    }
}

TEST_F(Storage, TwoHundredKillsInTheMiddleOfSavingEachLeaveTheLastSaveWhole) {
    for (int round = 0; round < 200; ++round) {
        const int before = profile.getOwnGolds();
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t game = fork();
        if (game == 0) keepSaving(ends[1]);
        close(ends[1]);

        // The kill comes after one save, at a different point of the next ones in each round.
        char byte = 0;
        ASSERT_EQ(read(ends[0], &byte, 1), 1);
        std::this_thread::sleep_for(std::chrono::microseconds(37 * round));
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);
        int saves = 1;
        while (read(ends[0], &byte, 1) == 1) ++saves;
        close(ends[0]);

        store() = engine::KeyValueStore();
        profile.loadData();
        const int number = profile.getOwnGolds();
        ASSERT_THAT(number - before, testing::AnyOf(saves, saves + 1)) << "round " << round;
        const std::array others{profile.getTempHighestScore(), profile.getLevelStar(1),
                                profile.getLevelStar(UserData::kMaxLevel), profile.getBossLevelStar(1)};
        ASSERT_THAT(others, testing::Each(number)) << "round " << round;
        ASSERT_EQ(store().size(), 32U) << "round " << round;
    }
}

}  // namespace
