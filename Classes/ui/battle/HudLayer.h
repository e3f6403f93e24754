#pragma once

#include <initializer_list>
#include <vector>

#include "engine/armature/Armature.h"
#include "ui/LayoutLayer.h"
#include "ui/battle/PauseProtocol.h"

namespace zorvanta {

class UIPauseLayer;

/// What both HUDs have: the score, the fighter's and the boss's health, the pause menu and its countdown.
class HudLayer : public LayoutLayer, public PauseProtocol {
public:
    /// Percentages run from 0 to 100.
    void updateBloodPercent(float percent) { health_->setPercent(percent); }
    /// Also fills the bar.
    void showBossBloodBar(bool visible);
    /// The boss has two bars, one over the other, that drain in turn. They hide when both are empty.
    void updateBossBloodPercent(float percent);

    /// From now on the buttons do nothing.
    void gameEnd() { ended_ = true; }

    int getScore() const { return score_; }

protected:
    static constexpr char kNukeIcon[] = "hedantubiao";
    static constexpr char kGuardIcon[] = "huduntubiao";
    /// The icons lie under the layout, whose buttons are open frames.
    static constexpr int kIconZ = 5;
    static constexpr int kLayoutZ = 10;

    /// `bossTrim` names the widgets that come and go with the boss's bars.
    bool init(std::initializer_list<const char*> bossTrim);
    using LayoutLayer::init;

    void raiseScore(int points);
    float getBloodPercent() const { return health_->getPercent(); }
    bool hasEnded() const { return ended_; }
    /// Whether the battle is neither paused nor over.
    bool isInPlay() const;

    void showPauseMenu();
    /// Hides the pause menu and counts down from three.
    void countDown(float speed);
    virtual void countdownEnded() {}

private:
    void armatureMovementEvent(Armature& countdown, MovementEvent event, const std::string& movement);

    ProgressBar* health_ = nullptr;
    ProgressBar* bossUpperHalf_ = nullptr;
    ProgressBar* bossLowerHalf_ = nullptr;
    std::vector<Widget*> bossWidgets_;
    Label* scoreLabel_ = nullptr;
    UIPauseLayer* pauseMenu_ = nullptr;
    int score_ = 0;
    bool ended_ = false;
};

}  // namespace zorvanta
