#pragma once

#include <functional>
#include <vector>

#include "logic/UserData.h"

namespace tests {

/// Who is playing: what differs from a fresh install. Start from `newcomer()` or `veteran()`.
class Profile {
public:
    using Edit = std::function<void(zorvanta::UserData&)>;

    /// For whatever has no builder of its own.
    Profile with(Edit edit) const;

    Profile withGold(int gold) const;
    Profile withEnergy(int energy) const;
    Profile withNukes(int count) const;
    Profile withShields(int count) const;
    Profile atGuideMark(zorvanta::GuideMark mark) const;

    // Each of these owns the thing and has it equipped, at no cost in gold.

    Profile withFighter(int id) const;
    Profile withWingman(int id) const;
    Profile withWeapon(int id) const;
    /// Raises one track of the fighter chosen so far to that level.
    Profile withUpgrade(zorvanta::UpgradeType track, int level) const;
    /// The same for all six tracks.
    Profile withUpgrades(int level) const;

    void applyTo(zorvanta::UserData& user) const;

private:
    std::vector<Edit> edits_;
};

/// Has just installed the game, so the tutorial runs and nothing is saved.
Profile newcomer();
/// Has finished the tutorial, and has nothing that a fresh profile lacks.
Profile veteran();

/// The profile as the next start of the game would find it. While nothing is saved, every number is -1.
struct SavedProfile {
    static SavedProfile read();

    int gold;
    int energy;
    int nukes;
    int shields;
    int fighter;
    int wingman;
    int weapon;
    int guideMark;
    int highScore;
};

}  // namespace tests
