/*
 * Puts a real HUD on the stage and plays the part of the battle behind it. Calls from the HUD or
 * the revive dialog end in plain counters or in the profile's pause flag, which tests read
 * directly. Tests set alive to false to act as a dead hero.
 */
#pragma once

#include "logic/BattleProtocols.h"
#include "tests/player/Player.h"
#include "ui/battle/UIGameLayer.h"

namespace tests {

/// A player before a HUD with no battle behind it: what the HUD and the revive dialog ask for is counted.
class Cockpit : public Player, public zorvanta::UIGameLayerProtocol, public zorvanta::ResurrectionDelegate {
public:
    static constexpr int kCooldown = 5;

    explicit Cockpit(const Profile& who = veteran().withNukes(3).withShields(3), const Device& device = {})
        : Player(who, device) {
        // Both cool-downs and the handler are set before run(), because the HUD calls startGame()
        // as the scene comes up.
        profile().nukeCD = profile().guardCD = kCooldown;
        hud->setHandler(this);
        run(engine::Scene::holding(hud));
    }

    float percentOf(const char* bar) const { return hud->find<engine::ProgressBar>(bar)->getPercent(); }

    void useNuke() override { ++nukes; }
    void useGuard() override {
        ++shields;
        // The shield's cool-down has to be started by the battle's answer, whereas the nuke's
        // needs no such call.
        hud->startGuardCount();
    }
    void pauseGame() override { profile().setGamePause(true); }
    void resumeGame() override { profile().setGamePause(false); }
    void startGame() override { ++starts; }
    bool isHeroAlive() override { return alive; }
    void heroRelive() override { ++revives; }
    void heroCancelRelive() override { ++surrenders; }

    // Members are initialised after the Player base, so the HUD is created once the base is ready,
    // and it is released before the base is torn down.
    engine::Ref<zorvanta::UIGameLayer> hud = zorvanta::UIGameLayer::create();
    bool alive = true;
    int starts = 0;
    int nukes = 0;
    int shields = 0;
    int revives = 0;
    int surrenders = 0;
};

}  // namespace tests
