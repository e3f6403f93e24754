#pragma once

#include <string>
#include <vector>

#include "logic/UserData.h"
#include "platform/UmengHelper.h"
#include "ui/dialogs/ReadyPopLayerProtocol.h"

namespace zorvanta {

/// What a row of the loadout dialog says about a secondary weapon or a wingman.
struct LoadoutItem {
    int id = 0;
    std::string name;
    std::string desc;
    std::string iconName;
    int attack = 0;
    int unlockGold = 0;
};

/// All that differs between the list of weapons and the list of wingmen.
struct LoadoutKind {
    const char* title;   ///< The widget that names the kind.
    const char* emblem;  ///< The widget that pictures it.
    std::vector<LoadoutItem> (*items)();
    /// The name under which an item is bought; null when it has no record.
    const std::string* (*boughtName)(int id);

    bool (UserData::*isOwned)(int id) const;
    int (UserData::*armedId)() const;
    bool (UserData::*buy)(int id);
    void (*recordUnlock)(int id, UnlockStage stage);
    void (ReadyPopLayerProtocol::*reportArm)(int id);
    void (ReadyPopLayerProtocol::*reportUnlock)(int id);
};

extern const LoadoutKind kWeaponLoadout;
extern const LoadoutKind kWingmanLoadout;

}  // namespace zorvanta
