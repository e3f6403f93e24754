#pragma once

#include <string>

#include "tests/player/Autopilot.h"

namespace tests {

using zorvanta::GameMode;

constexpr int kLevels = zorvanta::UserData::kMaxLevel;
constexpr int kBossLevels = zorvanta::UserData::kMaxBossLevel;

/// A level of the campaign, or a boss level.
struct Mission {
    GameMode mode;
    int number;

    std::string name() const;
    /// The campaign level at which a player is meant to be ready for it.
    int campaignLevel() const;
    const zorvanta::LevelStarData& thresholds() const;
    int starsFor(const BattleReport& report) const;
};

/// Has been through the tutorial, and has what it hands out: the first upgrade and the first wingman.
Profile graduate();

/// Spends the gold on whatever is cheapest: an upgrade, or the next better weapon or wingman. Returns how
/// many things that bought.
int goShopping(zorvanta::UserData& user);

/// A graduate who has earned the third star's score on every level before that one, and spent all it paid.
Profile equippedFor(int campaignLevel);

/// Plays the mission to its result screen, and prints how it went after `label`.
BattleReport fly(Player& player, Mission mission, const std::string& label, const Skill& skill = {});

}  // namespace tests
