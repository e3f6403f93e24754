/*
 * Tests how the profile is written to the key-value store and read back. The tests put sound or
 * damaged entries into the store, call loadData and compare the getters with what a new profile
 * holds. Later ones cross a process boundary: a child saves and exits or is killed, and the parent
 * reads what is left on disk. A save needs a finished guide, so tests that write guideMark
 * themselves and then save set it to 21 first.
 */
#include <sys/wait.h>

#include <csignal>
#include <thread>

#include "engine/io/Files.h"
#include "tests/game-support/FullDisk.h"
#include "tests/game-support/ProfileNotice.h"
#include "tests/profile/Fixture.h"
#include "tests/support/Stage.h"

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
    // The save above was skipped altogether, so not even the guide mark was written.
    EXPECT_EQ(store().size(), 0U);
    profile.setGuideMark(GuideMark::Finished);
    profile.saveData();
    // A newly made store is counted here, not the one in use, so the 32 entries must have reached
    // the disk.
    EXPECT_EQ(engine::KeyValueStore().size(), 32U);
}

TEST_F(Storage, EntriesKeepTheirKeysAndForms) {
    profile.setOwnGolds(-1234);
    // The stars are set for level 3 before level 1, yet the saved list is in order of level.
    profile.setStar(3, 1);
    profile.setStar(1, 2);
    profile.setEneryNum(5);
    // The countdown starts at 600, and 0.3 seconds leave 599.7; the entry holds whole seconds, so
    // it reads 599.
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

// The levels reached are set to 5 and 2, but loading opens all 36 levels and all 12 boss levels
// whatever was saved. The clicked level does not survive either and goes back to 1.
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
    // The encoded text is MTIzNDU2, and the line break lands after its first four characters.
    // Decoding ends there, so only "123" is left of "123456".
    store().setString(key("ownGolds"), base64_encode("123456").insert(4, "\n"));
    store().setString(key("ownGuardNums"), "!!!!");
    // This entry is read as an integer, so a string in its place counts as no value and the first
    // fighter stays.
    store().setString(key("currHeroId"), "of another type");
    // The year has more digits than an int can hold and the rest of the date is absent; loading
    // must get past it to the other entries.
    storeText("lastdayStr", "99999999999-");
    profile.loadData();
    EXPECT_EQ(profile.getOwnGolds(), 123);
    EXPECT_EQ(profile.getGuardNum(), 0);
    EXPECT_EQ(profile.getCurrHeroId(), 1);
    // These two were saved whole, and damage to their neighbours must not cost the player either
    // of them.
    EXPECT_EQ(profile.getNukeNum(), 7);
    EXPECT_EQ(profile.getLevelStar(2), 3);
}

TEST_F(Storage, AMapThatIsNotTheExpectedJsonKeepsItsDefault) {
    // One bad element spoils the whole map: the row that ends in null has a good entry for hero 3,
    // which is not taken over. The other rows lack a value, have a key or value of the wrong type,
    // or never close the list. The million open brackets would exhaust the stack of a parser that
    // recurses without a limit.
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
        // Only the start of the text is printed on failure, because the last one is a million
        // characters long.
        EXPECT_THAT(profile.ownHeroData(), ElementsAre(Pair(1, 1), Pair(2, 1), Pair(4, 1)))
            << text.substr(0, 40);
    }
    // A well-formed map replaces the default instead of being merged with it, so heroes 1, 2 and 4
    // are gone. This also proves that the loop above did not pass merely because the entry is
    // ignored.
    storeText("ownHeros", R"([{"key":3,"value":1}])");
    profile.loadData();
    EXPECT_THAT(profile.ownHeroData(), ElementsAre(Pair(3, 1)));
}

