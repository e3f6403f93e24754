/*
 * Builds an enemy's launchers and passes the turn among those that share a slot. `build` writes
 * the slot number and the index into each launcher, and `startNext` reads them back to find the
 * successor. `start` has to come before that, since it gives a launcher its place, which is then
 * handed on from one to the next.
 */
#include "actors/enemies/GunSlots.h"

#include <algorithm>

#include "actors/enemies/Enemy.h"
#include "actors/launchers/Launcher.h"

namespace zorvanta {
namespace {

constexpr int kLauncherZ = 50;

Launcher* startAt(Launcher* launcher, Vec2 place) {
    launcher->resetData();
    launcher->startShot();
    launcher->setPosition(place);
    return launcher;
}

}  // namespace

void GunSlots::build(Enemy& owner, BulletManager* pool, const std::vector<int>& slots,
                     const std::vector<std::vector<int>>& ids) {
    for (std::size_t i = 0; i < std::min(slots.size(), ids.size()); ++i) {
        for (const int id : ids[i]) {
            if (id == 0) continue;
            Launcher* launcher = owner.addChild(Launcher::createLauncher(id, &owner), kLauncherZ);
            if (!launcher) continue;
            Slot* slot = find(slots[i]);
            // A slot is added only once it has a launcher to hold, so none is ever empty; `front`
            // and the remainder in `startNext` rely on that. A number listed twice adds to the
            // same slot.
            if (!slot) slot = &slots_.emplace_back(Slot{slots[i]});
            launcher->setBulletManager(pool);
            launcher->setOwnerEnemy(&owner);
            launcher->setSlotNum(slot->number);
            launcher->setLauncherIndex(static_cast<int>(slot->launchers.size()));
            slot->launchers.push_back(launcher);
        }
    }
}

std::vector<Launcher*> GunSlots::start(const std::map<int, Vec2>& places) {
    std::vector<Launcher*> started;
    for (const Slot& slot : slots_) {
        // A slot for which the armature has no place is left out and does not fire.
        if (const auto place = places.find(slot.number); place != places.end()) {
            started.push_back(startAt(slot.launchers.front(), place->second));
        }
    }
    return started;
}

Launcher* GunSlots::startNext(const Launcher& finished) {
    const Slot* slot = find(finished.getSlotNum());
    if (!slot) return nullptr;
    // With three launchers, index 2 is followed by (2 + 1) % 3 = 0, the first again.
    const std::size_t next = (finished.getLauncherIndex() + 1) % slot->launchers.size();
    return startAt(slot->launchers[next], finished.getPosition());
}

GunSlots::Slot* GunSlots::find(int number) {
    const auto slot = std::ranges::find(slots_, number, &Slot::number);
    return slot == slots_.end() ? nullptr : &*slot;
}

}  // namespace zorvanta
