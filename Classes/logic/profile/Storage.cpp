// How the profile is saved and loaded.

#include "data/DataCenter.h"
#include "engine/core/WallClock.h"
#include "engine/io/KeyValueStore.h"
#include "logic/UserData.h"
#include "logic/profile/ProfileText.h"
#include "utils/Base64.h"
#include "utils/MD5.h"
#include "utils/StringHelper.h"

namespace zorvanta {
namespace {

using IntMap = UserData::IntMap;

/// Only the upgrades of fighters 1 to this are saved.
constexpr int kSavedFighters = 4;
/// What a level can earn.
constexpr int kMostStars = 3;

constexpr char kUnreadableNotice[] = "Your saved progress could not be read. It has been kept as\n%s";
constexpr char kSaveFailureNotice[] = "Your progress cannot be saved in\n%s";

std::string hashed(const std::string& name) {
    return MD5(name).toString();
}

/// The values that a loaded number can take. One outside them takes the value that a new profile has.
using Valid = bool (*)(int);

bool anything(int) {
    return true;
}
bool notNegative(int value) {
    return value >= 0;
}
bool isMark(int value) {
    return value == 0 || value == 1;
}
bool isStars(int value) {
    return value >= 0 && value <= kMostStars;
}
bool isUpgradeLevel(int value) {
    return value >= 0 && value <= UserData::kTopUpgradeLevel;
}
bool isCountdown(int seconds) {
    return seconds >= 0 && seconds <= UserData::kSecondsPerEnergy;
}
bool isGuideMark(int mark) {
    return mark >= static_cast<int>(GuideMark::NotStarted) && mark <= static_cast<int>(GuideMark::Finished);
}
bool isFighter(int id) {
    return DataCenter::getInstance()->getHeroDatas().contains({id, 1});
}
bool isWingmanOrNone(int id) {
    return id == 0 || DataCenter::getInstance()->getWingmanDatas().contains({id, 1});
}
bool isWeaponOrNone(int id) {
    return id == 0 || DataCenter::getInstance()->getWeaponDatas().contains({id, 1});
}

/// Writes fields to the store. Numbers that a player might like to edit, dates and maps go as encoded texts.
struct Writer {
    KeyValueStore& store;

    void flag(const std::string& key, bool field, bool) { store.setBool(key, field); }
    template <class Field>
    void integer(const std::string& key, Field field, int, Valid = anything) {
        store.setInteger(key, static_cast<int>(field));
    }
    template <class Field>
    void number(const std::string& key, const Field& field, int, Valid = anything) {
        text(key, std::to_string(static_cast<std::int64_t>(field)));
    }
    void date(const std::string& key, const ThreeInt& field) { text(key, dateToText(field)); }
    void map(const std::string& key, const IntMap& field, const IntMap& = {}, Valid = anything) {
        text(key, mapToJson(field));
    }

    void text(const std::string& key, const std::string& value) {
        store.setString(key, base64_encode(value));
    }
};

/// Reads fields from the store, each for itself: a damaged entry does not touch the others.
struct Reader {
    const KeyValueStore& store;

    void flag(const std::string& key, bool& field, bool fallback) { field = store.getBool(key, fallback); }
    template <class Field>
    void integer(const std::string& key, Field& field, int fallback, Valid valid = anything) {
        field = static_cast<Field>(checked(store.getInteger(key, fallback), fallback, valid));
    }
    template <class Field>
    void number(const std::string& key, Field& field, int fallback, Valid valid = anything) {
        const int value = StringHelper::toInt(text(key, std::to_string(fallback)));
        field = static_cast<Field>(checked(value, fallback, valid));
    }
    void date(const std::string& key, ThreeInt& field) {
        parseDate(field, text(key, dateToText({})));
        if (!field.isRealDay()) field = {};  // As a new profile has it: no date yet.
    }
    /// A value out of range is taken from the fallback, or its entry goes.
    void map(const std::string& key, IntMap& field, const IntMap& fallback = {}, Valid valid = anything) {
        field.clear();
        if (!parseMap(field, text(key, mapToJson(fallback)))) field = fallback;
        for (auto entry = field.begin(); entry != field.end();) {
            const auto replacement = fallback.find(entry->first);
            if (valid(entry->second)) {
                ++entry;
            } else if (replacement != fallback.end()) {
                (entry++)->second = replacement->second;
            } else {
                entry = field.erase(entry);
            }
        }
    }

