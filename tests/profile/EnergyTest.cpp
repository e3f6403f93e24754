/*
 * Tests how energy grows back, one point in 600 seconds up to ten, and how it is bought beyond
 * that. Time reaches the profile by two roads: frames run the countdown, and the wall clock is
 * compared with a stored moment on loading or in the first frame after a gap. Several cases use
 * both roads and check that no stretch of time is credited twice. Saving and then loading the same
 * profile stands for a restart.
 */
#include "engine/core/WallClock.h"
#include "tests/profile/Fixture.h"
#include "tests/support/Stage.h"

namespace {
using namespace zorvanta;
using Energy = tests::ProfileTest;
using tests::Sandbox;

TEST_F(Energy, RegeneratesInAnySceneUntilFull) {
    tests::Stage stage;
    profile.setEneryNum(9);
    // This leaves half a second of the countdown, so the wait of 0.4 seconds stops just short of
    // the point.
    profile.update(599.5f);
    stage.wait(0.4f);
    EXPECT_EQ(profile.getEneryNum(), 9);
    stage.wait(5);
    EXPECT_EQ(Sandbox::savedEnergy(), 10);
    EXPECT_NEAR(profile.getEneryCountTime(), 600, 0.02);
}

TEST_F(Energy, ALongFrameIsPaidOutOnePointAFrame) {
    profile.setEneryNum(5);
    // The countdown falls to 600 - 2000 = -1400. Each frame then adds one point and 600 seconds
    // until it is positive again: -800, -200, 400.
    profile.update(2000);
    for (const int energy : {6, 7, 8, 8}) {
        EXPECT_EQ(profile.getEneryNum(), energy);
        profile.update(0);
    }
    EXPECT_EQ(profile.getEneryCountTime(), 400);
}

TEST_F(Energy, CatchesUpWithTheTimeAway) {
    // In the first case 100 seconds give the fourth point, 600 more the fifth, and the remaining
    // 550 leave 50 of the next countdown. At full energy the countdown still wraps round: 30 - 50
    // = -20 becomes 580.
    const struct {
        int energy, countdown, away, energyAfter, countdownAfter;
    } cases[] = {
        {3, 100, 1250, 5, 50},   {3, 30, 1250, 6, 580}, {9, 600, 3600, 10, 600},
        {10, 30, 50, 10, 580},   {15, 600, 0, 15, 600}, {15, 30, 1250, 15, 580},  // Bought energy is kept.
        {3, 100, -1250, 3, 100},                                                  // The clock was set back.
    };
    for (const auto& each : cases) {
        storeText("eneryNum", std::to_string(each.energy));
        storeText("eneryTimeCountDown", std::to_string(each.countdown));
        // This moment is a plain integer under its own name, while the two entries above go in as
        // Base64 text under a hashed key.
        store().setInteger("lastAddEnergyTime", Sandbox::kStartTime - each.away);
        profile.loadData();
        EXPECT_EQ(profile.getEneryNum(), each.energyAfter) << each.energy << " after " << each.away;
        EXPECT_EQ(profile.getEneryCountTime(), each.countdownAfter) << each.energy << " after " << each.away;
    }
}

TEST_F(Energy, AnAbsenceIsCreditedOnceEvenAfter2038) {
    for (const std::time_t start : {Sandbox::kStartTime, std::time_t{2300000000}}) {
        engine::setWallClock(start);
        profile.loadData();
        profile.setGuideMark(GuideMark::Finished);
        profile.setEneryNum(2);
        profile.saveData();
        // Three whole periods, worth three points wherever the countdown stands. The later
        // restarts find no new time, so the energy must stay at 2 + 3 = 5.
        Sandbox::passTime(1800);
        for (int restart = 0; restart < 3; ++restart) {
            profile.loadData();
            EXPECT_EQ(profile.getEneryNum(), 5);
            profile.saveData();
        }
    }
}

TEST_F(Energy, TimePlayedIsNotCreditedAgainAtTheNextStart) {
    const auto playThenRestart = [this](int seconds, int energyLeft) {
        Sandbox::passTime(seconds);
        profile.update(seconds);
        profile.setEneryNum(energyLeft);
        profile.saveData();
        profile.loadData();
    };
    playThenRestart(7200, 0);  // Two hours at full energy, and then all of it is spent.
    EXPECT_EQ(profile.getEneryNum(), 0);
    // The frames have already counted these 590 seconds. Were they credited again on loading, 10 -
    // 590 would fall below zero and yield a point.
    playThenRestart(590, 0);
    EXPECT_EQ(profile.getEneryNum(), 0);
    EXPECT_EQ(profile.getEneryCountTime(), 10);
}

TEST_F(Energy, TimeInTheBackgroundCountsOnReturnAndOnlyOnce) {
    tests::Stage stage;
    profile.setEneryNum(5);
    profile.saveData();
    Sandbox::passTime(3600);  // In the background, with the process alive: no frames run.
    // One frame is enough to take in the whole gap: the hour is worth six points, and 5 + 6 is cut
    // to 10.
    stage.step();
    EXPECT_EQ(profile.getEneryNum(), 10);

    profile.setEneryNum(profile.getEneryNum() - 1);  // A level is started.
    profile.saveData();
    profile.loadData();
    EXPECT_EQ(profile.getEneryNum(), 9);
    EXPECT_EQ(profile.getEneryCountTime(), 600);

    // An hour at full energy earns nothing, even when energy is spent after it.
    profile.setEneryNum(10);
    Sandbox::passTime(3600);
    stage.step();
    profile.setEneryNum(9);
    profile.saveData();
    profile.loadData();
    EXPECT_EQ(profile.getEneryNum(), 9);
}

TEST_F(Energy, EverySecondCountsOnceInPlayInTheBackgroundAndBetweenRuns) {
    tests::Stage stage;
    profile.setEneryNum(0);
    profile.saveData();
    int seconds = 0;
    // Whatever the road, 0 energy and a full countdown plus the time since make the same sum.
    const auto expectAllCounted = [&](const char* after) {
        // After 100 seconds of play, for example, there are 0 points and 500 seconds to go: 0 +
        // 600 - 500 = 100.
        const float counted = static_cast<float>(profile.getEneryNum()) * UserData::kSecondsPerEnergy +
                              UserData::kSecondsPerEnergy - profile.getEneryCountTime();
        EXPECT_NEAR(counted, static_cast<float>(seconds), 2.0f) << after << " at " << seconds << " s";
    };
    const auto play = [&](int span) {
        for (int second = 0; second < span; ++second) {
            // Frames and clock go forward together by single seconds, since a long jump of the
            // clock alone would count as time in the background.
            stage.wait(1);
            Sandbox::passTime(1);
        }
        seconds += span;
        expectAllCounted("play");
    };
    const auto stayInTheBackground = [&](int span) {
        Sandbox::passTime(span);
        seconds += span;
        stage.step();
        expectAllCounted("the background");
    };
    const auto restartAfter = [&](int span) {
        profile.saveData();
        Sandbox::passTime(span);
        seconds += span;
        profile.loadData();
        expectAllCounted("a restart");
    };

    play(100);
    stayInTheBackground(1000);
    play(30);
    restartAfter(250);
    stayInTheBackground(700);
    restartAfter(0);
    play(40);
    restartAfter(1300);
    // The spans add up to 3420 seconds, which is five points and 420 seconds. The energy stays
    // below ten throughout, as the sum would no longer hold once it is full.
    EXPECT_EQ(profile.getEneryNum(), 5);
}

TEST_F(Energy, IsBoughtBeyondTheFullAmount) {
    profile.setOwnGolds(23999);
    EXPECT_TRUE(profile.buyTenEnergy());
    EXPECT_FALSE(profile.buyTenEnergy());
    EXPECT_TRUE(profile.buyOneEnergy());
    EXPECT_FALSE(profile.buyOneEnergy());
    // The two purchases cost 22000 together, and the 1999 left over do not pay for another single
    // point.
    EXPECT_EQ(Sandbox::savedGold(), 1999);
    EXPECT_EQ(Sandbox::savedEnergy(), 21);
}

}  // namespace
