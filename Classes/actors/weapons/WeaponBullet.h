#pragma once

#include <optional>
#include <string_view>

#include "actors/SensorBody.h"
#include "utils/ResourceNames.h"

namespace zorvanta {

/// How one bullet of a secondary weapon is fired.
struct WeaponShot {
    Vec2 position{0};
    Vec2 direction{0};
    int speed = 0;
    int damage = 0;
    /// Where a rocket goes before it flies.
    Vec2 firePos{0};
    Node* target = nullptr;
    Node* hero = nullptr;
    b2World* world = nullptr;
};

/// A bullet of a secondary weapon. It flies while it is visible: hiding it ends its flight, and its weapon
/// then takes it back. Its picture points up.
class WeaponBullet : public Node {
public:
    virtual void startShoot(const WeaponShot& shot);
    /// Steers, and moves by whole pixels.
    virtual void Update(float dt);
    /// Gives up the body and the target.
    void recycleSettings();
    void setPosition(Vec2 position) override;

    virtual std::string_view getHitAnimation() const { return kNoResource; }
    /// Whether the bullet flies on after a hit.
    virtual bool getSelfRecycle() const { return false; }
    /// What such a bullet hit last; null once that is gone.
    Node* getHitTarget() const { return hitTarget_.get(); }
    void setHitTarget(Node* target);

    int getDamage() const { return damage_; }
    int getSpeed() const { return speed_; }
    Vec2 getDirection() const { return direction_; }
    Node* getTargetNode() const { return targetNode_; }
    b2Body* getBody() const { return body_.get(); }

protected:
    virtual void steer(float /*dt*/) {}
    /// A long body lies along the flight; the others are small squares that never turn.
    virtual std::optional<Size> longBody() const { return std::nullopt; }
    virtual void face(Vec2 direction);

    /// The way to the target, unless there is none or it has died.
    std::optional<Vec2> wayToTarget() const;
    void setDirection(Vec2 direction);
    /// Bends the flight toward `way`; `pull` is the weight of that against the present direction.
    void turnToward(Vec2 way, float pull) { setDirection(normalized(direction_ + normalized(way) * pull)); }
    void hideIfOutOfGame();
    /// Whether the bullet has hit anything in this flight, gone or not.
    bool hasHit() const { return hasHit_; }
    Node* heroNode() const { return heroNode_; }

    int speed_ = 0;

private:
    float bodyAngle() const { return longBody() ? kPi - toRadians(getRotation()) : 0; }

    SensorBody body_;
    Vec2 direction_{0};
    int damage_ = 0;
    Ref<Node> targetNode_;
    Node* heroNode_ = nullptr;
    Weak<Node> hitTarget_;
    bool hasHit_ = false;
};

}  // namespace zorvanta
