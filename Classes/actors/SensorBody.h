#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/scene/Node.h"
#include "utils/Prelude.h"

class b2Body;
class b2Fixture;
class b2World;

namespace zorvanta {

constexpr float kPixelsPerMeter = 32;

/// What a body belongs to, which also decides what it can touch.
enum class Category : std::uint16_t {
    Harmless = 1,
    Enemy = 2,
    Hero = 4,
    HeroBullet = 8,
    EnemyBullet = 16,
    WeaponBullet = 32,
    FreightPlane = 64,
};

/// An actor's shape in the physics world, which only ever reports overlaps. All lengths are in pixels.
/// A body that is not destroyed goes with its world. Until one is made, nothing here does anything.
class SensorBody {
public:
    SensorBody() = default;
    SensorBody(const SensorBody&) = delete;
    SensorBody& operator=(const SensorBody&) = delete;

    /// Makes a body without shapes where the actor is. False when there is one already, or no world.
    bool create(b2World* world, Node& actor, Category category, float radians = 0);
    void destroy();
    b2Body* get() const { return body_; }

    // Box2D aborts on a shape without area, so these refuse one and return false.

    bool addBox(Size size);
    /// Takes the convex hull of 3 to 8 corners.
    bool addPolygon(std::span<const Vec2> corners);
    void addCircle(float radius);

    void moveTo(Vec2 position, float radians = 0);
    void appendFixturesTo(std::vector<b2Fixture*>& fixtures) const;

private:
    b2Body* body_ = nullptr;
    Category category_ = Category::Harmless;
};

Category categoryOf(const b2Fixture& fixture);
/// The Enemy, Hero, Bullet, WeaponBullet or FreightPlane that the fixture's category names.
Node* actorOf(b2Fixture& fixture);
/// How far along the way from `from` to `to`, from 0 to 1, a ray enters the fixture.
std::optional<float> castRay(const b2Fixture& fixture, Vec2 from, Vec2 to);

}  // namespace zorvanta
