#include "engine/core/WallClock.h"
#include "host/device/Toast.h"
#include "logic/profile/ProfileText.h"
#include "tests/profile/Fixture.h"
#include "tests/support/Stage.h"

namespace {
using namespace zorvanta;
using tests::Sandbox;

struct Calendar : tests::ProfileTest {
    Calendar() { stage.scene(); }

    /// Takes the reward that must be due on that date, and returns its day of the streak.
    int signIn(const std::string& date) {
        profile.setTodayByString(date + "-08:00:00");
        EXPECT_FALSE(profile.isGetTodayDailyAward()) << date;
        const int day = profile.getDailyDays();
        profile.getTodayDailyAward();
        EXPECT_TRUE(profile.isGetTodayDailyAward()) << date;
        EXPECT_EQ(profile.getDailyDays(), day) << date;
        return day;
    }

    tests::Stage stage;
};

/// A first start and a later visit, by the wall clock in UTC, and whether the rating prompt is due then.
struct RatingCase {
    std::time_t firstStart, later;
    bool asked;
};

void inUtc() {
    setenv("TZ", "UTC0", 1);
    tzset();
}

TEST(DateText, MissingPartsOfADate) {
    EXPECT_EQ(parseServerDate("2014-10-25-12:30:00"), (ThreeInt{2014, 10, 25}));
    EXPECT_EQ(parseServerDate("2014-10-25"), (ThreeInt{2014, 10, 0}));
    EXPECT_EQ(parseServerDate("error"), ThreeInt{});
    ThreeInt date{1, 2, 3};
    parseDate(date, "2015-3");
    EXPECT_EQ(date, (ThreeInt{2015, 2, 2015}));
}

TEST_F(Calendar, NothingIsOfferedWithoutTheServersDate) {
    EXPECT_TRUE(profile.isGetTodayDailyAward());
}

TEST_F(Calendar, AWeeksRewardsAcrossRestartsAndTheNewYear) {
    int day = 0;
    for (const char* date :
         {"2014-12-29", "2014-12-30", "2014-12-31", "2015-1-1", "2015-1-2", "2015-1-3", "2015-1-4"}) {
        EXPECT_EQ(signIn(date), ++day);
        profile.loadData();
    }
    EXPECT_EQ(Sandbox::savedGold(), 500 + 1000 + 1200 + 2000);
    EXPECT_EQ(profile.getGuardNum(), 2 + 5);
    EXPECT_EQ(profile.getNukeNum(), 3);
    EXPECT_EQ(host::Toast::showing().back(), "Get2000Gold coins");
    EXPECT_EQ(signIn("2015-1-5"), 1);
    EXPECT_EQ(signIn("2015-1-6"), 2);
}

TEST_F(Calendar, AMissedDayStartsTheStreakOver) {
    signIn("2014-10-22");
    signIn("2014-10-23");
    EXPECT_EQ(signIn("2014-10-25"), 1);
    EXPECT_EQ(signIn("2014-10-26"), 2);
}

TEST_F(Calendar, ADateThatSharesItsIdWithTheLastRewardIsStillDue) {
    ASSERT_EQ((ThreeInt{2015, 3, 5}.id()), (ThreeInt{2015, 5, 3}.id()));
    signIn("2015-3-5");
    EXPECT_EQ(signIn("2015-5-3"), 1);
}

TEST_F(Calendar, DaylightSavingNeitherBreaksNorRepeatsADay) {
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    for (const auto& streak : {std::array{"2015-3-28", "2015-3-29", "2015-3-30"},
                               std::array{"2015-10-24", "2015-10-25", "2015-10-26"}}) {
        int day = 0;
        for (const char* date : streak) EXPECT_EQ(signIn(date), ++day) << date;
    }
}

TEST_F(Calendar, AbsurdDatesStillGiveADayOfTheWeek) {
    for (const char* date : {"2015-3-5", "2015-3-1", "99999999999-99999999999-99999999999", "2015-3-6"}) {
        EXPECT_EQ(signIn(date), 1);
    }
}

TEST_F(Calendar, TheRatingIsAskedForOnALaterDayUntilItIsGiven) {
    inUtc();
    profile.loadData();
    EXPECT_EQ(profile.getLocalToDay(), (ThreeInt{114, 10, 25}));
    EXPECT_FALSE(profile.isTimeToPopEvaluation());

    profile.setGuideMark(GuideMark::Finished);
    profile.saveData();
    Sandbox::passTime(24 * 60 * 60);
    profile.loadData();
    EXPECT_TRUE(profile.isTimeToPopEvaluation());

    profile.setEvaluated();
    profile.giveEvaluationGold();
    EXPECT_FALSE(profile.isTimeToPopEvaluation());
    EXPECT_EQ(Sandbox::savedGold(), 1000);
    EXPECT_EQ(host::Toast::showing().back(), "Acquire gold coinsx1000");
}

TEST_F(Calendar, TheRatingIsAskedForOnEveryDayAfterTheFirst) {
    inUtc();
    const RatingCase cases[] = {
        {1422705600, 1422792000, true},   // From noon on 31 January to noon on 1 February 2015.
        {1425542400, 1425585600, false},  // 8 and 20 o'clock on 5 March 2015.
    };
    for (const auto& [firstStart, later, asked] : cases) {
        engine::setWallClock(firstStart);
        store().setInteger("firstEnterGameDay", profile.getLocalToDay().id());
        engine::setWallClock(later);
        profile.loadData();
        EXPECT_EQ(profile.isTimeToPopEvaluation(), asked) << firstStart;
    }
}

TEST_F(Calendar, TheRatingIsDueOnADayThatIsLaterByTheCalendar) {
    inUtc();
    const RatingCase cases[] = {
        {1425556800, 1430654400, true},   // Noon on 5 March and on 3 May 2015, two days of one id.
        {1420027200, 1420113600, true},   // 31 December 2014 and 1 January 2015.
        {1422792000, 1422705600, false},  // 1 February 2015, and then the clock is set back by a day.
        {1425542400, 1425585600, false},  // 8 and 20 o'clock on 5 March 2015.
    };
    for (const auto& [firstStart, later, asked] : cases) {
        store() = engine::KeyValueStore("");
        engine::setWallClock(firstStart);
        profile.loadData();
        profile.setGuideMark(GuideMark::Finished);
        profile.saveData();  // The first save fixes the first day.
        engine::setWallClock(later);
        profile.loadData();
        EXPECT_EQ(profile.isTimeToPopEvaluation(), asked) << firstStart << " and " << later;
    }
    // Kept as year, month and day, which no id of an earlier version looks like: those end in 00.
    EXPECT_EQ(store().getInteger("firstEnterGameDay"), 1150305);
}

}  // namespace
