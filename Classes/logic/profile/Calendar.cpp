// What depends on the date: the daily sign-in and the rating prompt.

#include <ctime>

#include "engine/core/WallClock.h"
#include "logic/UserData.h"
#include "logic/profile/ProfileText.h"
#include "platform/AndroidInterface.h"
#include "ui/UITipPopLayer.h"

namespace zorvanta {
namespace {

constexpr int kSecondsPerDay = 24 * 60 * 60;
constexpr int kEvaluationGold = 1000;

struct Goods {
    const char* name;
    void (UserData::*add)(int);
};
constexpr Goods kGold{"Gold coins", &UserData::addGolds};
constexpr Goods kShields{"Shield", &UserData::addGuards};
constexpr Goods kNukes{"N-bomb", &UserData::addNukes};

struct DailyAward {
    int amount;
    Goods goods;
};
constexpr DailyAward kDailyAwards[] = {
    {500, kGold}, {2, kShields}, {1000, kGold}, {3, kNukes}, {1200, kGold}, {5, kShields}, {2000, kGold},
};

/// Days since 1970. Counted in UTC, where daylight saving does not stretch or shorten any.
std::int64_t dayNumber(const ThreeInt& date) {
    std::tm midnight{};
    midnight.tm_year = saturatingAdd(date.year, -1900);
    midnight.tm_mon = saturatingAdd(date.month, -1);
    midnight.tm_mday = date.day;
    return timegm(&midnight) / kSecondsPerDay;
}

/// The first day of the game is kept as its calendar key. Earlier versions kept its id, which always ends in
/// 00 and which several days share.
bool isKeptAsId(int firstDay) {
    return firstDay % 100 == 0;
}

/// The earliest day whose id that is; 0-0-0 if there is none.
ThreeInt earliestDayWithId(int id) {
    const int year = id / 10000;
    const int monthAndDay = id % 10000 / 100;
    for (int month = 1; month <= 12; ++month) {
        const ThreeInt date{year, month, monthAndDay - month};
        if (date.isRealDay()) return date;
    }
    return {};
}

/// The first day of a new streak; the log tells by which rule.
int startStreak(int rule) {
    logDebug("getDailyDays %d", rule);
    return 1;
}

}  // namespace

void UserData::setTodayByString(const std::string& text) {
    today_ = parseServerDate(text);
}

bool UserData::isGetTodayDailyAward() const {
    return today_.id() == 0 || (lastGetAwardDay_.year != 0 && lastGetAwardDay_ == today_);
}

int UserData::getDailyDays() const {
    if (lastday_.id() == 0) return startStreak(1);
    if (lastGetAwardDay_.id() == 0) return startStreak(2);
    logDebug("today : %s, lastday : %s, getday : %s", dateToText(today_).c_str(),
             dateToText(lastday_).c_str(), dateToText(lastGetAwardDay_).c_str());

    const bool missedADay = dayNumber(today_) - dayNumber(lastGetAwardDay_) > 1;
    if (missedADay) return startStreak(3);
    const std::int64_t daysPassed = dayNumber(today_) - dayNumber(lastday_);
    if (daysPassed >= std::ssize(kDailyAwards)) return startStreak(5);

    const int day = 1 + std::max(0, saturated(daysPassed));
    logDebug("getDailyDays 4 --> %d -->%f", day, static_cast<double>(daysPassed) * kSecondsPerDay);
    return day;
}

void UserData::getTodayDailyAward() {
    const int day = getDailyDays();
    const auto& [amount, goods] = kDailyAwards[day - 1];
    (this->*goods.add)(amount);
    UITipPopLayer::showInfo(format("%s%d%s", "Get", amount, goods.name));

    lastGetAwardDay_ = today_;
    if (day == 1) lastday_ = today_;
    saveData();
}

ThreeInt UserData::getLocalToDay() const {
    const std::time_t now = wallClock();
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year, local.tm_mon + 1, local.tm_mday};
}

bool UserData::isTimeToPopEvaluation() const {
    if (isEvaluated_) return false;
    const ThreeInt today = getLocalToDay();
    if (!isKeptAsId(firstEnterGameDay_)) return today.calendarKey() > firstEnterGameDay_;
    // An id does not say which of its days was the first, so none of them is taken for a later one.
    return today.id() != firstEnterGameDay_ &&
           today.calendarKey() > earliestDayWithId(firstEnterGameDay_).calendarKey();
}

bool UserData::isFirstDayReal(int firstDay) {
    if (isKeptAsId(firstDay)) return earliestDayWithId(firstDay).isRealDay();
    return ThreeInt{firstDay / 10000, firstDay % 10000 / 100, firstDay % 100}.isRealDay();
}

void UserData::giveEvaluationGold() {
    addGolds(kEvaluationGold);
    saveData();
    AndroidInterface::getInstance()->showToast(format("%sx%d", "Acquire gold coins", kEvaluationGold));
}

}  // namespace zorvanta
