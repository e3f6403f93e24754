/*
 * Rates a won level, opens the next one and decides on the reward card, with the same code for
 * campaign and boss levels. A Series table points at the profile's accessors for one kind of
 * level, and each function builds a WonLevel to pick the table and read the level number.
 * claimCardReward reads the stars back from the profile, so storeStars has to run before it for
 * this win to count.
 */
#include "ui/battle/LevelResult.h"

#include "data/DataCenter.h"
#include "logic/UserData.h"
#include "utils/Prelude.h"

namespace zorvanta {
namespace {

constexpr int kAllStars = 3;

/// Where one series of levels keeps its records.
struct Series {
    const LevelStarData& (DataCenter::*goals)(int) const;
    int (UserData::*chosenLevel)() const;
    int (UserData::*highestOpen)() const;
    void (UserData::*setHighestOpen)(int);
    int (UserData::*stars)(int) const;
    void (UserData::*setStars)(int, int);
    bool (UserData::*isRewardTaken)(int);
    void (UserData::*takeReward)(int);
};

constexpr Series kCampaign{
    &DataCenter::getLevelStarData,    &UserData::getClickLevel,         &UserData::currLevel,
    &UserData::setCurrLevel,          &UserData::getLevelStar,          &UserData::setStar,
    &UserData::isGetLevelStarRewards, &UserData::setLevelStarRewardsGot};
constexpr Series kBosses{
    &DataCenter::getBossLevelStarData,    &UserData::getClickBossLevel,         &UserData::currBossLevel,
    &UserData::setCurrBossLevel,          &UserData::getBossLevelStar,          &UserData::setBossStar,
    &UserData::isGetBossLevelStarRewards, &UserData::setBossLevelStarRewardsGot};

// The members are initialised in this order and the later ones read the earlier, so user has to
// stay first and number last. The callers' structured bindings follow the same order.
struct WonLevel {
    UserData& user = *UserData::getInstance();
    const Series& series = user.getGameMode() == GameMode::Boss ? kBosses : kCampaign;
    int number = (user.*series.chosenLevel)();
};

}  // namespace

int storeStars() {
    const auto [user, series, level] = WonLevel();
    const LevelStarData& goals = (DataCenter::getInstance()->*series.goals)(level);
    // Drops the fraction, so 60.9 seconds still meets a goal of 60.
    const int time = static_cast<int>(user.battleTime);
    logDebug("hp = %d, starHp = %d", user.battleHpPercent, goals.hp);
    logDebug("time = %d, starTime = %d", time, goals.time);
    logDebug("score = %d, starScore = %d", user.battleScore, goals.score);

    // The win itself is worth one star and each goal met adds one, a tie included. With goals of
    // 60 seconds and 5000 points, 60 seconds and 4000 points give 1 + 1 + 0 = 2. Health is logged
    // but does not count.
    const int stars = 1 + (time <= goals.time) + (user.battleScore >= goals.score);
    (user.*series.setStars)(level, stars);
    return stars;
}

void openNextLevel() {
    const auto [user, series, level] = WonLevel();
    // Replaying an older level changes nothing: with 7 the highest open, winning 7 opens 8, while
    // winning 3 leaves 7.
    if (level == (user.*series.highestOpen)()) (user.*series.setHighestOpen)(level + 1);
}

bool claimCardReward() {
    const auto [user, series, level] = WonLevel();
    const bool firstPerfect =
        !(user.*series.isRewardTaken)(level) && (user.*series.stars)(level) == kAllStars;
    // Left unset after a weaker win, so the level's reward can still be earned later.
    if (firstPerfect) (user.*series.takeReward)(level);
    // Every win is rewarded for as long as the first campaign level is the chosen one, a boss level's too.
    return firstPerfect || user.getClickLevel() == 1;
}

}  // namespace zorvanta
