#pragma once

#include "logic/UserData.h"
#include "scene/LevelMap.h"
#include "ui/LayoutLayer.h"

namespace zorvanta {

class UICostItem;

/// What the two level-select screens share: the map, the energy and gold counters, and paying for a start.
class LevelMapScene : public LayoutLayer {
public:
    bool init() override;

    /// Shows the profile's energy, countdown and gold anew.
    void updateEnergyNum();
    void updateGold();

protected:
    static constexpr int kDialogZ = 999;

    /// What sets one screen apart from the other.
    struct Rules {
        GameMode mode;
        const char* header;
        const char* routeLayout;
        int lastLevel;
        int energyCost;
        Vec2 markerOffset;
        const char* tapLogPrefix;
        int (UserData::*highestOpenLevel)() const;
        int (UserData::*starsOf)(int level) const;
        void (UserData::*choose)(int level);
    };

    explicit LevelMapScene(const Rules& rules) : rules_(rules) {}

    void onEnter() override;
    /// Starts the chosen level, or says what stands in the way.
    virtual void menuStartCallback() = 0;

    const LevelMap& map() const { return map_; }
    /// Makes a level the chosen one and brings it into view.
    void focusOn(int level);
    /// Opens the energy dialog when a start cannot be paid for.
    bool checkEnergy();
    /// Pays, saves and leaves for the battle.
    void startBattle() const;

private:
    void choose(int level);
    void menuButtonClickEventCallBack(int level);
    void menuCloseCallback();
    void openEnergyDialog();
    void countTime();

    const Rules& rules_;
    LevelMap map_;
    UICostItem* gold_ = nullptr;
    Label* energy_ = nullptr;
    Label* countdown_ = nullptr;
};

}  // namespace zorvanta
