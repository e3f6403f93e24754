#pragma once

// How the HUD, the effect layers and the revive dialog reach the battle controller.

namespace zorvanta {

/// What the HUD asks of the battle.
class UIGameLayerProtocol {
public:
    /// The HUD has already taken the N-bomb, or the shield, from the profile.
    virtual void useNuke() = 0;
    virtual void useGuard() = 0;
    virtual void pauseGame() = 0;
    virtual void resumeGame() = 0;
    /// A battle is built paused; this flies the fighter in and sets it going.
    virtual void startGame() = 0;
    virtual bool isHeroAlive() = 0;

protected:
    ~UIGameLayerProtocol() = default;
};

class EffectProtocol {
public:
    /// The boss warning has played to its end.
    virtual void bossWarningCallBack() = 0;

protected:
    ~EffectProtocol() = default;
};

/// The two answers to the revive dialog.
class ResurrectionDelegate {
public:
    virtual void heroRelive() = 0;
    virtual void heroCancelRelive() = 0;

protected:
    ~ResurrectionDelegate() = default;
};

}  // namespace zorvanta