    static int checked(int value, int fallback, Valid valid) { return valid(value) ? value : fallback; }

    std::string text(const std::string& key, const std::string& fallback) {
        return base64_decode(store.getString(key, base64_encode(fallback)));
    }
};

}  // namespace

template <class Archive>
void UserData::visitEntries(Archive& archive) {
    archive.number(hashed("ownGolds"), ownGolds_, 0, notNegative);
    archive.number(hashed("ownNukeNums"), ownNukeNums_, 0, notNegative);
    archive.number(hashed("ownGuardNums"), ownGuardNums_, 0, notNegative);
    // Every level is opened after the load.
    archive.number(hashed("currLevelNumber"), currLevel_, 1);
    archive.number(hashed("currBossLevelNumber"), currBossLevel_, 1);

    archive.integer(hashed("currHeroId"), currHeroId_, 1, isFighter);
    archive.integer(hashed("currWingmanId"), currWingmanId_, 0, isWingmanOrNone);
    archive.integer(hashed("currWeaponId"), currWeaponId_, 0, isWeaponOrNone);

    archive.flag(hashed("musicOn"), musicOn_, true);
    archive.flag(hashed("soundOn"), soundOn_, true);
    archive.flag(hashed("vibrationOn"), vibrationOn_, true);
    archive.flag(hashed("notificationState"), notificationState_, true);

    archive.flag("isEvaluated", isEvaluated_, false);
    archive.integer("firstEnterGameDay", firstEnterGameDay_, getLocalToDay().calendarKey(), isFirstDayReal);
    archive.integer("tempHighScore", tempHighScore_, 0, notNegative);

    archive.number(hashed("eneryNum"), eneryNum_, kFullEnergy, notNegative);
    archive.number(hashed("eneryTimeCountDown"), eneryCountTime_, kSecondsPerEnergy, isCountdown);
    // Any stamp will do: one from the future counts as now.
    archive.integer("lastAddEnergyTime", lastAddEnergyTime_, static_cast<int>(wallClock()));

    archive.integer(hashed("guideMark"), guideMark_, 0, isGuideMark);
    archive.date(hashed("lastdayStr"), lastday_);
    archive.date(hashed("lastGetAwardDayStr"), lastGetAwardDay_);

    archive.map(hashed("ownHeros"), ownHeros_, {{1, 1}, {2, 1}, {4, 1}}, isMark);
    archive.map(hashed("ownWingmanData"), ownWingmanData_, {{6, 1}}, isMark);
    archive.map(hashed("ownWeaponData"), ownWeaponData_, {{4, 1}}, isMark);
    archive.map(hashed("LevelStars"), levelStars_, {}, isStars);
    archive.map(hashed("BossLevelStars"), bossLevelStars_, {}, isStars);
    archive.map(hashed("threeStarRewards"), threeStarRewards_, {}, isMark);
    archive.map(hashed("threeStarBossRewards"), threeStarBossRewards_, {}, isMark);
    for (int fighter = 1; fighter <= kSavedFighters; ++fighter) {
        archive.map(hashed(format("upgradeData%d", fighter)), upgradeData_[fighter], {}, isUpgradeLevel);
    }
}

void UserData::saveData() {
    // A player who leaves during the tutorial starts it afresh, without its gifts.
    if (!isGuideFinished()) return;
    // The countdown has seen the time played so far; the next start must not count that as time away too.
    stampEnergy();
    Writer writer{KeyValueStore::instance()};
    visitEntries(writer);
    // The store tries again at the next save. Once one works, all is saved, and nothing needs saying.
    if (!writer.store.flush() && !std::exchange(toldSaveFailure_, true)) {
        tellPlayer(format(kSaveFailureNotice, writer.store.file().parent_path().c_str()));
    }
}

void UserData::loadData() {
    Reader reader{KeyValueStore::instance()};
    visitEntries(reader);
    const std::filesystem::path& unreadable = reader.store.unreadableFile();
    if (!unreadable.empty() && !std::exchange(toldUnreadable_, true)) {
        tellPlayer(format(kUnreadableNotice, unreadable.c_str()));
    }
    setNotification(notificationState_);
    catchUpEnergy();

    currLevel_ = kMaxLevel;
    currBossLevel_ = kMaxBossLevel;
    clickLevel_ = 1;
    clickBossLevel_ = 1;
}

}  // namespace zorvanta
