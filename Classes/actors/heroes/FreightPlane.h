#pragma once

#include "actors/HitFlash.h"
#include "actors/SensorBody.h"

namespace engine {
class Armature;
}

namespace zorvanta {

/// The unarmed plane that the player escorts in some levels.
class FreightPlane : public Node {
public:
    static Ref<FreightPlane> create(b2World* world) { return make<FreightPlane>(world); }
    explicit FreightPlane(b2World* world) : world_(world) {}
    bool init() override;

    void initHP(int hp) { originHP_ = currHP_ = hp; }
    void hurt(int damage);
    /// Drifts round a small loop below where it is.
    void moveForever();
    void setPosition(Vec2 position) override;

    /// What an enemy takes when it rams the plane.
    int getDamage() const { return 100; }
    /// May be below 0.
    int getCurrHP() const { return currHP_; }
    int getOriginHP() const { return originHP_; }
    /// Whether it has come down to half its health, and looks it.
    bool getPlayedHalfAnimation() const { return playedHalfAnimation_; }
    /// Kept for the battle: whether the player has been told of that.
    bool getShowHalfHealthTip() const { return showHalfHealthTip_; }
    void setShowHalfHealthTip(bool shown) { showHalfHealthTip_ = shown; }

private:
    void createBody();

    b2World* world_;
    SensorBody body_;
    Armature* armature_ = nullptr;
    Ref<HitFlash> flash_ = make<HitFlash>();
    int originHP_ = 0;
    int currHP_ = 0;
    bool playedHalfAnimation_ = false;
    bool showHalfHealthTip_ = false;
};

}  // namespace zorvanta
