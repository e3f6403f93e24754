#pragma once

#include <string>
#include <vector>

#include "utils/PairInt.h"

// The records of what the player owns and improves.

namespace zorvanta {

/// A fighter.
struct HeroData {
    int id = 0;
    int level = 0;
    int damage = 0;
    std::string aniName;
    std::string name;              ///< The sprite frame that shows its name.
    std::string feature;           ///< The sprite frame that shows its strength.
    std::vector<int> launcherIds;  ///< One for each weapon level; only a data-driven fighter uses them.
    int hp = 0;

    void initHp(int value) { hp = value; }
    /// `hp` with the player's health upgrade.
    int getUpgradedHp() const;
};

struct WingmanData {
    int id = 0;
    int level = 0;
    int type = 0;
    int damage = 0;
    int unlockGold = 0;
    std::string aniName;
    std::string name;
    std::string desc;
    std::string iconName;
    // One launcher for each weapon level.
    std::vector<int> leftLauncherIds;
    std::vector<int> rightLauncherIds;
};

/// A secondary weapon.
struct WeaponData {
    int id = 0;
    std::string name;
    std::string desc;
    std::string iconName;
    int unlockGold = 0;
    // One entry for each weapon level.
    std::vector<int> damage;
    std::vector<int> speed;       ///< Units a second.
    std::vector<float> interval;  ///< Seconds.
};

struct PropData {
    int id = 0;
    std::string iconName;
};

/// The six upgrade tracks of a fighter.
enum class UpgradeType { Plane = 1, Shield, Angry, Weapon, Wings, Bomb };

constexpr UpgradeType kUpgradeTypes[] = {UpgradeType::Plane,  UpgradeType::Shield, UpgradeType::Angry,
                                         UpgradeType::Weapon, UpgradeType::Wings,  UpgradeType::Bomb};

/// One level of a track.
struct UpgradeData {
    int id = 0;  ///< The track.
    std::string name;
    int level = 0;
    int costGold = 0;  ///< The price of the next level.
    int value1 = 0;
    int value2 = 0;
    std::string desc;

    static constexpr PairInt key(UpgradeType track, int level) { return {static_cast<int>(track), level}; }
};

}  // namespace zorvanta
