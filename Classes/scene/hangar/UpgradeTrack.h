#pragma once

#include "data/EquipmentData.h"
#include "utils/Prelude.h"

namespace engine {
class CheckBox;
class Node;
class RadialProgress;
}  // namespace engine

namespace zorvanta {

class LayoutLayer;

/// One track on the upgrade screen: the ring round its button, its row of level pips, and the mark that says
/// that its next level is affordable.
class UpgradeTrack {
public:
    /// Adds the ring and the mark to the screen, and shows the player's level.
    UpgradeTrack(UpgradeType type, LayoutLayer& screen, const Node& button);

    Vec2 position() const { return position_; }
    /// That of the player's level. A missing one is logged.
    const UpgradeData* record() const;
    bool isFull() const;

    /// Shows the mark if there is a next level that costs no more than this.
    void markIfWithin(int gold);
    /// Shows the level that has just been bought, with a flash on its pip.
    void celebrateLevel();

private:
    int level() const;
    CheckBox& pip(int level) const;
    void showLevel();

    UpgradeType type_;
    LayoutLayer& screen_;
    Vec2 position_;
    RadialProgress* ring_ = nullptr;
    Node* mark_ = nullptr;
};

}  // namespace zorvanta