TEST_F(Storage, NumbersOutOfRangeLoadAsANewProfilesAndTheRestAsTheyWere) {
    // Each row stores a text under a name, loads, and reads one number through a pointer to its
    // getter. The rows sit on both sides of a limit: -1 energy becomes the new profile's 10, while
    // 0 is a valid amount and stays 0. The largest int is kept as it is.
    const struct {
        const char* name;
        const char* text;
        int (UserData::*read)() const;
        int loaded;
    } numbers[] = {
        {"ownGolds", "-1234", &UserData::getOwnGolds, 0},
        {"ownGolds", "0", &UserData::getOwnGolds, 0},
        {"ownNukeNums", "-1", &UserData::getNukeNum, 0},
        {"ownNukeNums", "2147483647", &UserData::getNukeNum, 2147483647},
        {"ownGuardNums", "-3", &UserData::getGuardNum, 0},
        {"eneryNum", "-1", &UserData::getEneryNum, 10},
        {"eneryNum", "0", &UserData::getEneryNum, 0},
        {"eneryNum", "25", &UserData::getEneryNum, 25},  // Bought.
    };
    for (const auto& [name, text, read, loaded] : numbers) {
        storeText(name, text);
        profile.loadData();
        EXPECT_EQ((profile.*read)(), loaded) << name << " " << text;
    }

    const struct {
        const char* name;
        int stored;
        int loaded;
    } integers[] = {
        {"tempHighScore", -5, 0},
        {"tempHighScore", 0, 0},
        {"tempHighScore", 987654, 987654},
    };
    for (const auto& [name, stored, loaded] : integers) {
        // The score is stored as a plain integer under its own name, unlike the entries whose
        // names go through key().
        store().setInteger(name, stored);
        profile.loadData();
        EXPECT_EQ(profile.getTempHighestScore(), loaded) << stored;
    }

    // The marks 20 and 21 are kept, while 22 and -1 fall back to 0, so a stored number is never
    // turned into a mark beyond the last.
    for (const auto& [stored, loaded] : {std::pair{-1, 0}, {22, 0}, {0, 0}, {20, 20}, {21, 21}}) {
        store().setInteger(key("guideMark"), stored);
        profile.loadData();
        EXPECT_EQ(static_cast<int>(profile.getGuideMark()), loaded) << stored;
    }
}

TEST_F(Storage, ACountdownOutOfRangeStartsAfresh) {
    storeText("eneryNum", "5");
    // Both ends of the range are valid: 0 and 600 are kept, while 601 and -1 start again at 600.
    for (const auto& [stored, loaded] :
         {std::pair{"-1000000", 600}, {"601", 600}, {"-1", 600}, {"0", 0}, {"600", 600}, {"37", 37}}) {
        storeText("eneryTimeCountDown", stored);
        profile.loadData();
        EXPECT_EQ(profile.getEneryCountTime(), loaded) << stored;
    }
    storeText("eneryTimeCountDown", "-1000000");
    profile.loadData();
    // These 300 frames of 1/60 second make 5 seconds, far less than the 600 of a fresh countdown,
    // so no energy may be added. A countdown left at -1000000 would already count as run out.
    for (int frame = 0; frame < 300; ++frame) profile.update(1.0f / 60);
    EXPECT_EQ(profile.getEneryNum(), 5);
}

TEST_F(Storage, MapEntriesOutOfRangeLoadAsANewProfilesAndTheRestAsTheyWere) {
    // Without a finished guide, the saveData further down would write nothing.
    store().setInteger(key("guideMark"), 21);
    // Unlike malformed JSON, a value out of range costs only its own entry. Hero 1 falls back to
    // the new profile's 1, hero 2 keeps its valid 0, and hero 3, which a new profile does not
    // have, disappears.
    storeText("ownHeros",
              R"([{"key":1,"value":5},{"key":2,"value":0},{"key":3,"value":-1},{"key":4,"value":1}])");
    // A level has 0 to 3 stars, so the 4 and the -1 are dropped and those levels read as 0.
    storeText("LevelStars",
              R"([{"key":1,"value":3},{"key":2,"value":4},{"key":3,"value":-1},{"key":4,"value":0}])");
    storeText("threeStarRewards", R"([{"key":5,"value":1},{"key":6,"value":2}])");
    storeText("upgradeData1", R"([{"key":1,"value":5},{"key":2,"value":6},{"key":3,"value":0}])");
    profile.setCurrHeroId(1);
    profile.loadData();
    EXPECT_THAT(profile.ownHeroData(), ElementsAre(Pair(1, 1), Pair(2, 0), Pair(4, 1)));
    EXPECT_EQ(profile.getLevelStar(1), 3);
    EXPECT_EQ(profile.getLevelStar(2), 0);
    EXPECT_EQ(profile.getLevelStar(3), 0);
    EXPECT_TRUE(profile.isGetLevelStarRewards(5));
    EXPECT_FALSE(profile.isGetLevelStarRewards(6));
    EXPECT_EQ(profile.getUserUpgradeLevel(UpgradeType::Plane), 5);
    EXPECT_EQ(profile.getUserUpgradeLevel(UpgradeType::Shield), 0);

    profile.saveData();
    // The dropped levels 2 and 3 are not written back as zeros, while level 4 keeps the 0 it was
    // stored with.
    EXPECT_EQ(base64_decode(store().getString(key("LevelStars"))),
              R"([{"key":1,"value":3},{"key":4,"value":0}])");
}

