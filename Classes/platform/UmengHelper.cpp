/*
 * Translates game events into calls to the analytics service. Most methods pass their arguments
 * straight on as C strings. Unlocks and upgrades are first looked up in fixed tables that turn an
 * id or a track into an event name, and then go out through eventRecord without a label. Ids and
 * tracks outside the tables are silently ignored.
 */
#include "platform/UmengHelper.h"

#include <span>

#include "platform/MobClickCpp.h"
#include "platform/MobClickCppDelegate.h"
#include "utils/Prelude.h"

namespace zorvanta {
namespace {

using umeng::MobClickCpp;

// The events for one unlockable item. Where success is null, only the attempt is recorded.
struct UnlockEvents {
    int id;
    const char* attempt;
    const char* success = nullptr;
};

constexpr UnlockEvents kWeaponEvents[] = {
    {1, "unlock_huoyandan", "unlock_huoyandan_true"},
    {2, "unlock_genzongdaodan", "unlock_genzongdaodan_true"},
    {3, "unlock_jiguangpao", "unlock_jiguangpao_true"},
    {4, "unlock_shandianqiu"},
};

// Ids 1 and 5 have no entry, so unlocking those wingmen records nothing.
constexpr UnlockEvents kWingmanEvents[] = {
    {2, "unlock_lizipao", "unlock_lizipao_true"},
    {3, "unlock_dianjiangpao", "unlock_dianjiangpao_true"},
    {4, "unlock_diancipao", "unlock_diancipao_true"},
    {6, "unlock_sanshepao"},
};

/// By track, from 1.
constexpr const char* kUpgradeEvents[] = {"upgrade_Plane",  "upgrade_Shield", "upgrade_Angry",
                                          "upgrade_Weapon", "upgrade_Wings",  "upgrade_Bomb"};

// Searches by id rather than by position, since the ids in a table may have gaps.
void recordUnlock(std::span<const UnlockEvents> table, int id, UnlockStage stage) {
    for (const UnlockEvents& events : table) {
        if (events.id != id) continue;
        if (stage == UnlockStage::Attempt) UmengHelper::eventRecord(events.attempt);
        if (stage == UnlockStage::Success && events.success) UmengHelper::eventRecord(events.success);
    }
}

}  // namespace

void UmengHelper::mobclickStart(const std::string& appKey, const std::string& channel) {
    umeng::MobClickCppDelegate::installMainLoop();
    MobClickCpp::doNotCallItFromYourCode(appKey.c_str(), channel.c_str());
}

void UmengHelper::mobclickEnterBg() {
    MobClickCpp::applicationDidEnterBackground();
}

void UmengHelper::mobclickEnterFg() {
    MobClickCpp::applicationWillEnterForeground();
}

void UmengHelper::mobclickEnd() {
    MobClickCpp::end();
}

void UmengHelper::eventRecord(const std::string& eventId) {
    MobClickCpp::event(eventId.c_str(), nullptr);
}

// Pads to two digits: 7 gives Level_07, while 123 gives Level_123.
std::string UmengHelper::levelName(int level) {
    return format("Level_%02d", level);
}

void UmengHelper::startLevel(const std::string& level) {
    MobClickCpp::startLevel(level.c_str());
}

void UmengHelper::finishLevel(const std::string& level) {
    MobClickCpp::finishLevel(level.c_str());
}

void UmengHelper::failLevel(const std::string& level) {
    MobClickCpp::failLevel(level.c_str());
}

void UmengHelper::unlockWeapon(int weaponId, UnlockStage stage) {
    recordUnlock(kWeaponEvents, weaponId, stage);
}

void UmengHelper::unlockWings(int wingmanId, UnlockStage stage) {
    recordUnlock(kWingmanEvents, wingmanId, stage);
}

void UmengHelper::upgrade(int track) {
    // Tracks count from 1 and the array from 0, so track 1 reads the first name and track 6 the
    // last. The check keeps 0 and 7 from reading outside the array.
    if (track >= 1 && track <= std::ssize(kUpgradeEvents)) eventRecord(kUpgradeEvents[track - 1]);
}

}  // namespace zorvanta
