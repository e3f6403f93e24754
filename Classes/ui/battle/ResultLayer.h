#pragma once

#include "engine/armature/Armature.h"
#include "ui/LayoutLayer.h"

namespace zorvanta {

/// What the win and the game-over screen share: a banner, rows of figures that slide in one after the other,
/// and at the end a button to go on and one to upgrade.
class ResultLayer : public LayoutLayer {
public:
    /// What a battle with that score pays.
    static int goldForScore(int score);

protected:
    /// A panel of the layout with one figure in it.
    struct Row {
        const char* panel;
        const char* label;
        float height;  ///< Above the middle of the screen.
    };
    static constexpr Row kScoreRow{"Panel_Score", "AtlasLabel_Score", 60};

    bool init(std::string_view layoutName);
    using LayoutLayer::init;
    /// Plays the armature's entrance, a movement of its own name, and calls back shortly after its end.
    void playBanner(const std::string& name, Vec2 position, std::function<void()> next);
    void slideIn(const Row& row, int figure, std::function<void()> next);
    void showContinueButton();

    virtual void menuContinueCallback() = 0;
    void onEntryFinished() override;

private:
    void movementEventCallBack(Armature& banner, MovementEvent event, const std::string& movement);
    void restAfterBanner();
    void menuUpgradeCallback();
    void refreshUpgradeHint();

    std::function<void()> afterBanner_;
};

}  // namespace zorvanta
