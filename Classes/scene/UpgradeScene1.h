#pragma once

#include <map>

#include "data/EquipmentData.h"
#include "scene/hangar/UpgradeTrack.h"
#include "ui/LayoutLayer.h"

namespace zorvanta {

class UICostItem;

/// Sells the current fighter's upgrades, a level at a time. It is pushed over the screen that leads to it.
class UpgradeScene1 : public LayoutLayer {
public:
    static Ref<Scene> createScene() { return Scene::holding(create()); }
    static Ref<UpgradeScene1> create() { return make<UpgradeScene1>(); }
    bool init() override;

    void updateGold();
    /// Marks the tracks whose next level the player can afford.
    void updateButtonsStates();
    /// For an owner that holds the screen as a child, where the back button would pop the wrong scene.
    void closeAct() { removeFromParent(); }

private:
    void onEntryFinished() override;
    void update(float dt) override;

    void showFighter();
    void beginShow();
    void select(UpgradeType type);
    /// Shows the selected track's text and price, and whether it can be raised.
    void updateShow();

    void menuSelectbuttonCallback(UpgradeType type);
    void menuUpgradeCallback();
    /// Shows the new level, and what the gold that is left can buy.
    void afterUpgrade();
    void menuCloseCallback();
    void GoldLessTurn();

    std::map<UpgradeType, UpgradeTrack> tracks_;
    UpgradeType selected_ = UpgradeType::Plane;
    Widget* upgradeButton_ = nullptr;
    UICostItem* price_ = nullptr;
    UICostItem* goldCounter_ = nullptr;
    Node* highlight_ = nullptr;
};

}  // namespace zorvanta