TEST_F(Storage, DatesThatAreNoDaysLoadAsNone) {
    store().setInteger(key("guideMark"), 21);
    // Month 13, month 0 and 30 February become 0-0-0, the form that stands for no date. That form
    // must itself load unchanged.
    for (const auto& [stored, loaded] : {std::pair{"2015-13-7", "0-0-0"},
                                         {"2015-2-30", "0-0-0"},
                                         {"2015-0-7", "0-0-0"},
                                         {"2015-2-29", "2015-2-29"},
                                         {"0-0-0", "0-0-0"},
                                         {"2014-10-25", "2014-10-25"}}) {
        storeText("lastGetAwardDayStr", stored);
        profile.loadData();
        // The date is checked by way of a second save, which writes out what loading made of it.
        profile.saveData();
        EXPECT_EQ(base64_decode(store().getString(key("lastGetAwardDayStr"))), loaded) << stored;
    }
    for (const int firstDay : {-1, 0, 1151301, 1150230, 9900}) {
        store().setInteger("firstEnterGameDay", firstDay);
        profile.loadData();
        EXPECT_FALSE(profile.isTimeToPopEvaluation()) << firstDay;  // Today is the first day.
    }
}

TEST(LoadedProfile, EquipmentWithoutARecordLoadsAsANewProfiles) {
    const tests::Sandbox sandbox;
    UserData& profile = sandbox.loadVeteran();
    // Stores the three chosen ids as integers, loads the profile and returns what it settled on,
    // in the order fighter, wingman, weapon.
    const auto load = [&](int fighter, int wingman, int weapon) {
        engine::KeyValueStore& store = engine::KeyValueStore::instance();
        store.setInteger(tests::ProfileTest::key("currHeroId"), fighter);
        store.setInteger(tests::ProfileTest::key("currWingmanId"), wingman);
        store.setInteger(tests::ProfileTest::key("currWeaponId"), weapon);
        profile.loadData();
        return std::array{profile.getCurrHeroId(), profile.getCurrWingmanId(), profile.getCurrWeaponId()};
    };
    EXPECT_THAT(load(99, 99, 99), ElementsAre(1, 0, 0));
    // Zero is no fighter, so it turns into 1; for the wingman and the weapon it is the value a new
    // profile has, and the last row shows it kept.
    EXPECT_THAT(load(0, -1, -4), ElementsAre(1, 0, 0));
    EXPECT_THAT(load(3, 6, 4), ElementsAre(3, 6, 4));
    EXPECT_THAT(load(4, 0, 0), ElementsAre(4, 0, 0));
}

TEST_F(Storage, APlayerIsToldOncePerRunThatProgressCannotBeSaved) {
    tests::Stage stage;
    stage.scene();
    const std::string notice = "Your progress cannot be saved in\n" + engine::dataDirectory().string();
    // A frame is stepped before looking, so that a notice raised by the last save has had time to
    // appear.
    const auto told = [&] {
        stage.step();
        return tests::profileNotice();
    };
    const auto saveGold = [&](int gold) {
        profile.setOwnGolds(gold);
        profile.saveData();
    };
    {
        // Saving fails for as long as this object lives; the end of the block makes the disk
        // usable again.
        const tests::FullDisk full;
        saveGold(100);
        EXPECT_EQ(told(), notice);
        stage.wait(10);
        EXPECT_EQ(told(), notice) << "it stays until the player closes it";
        tests::closeProfileNotice(stage);
        // A second failure after the notice was closed must stay silent.
        saveGold(200);
        EXPECT_EQ(told(), "");
    }
    // Neither 100 nor 200 reached the disk, and -1 is the answer when no gold is saved.
    EXPECT_EQ(tests::Sandbox::savedGold(), -1);
    saveGold(300);
    EXPECT_EQ(tests::Sandbox::savedGold(), 300);
    EXPECT_EQ(told(), "");
    {
        // The successful save in between does not arm the notice again: once per run holds even
        // for a new failure. The 400 is lost and the 300 saved before it survives.
        const tests::FullDisk full;
        saveGold(400);
        EXPECT_EQ(told(), "");
    }
    EXPECT_EQ(tests::Sandbox::savedGold(), 300);
}

