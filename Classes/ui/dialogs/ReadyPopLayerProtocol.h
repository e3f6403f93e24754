#pragma once

namespace zorvanta {

/// Hears what the player does in the loadout dialog.
class ReadyPopLayerProtocol {
public:
    /// Whoever hears of arming also stores the choice in the profile.
    virtual void armWingman(int id) = 0;
    virtual void armWeapon(int id) = 0;
    /// An unlock has been paid for and stored already.
    virtual void unlockWeapon(int id) = 0;
    virtual void unlockWingman(int id) = 0;

protected:
    ~ReadyPopLayerProtocol() = default;
};

}  // namespace zorvanta
