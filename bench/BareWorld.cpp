/*
 * Steps a Box2D world of sensor boxes that fly as the enemy bullets of a battle do. The
 * constructor makes one body for each bullet and runs the warm-up. Each step then lets Box2D do
 * its work and afterwards overwrites every body's transform from its own Flight, so the flights
 * alone decide where the bullets are.
 */
#include "BareWorld.h"

#include <box2d/box2d.h>

#include "actors/SensorBody.h"

namespace bench {
using namespace zorvanta;

namespace {

constexpr int kSolverIterations = 5;

b2Vec2 toMeters(Vec2 pixels) {
    return {pixels.x / kPixelsPerMeter, pixels.y / kPixelsPerMeter};
}

b2Body* addSensor(b2World& world, Vec2 position) {
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.bullet = true;
    definition.position = toMeters(position);
    b2Body* body = world.CreateBody(&definition);

    const b2Vec2 half = toMeters(kBulletBox.center());
    b2PolygonShape box;
    box.SetAsBox(half.x, half.y);
    b2FixtureDef fixture;
    fixture.shape = &box;
    fixture.density = 1;
    fixture.isSensor = true;
    fixture.filter.categoryBits = static_cast<uint16>(Category::EnemyBullet);
    fixture.filter.maskBits = static_cast<uint16>(Category::Hero);
    body->CreateFixture(&fixture);
    return body;
}

}  // namespace

BareWorld::BareWorld(int bullets) {
    // The bodies have no velocity, so Box2D would put them to sleep and drop them from the work
    // being measured.
    world_.SetAllowSleeping(false);
    for (int i = 0; i < bullets; ++i) {
        const Flight flight = barrage_.next();
        bullets_.push_back({addSensor(world_, flight.position), flight});
    }
    for (int frame = 0; frame < kWarmUpFrames; ++frame) step();
}

void BareWorld::step() {
    world_.Step(kFrame, kSolverIterations, kSolverIterations);
    for (auto& [body, flight] : bullets_) {
        if (!flight.advance()) flight = barrage_.next();
        // Straight down, (0, -1), gives atan2(0, 1), which is no turn at all.
        body->SetTransform(toMeters(flight.position), std::atan2(flight.direction.x, -flight.direction.y));
    }
}

}  // namespace bench