TEST(SavedProfile, IsReadBackByAnotherProcess) {
    const tests::Sandbox sandbox;
    // Runs in the child process. No saveData is called here, so whatever the parent finds was
    // saved by the calls themselves. Leaving through _Exit skips destructors and exit handlers,
    // which keeps a late save at shutdown from hiding a missing one.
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
    // The death test runs play in a process of its own, so this process's memory learns nothing of
    // the changes and must get them from disk.
    ASSERT_EXIT(play(), testing::ExitedWithCode(0), "");

    UserData& profile = sandbox.load();
    EXPECT_TRUE(profile.isGuideFinished());
    // Of the 61500 gold 61000 were spent, and the 1 set last is not seen because nothing saved it.
    EXPECT_EQ(profile.getOwnGolds(), 500);
    EXPECT_EQ(profile.getGuardNum(), 3);
    EXPECT_TRUE(profile.isBoughtHero(3));
    EXPECT_EQ(profile.getUserUpgradeLevel(UpgradeType::Plane), 1);
    EXPECT_EQ(profile.getCurrWingmanId(), 6);
    EXPECT_EQ(profile.getCurrWeaponId(), 4);
    EXPECT_EQ(profile.getBossLevelStar(12), 2);
    EXPECT_TRUE(profile.isGetLevelStarRewards(9));
    // Rewards for levels and for boss levels are kept apart, so number 9 taken in one does not
    // count in the other.
    EXPECT_FALSE(profile.isGetBossLevelStarRewards(9));
    EXPECT_EQ(profile.getTempHighestScore(), 800);
    EXPECT_TRUE(profile.getIsEvaluated());
    EXPECT_FALSE(profile.getSoundOn());
    // The name is not carried over to the next run.
    EXPECT_EQ(profile.getUsername(), "None");
}

/// Stars for a save, which differ from those of the save before: a mix of two saves shows.
int starsFor(int number) {
    // Gives 1 to 3, and neighbouring numbers always differ: 7 gives 2, 8 gives 3 and 9 gives 1.
    return 1 + number % 3;
}

/// Saves the profile for ever, each time with the next number, or stars made from it, in entries from first
/// to last.
/// Writes a byte to the pipe for every save that is complete.
[[noreturn]] void keepSaving(int pipe) {
    UserData& profile = *UserData::getInstance();
    // Counting goes on from the gold loaded last, so the gold tells the parent how many saves were
    // made since.
    for (int number = profile.getOwnGolds() + 1;; ++number) {
        profile.setOwnGolds(number);
        profile.setTempHighestScore(number);
        for (int level = 1; level <= UserData::kMaxLevel; ++level) profile.setStar(level, starsFor(number));
        profile.setBossStar(1, starsFor(number));
        profile.saveData();
        // The byte goes out only after saveData has returned, so the parent can never count a save
        // that is not finished.
        if (write(pipe, "!", 1) != 1) std::_Exit(1);
    }
}

// Each round forks a child that saves without pause, kills it, and loads what is on disk. The gold
// names the save that was found, and the score and the stars must belong to that same save.
TEST_F(Storage, TwoHundredKillsInTheMiddleOfSavingEachLeaveTheLastSaveWhole) {
    for (int round = 0; round < 200; ++round) {
        const int before = profile.getOwnGolds();
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t game = fork();
        // The call never returns, so the child cannot run on into the parent's half of the test.
        if (game == 0) keepSaving(ends[1]);
        // The parent must give up its copy of the writing end, or the reading loop below would
        // wait for ever instead of meeting the end of the pipe.
        close(ends[1]);

        // The kill comes after one save, at a different point of the next ones in each round.
        char byte = 0;
        ASSERT_EQ(read(ends[0], &byte, 1), 1);
        // The delay grows by 37 microseconds a round, from 0 to 7363, which moves the kill through
        // the work of saving.
        std::this_thread::sleep_for(std::chrono::microseconds(37 * round));
        kill(game, SIGKILL);
        // Once the child is reaped nothing can write to the files or the pipe any more.
        waitpid(game, nullptr, 0);
        // The byte read before the kill is the first save; the loop adds those still waiting in
        // the pipe.
        int saves = 1;
        while (read(ends[0], &byte, 1) == 1) ++saves;
        close(ends[0]);

        // The child wrote from its own copy of memory, so the store here is out of date and has to
        // be read afresh.
        store() = engine::KeyValueStore();
        profile.loadData();
        const int number = profile.getOwnGolds();
        // The kill may fall after a save is complete but before its byte is sent, hence one more
        // is allowed. With 10 gold before and 4 bytes received, 14 and 15 are both right.
        ASSERT_THAT(number - before, testing::AnyOf(saves, saves + 1)) << "round " << round;
        ASSERT_EQ(profile.getTempHighestScore(), number) << "round " << round;
        // The first and last level and the boss level are set at different moments of the loop, so
        // a save torn in the middle would show unequal stars.
        const std::array stars{profile.getLevelStar(1), profile.getLevelStar(UserData::kMaxLevel),
                               profile.getBossLevelStar(1)};
        ASSERT_THAT(stars, testing::Each(starsFor(number))) << "round " << round;
        ASSERT_EQ(store().size(), 32U) << "round " << round;
    }
}

}  // namespace
