#pragma once

#include "logic/GuideMark.h"
#include "ui/battle/HudLayer.h"

namespace zorvanta {

class AbilityButton;
class UIGameLayerProtocol;

/// The battle's HUD. It starts the battle when the scene has come in, and reaches it only through its
/// handler.
class UIGameLayer : public HudLayer {
public:
    static Ref<UIGameLayer> create() { return make<UIGameLayer>(); }
    bool init() override;

    UIGameLayerProtocol* getHandler() const { return handler_; }
    /// Must be set before the scene has come in.
    void setHandler(UIGameLayerProtocol* handler) { handler_ = handler; }

    /// Counts the battle's time; not called while it is paused. A message about the profile blocks the
    /// screen, so the battle pauses under it as if the player had paused it.
    void Update(float step);
    float getElapsedTime() const { return elapsed_; }
    void addScore(int points) { raiseScore(points); }
    /// Gold that is picked up pays nothing: a battle's pay comes from its score.
    void addGold(int /*amount*/) {}
    /// Hands the score, the time and the remaining health to the profile, for the result screens.
    void calculateScore();

    /// Also fills the bar.
    void showFreightPlaneBloodBar(bool visible);
    void updateFreightPlaneBloodPercent(float percent) { escortHealth_->setPercent(percent); }
    /// Flashes the corners of the screen.
    void showHurtEffect();

    void setNukeButtonEnable(bool enabled);
    void setGuardButtonEnable(bool enabled);
    /// Starts the shield's cool-down.
    void startGuardCount();
    /// Brings both buttons up to date with the player's stock and with how far the tutorial has come.
    void checkShowTipAni();

    /// Counts down, then resumes the battle.
    void continueGame() override;

protected:
    void onEntryFinished() override;
    void countdownEnded() override;

private:
    AbilityButton* addAbility(const char* button, const char* counter, const char* icon,
                              void (UIGameLayer::*use)());
    void addHurtCorners();

    void startBattle();
    /// False when the battle cannot be paused now.
    bool pauseBattle();
    /// The tutorial has a button pressed while it holds the battle; `lesson` is its step for that button.
    bool mayUse(const AbilityButton& ability, GuideMark lesson) const;

    void menuPauseCallback();
    void menuShopCallback() { pauseBattle(); }
    void menuNukeCallback();
    void menuGuardCallback();

    UIGameLayerProtocol* handler_ = nullptr;
    ProgressBar* escortHealth_ = nullptr;
    AbilityButton* nuke_ = nullptr;
    AbilityButton* guard_ = nullptr;
    std::vector<Node*> hurtCorners_;
    float elapsed_ = 0;
};

}  // namespace zorvanta
