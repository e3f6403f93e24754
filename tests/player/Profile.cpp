/*
 * Describes a player as a list of edits to the user data. Each builder returns a copy with one
 * more edit, and nothing touches the game until applyTo() runs them in the order in which they
 * were added, so a later edit sees and can override what earlier ones did. SavedProfile goes the
 * other way and reads back what has reached the store.
 */
#include "tests/player/Profile.h"

#include "engine/io/KeyValueStore.h"
#include "tests/game-support/Sandbox.h"
#include "utils/MD5.h"

namespace tests {
using namespace zorvanta;

namespace {

/// Lets an edit buy what it likes, and leaves the gold as it was.
Profile::Edit forFree(Profile::Edit shopping) {
    // Gold is put back after shopping: someone with 500 has 500 again, whatever the edit bought.
    // So it does not matter whether withGold() comes before or after a purchase.
    return [shopping = std::move(shopping)](UserData& user) {
        const int gold = user.getOwnGolds();
        user.setOwnGolds(1'000'000'000);
        shopping(user);
        user.setOwnGolds(gold);
    };
}

}  // namespace

Profile Profile::with(Edit edit) const {
    // Edits a copy, so one profile can be the start of several others.
    Profile edited = *this;
    edited.edits_.push_back(std::move(edit));
    return edited;
}

Profile Profile::withGold(int gold) const {
    return with([=](UserData& user) { user.setOwnGolds(gold); });
}

Profile Profile::withEnergy(int energy) const {
    return with([=](UserData& user) { user.setEneryNum(energy); });
}

Profile Profile::withNukes(int count) const {
    return with([=](UserData& user) { user.setOwnNukeNum(count); });
}

Profile Profile::withShields(int count) const {
    return with([=](UserData& user) { user.setOwnGuardNum(count); });
}

Profile Profile::atGuideMark(GuideMark mark) const {
    return with([=](UserData& user) { user.setGuideMark(mark); });
}

Profile Profile::withFighter(int id) const {
    return with([=](UserData& user) {
        if (id == UserData::kBaoFengHeroId) user.openCards({.kind = CardData::Kind::Fighter});
        user.setCurrHeroId(id);
    });
}

Profile Profile::withWingman(int id) const {
    return with(forFree([=](UserData& user) {
        // Id 0 is only equipped, with nothing to unlock, and a wingman already owned is not
        // unlocked again.
        if (id != 0 && !user.isUnlockWingman(id)) user.unlockWingman(id);
        user.setCurrWingmanId(id);
    }));
}

Profile Profile::withWeapon(int id) const {
    return with(forFree([=](UserData& user) {
        if (id != 0 && !user.isUnlockWeapon(id)) user.unlockWeapon(id);
        user.setCurrWeaponId(id);
    }));
}

Profile Profile::withUpgrade(UpgradeType track, int level) const {
    return with(forFree([=](UserData& user) {
        // Buys one level at a time: from 2 to 5 takes three steps. A track already at or above
        // `level` stays as it is, so this never lowers one. The level is read when the edit runs,
        // so a fighter has to be chosen before its upgrades.
        for (int reached = user.getUserUpgradeLevel(track); reached < level; ++reached)
            user.upgradeOneLevel(track);
    }));
}

Profile Profile::withUpgrades(int level) const {
    Profile upgraded = *this;
    // Adds one edit per track to the same copy.
    for (const UpgradeType track : kUpgradeTypes) upgraded = upgraded.withUpgrade(track, level);
    return upgraded;
}

void Profile::applyTo(UserData& user) const {
    // Runs in the order of the builder calls; for two calls of withGold(), the last one counts.
    for (const Edit& edit : edits_) edit(user);
}

Profile newcomer() {
    return {};
}

Profile veteran() {
    return newcomer().atGuideMark(GuideMark::Finished);
}

SavedProfile SavedProfile::read() {
    // Reads the store and not the UserData in memory, so a change that was not saved does not
    // show.
    const engine::KeyValueStore store;
    // These entries are kept under the MD5 of their names, while the high score below is read
    // under its plain name. A missing entry gives -1.
    const auto integer = [&](const char* name) { return store.getInteger(MD5(name).toString(), -1); };
    return {.gold = Sandbox::savedGold(),
            .energy = Sandbox::savedEnergy(),
            .nukes = Sandbox::savedNumber("ownNukeNums"),
            .shields = Sandbox::savedNumber("ownGuardNums"),
            .fighter = integer("currHeroId"),
            .wingman = integer("currWingmanId"),
            .weapon = integer("currWeaponId"),
            .guideMark = integer("guideMark"),
            .highScore = store.getInteger("tempHighScore", -1)};
}

}  // namespace tests
