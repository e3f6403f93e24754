#pragma once

#include <map>
#include <vector>

#include "utils/Prelude.h"

namespace zorvanta {

class BulletManager;
class Enemy;
class Launcher;

/// One set of an enemy's guns. The launchers of a slot take turns, a cycle each; the slots fire side by side.
class GunSlots {
public:
    /// Builds the launchers `ids[i]` for each slot `slots[i]`, as children of the owner.
    void build(Enemy& owner, BulletManager* pool, const std::vector<int>& slots,
               const std::vector<std::vector<int>>& ids);
    bool empty() const { return slots_.empty(); }

    /// Starts the first launcher of each slot that has a place, and returns those.
    std::vector<Launcher*> start(const std::map<int, Vec2>& places);
    /// Starts the launcher whose turn follows, and returns it. Null when this set has no such slot.
    Launcher* startNext(const Launcher& finished);

private:
    struct Slot {
        int number;
        std::vector<Launcher*> launchers;
    };

    Slot* find(int number);

    std::vector<Slot> slots_;
};

}  // namespace zorvanta
