/*
 * Turns a battle into moving boxes to avoid and enemies to aim at. track() matches the actors with
 * those of the call before by their serials and works out velocities; scan() then builds the
 * threats and targets from them. scan() pairs actors and tracks purely by position in the list, so
 * it needs a track() in the same frame, with no change to the lists in between.
 * Threat::timeToReach() tells when a moving point would run into such a box.
 */
#include "tests/player/Radar.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include "actors/launchers/LaserLauncher.h"
#include "tests/player/Battle.h"
#include "tests/support/Stage.h"

namespace tests {
using namespace zorvanta;

namespace {

/// Whatever moves farther in one frame has been put there, or is a pooled bullet on its next flight.
constexpr float kLongestStep = 40;
constexpr float kLaserHalfWidth = 10;
constexpr float kMissileLaneHalfWidth = 24;

/// From a point down to the bottom of the screen.
Threat columnBelow(Vec2 top, float halfWidth, float speedAcross) {
    // A top at (300, 600) gives a centre at (300, 300) and a half height of 300, which spans
    // heights 0 to 600.
    return {{top.x, top.y / 2}, {halfWidth, top.y / 2}, {speedAcross, 0}};
}

Threat boxOf(const b2Fixture& fixture, Vec2 velocity) {
    b2AABB box;
    fixture.GetShape()->ComputeAABB(&box, fixture.GetBody()->GetTransform(), 0);
    const auto inPixels = [](b2Vec2 meters) { return Vec2(meters.x, meters.y) * kPixelsPerMeter; };
    // Box2D's extents are half sizes, just as Threat wants them.
    return {inPixels(box.GetCenter()), inPixels(box.GetExtents()), velocity};
}

/// A beam is always there to be seen, and a pulse shows a charge before it strikes.
bool isAboutToStrike(const LaserLauncher& laser) {
    if (laser.getLauncherData().params.front() == 1) return laser.getLaserSprite()->isVisible();
    return std::ranges::any_of(laser.getChildren(), [](Node* child) {
        return child->isVisible() && dynamic_cast<Armature*>(child);
    });
}

}  // namespace

// Finds for each axis the time span in which the two overlap, and returns the start of the common
// span, 0 if they touch already, or -1 if they do not meet within `seconds`. Example: a box 100
// above a resting point, half size 10, falling at 100 a second, with margin 10, has a reach of 20
// and overlaps from 0.8 to 1.2, so the answer is 0.8.
float Threat::timeToReach(Vec2 from, Vec2 speed, float margin, float seconds) const {
    float enter = 0;
    float leave = seconds;
    for (const int axis : {0, 1}) {
        const float gap = center[axis] - from[axis];
        const float reach = halfSize[axis] + margin;
        const float closing = speed[axis] - velocity[axis];
        // Without relative movement the axis overlaps either all the time or not at all, and
        // dividing by `closing` would blow up.
        if (std::abs(closing) < 1e-3f) {
            if (std::abs(gap) > reach) return -1;
            continue;
        }
        const float near = (gap - reach) / closing;
        const float far = (gap + reach) / closing;
        // When `closing` is negative, `near` is the later time, hence the min and max.
        enter = std::max(enter, std::min(near, far));
        leave = std::min(leave, std::max(near, far));
        if (enter > leave) return -1;
    }
    return enter;
}

// Walks the old tracks and the actors side by side, which relies on both being in ascending order
// of serial. With 3, 5, 8 before and 5, 8, 9 now, 3 is skipped, 5 and 8 get measured velocities,
// and 9 gets a guess. It leaves exactly one track per actor, in the actors' order.
template <class Actors, class Guess>
void Radar::follow(const Actors& actors, std::vector<Track>& tracks, Guess guessVelocity) {
    // `previous_` is scratch space shared by bullets and enemies, and means something only during
    // one call.
    previous_.swap(tracks);
    tracks.clear();
    auto known = previous_.begin();
    for (const auto* actor : actors) {
        while (known != previous_.end() && known->serial < actor->serial()) ++known;
        const Vec2 position = actor->getPosition();
        const bool seenBefore = known != previous_.end() && known->serial == actor->serial() &&
                                length(position - known->position) < kLongestStep;
        tracks.push_back({actor->serial(), position,
                          seenBefore ? (position - known->position) / Stage::kFrame : guessVelocity(*actor)});
    }
}

void Radar::track(const Battle& battle) {
    follow(battle.enemyBullets.getActiveBullets(), bullets_,
           [](const Bullet& bullet) { return bullet.getDirVec() * static_cast<float>(bullet.getSpeed()); });
    // An enemy seen for the first time counts as standing still until the next frame shows its
    // movement.
    follow(battle.enemies.getCurrEnemys(), enemies_, [](const Enemy&) { return Vec2(0); });
}

void Radar::scan(const Battle& battle) {
    threats_.clear();
    targets_.clear();
    auto track = bullets_.begin();
    for (const Bullet* bullet : battle.enemyBullets.getActiveBullets()) {
        // Moves on before the check below, since a skipped bullet has a track too; otherwise all
        // later bullets would get a neighbour's velocity.
        const Vec2 velocity = (track++)->velocity;
        if (!bullet->isFlying()) continue;
        const Size box = bullet->getBulletData().collisionSize;
        // The bullet's rotation is left out: a box of 8 by 20 becomes a square with half size 10.
        threats_.push_back({bullet->getPosition(), Vec2(std::max(box.width, box.height) / 2), velocity});
    }
    track = enemies_.begin();
    for (const Enemy* enemy : battle.enemies.getCurrEnemys()) scanEnemy(*enemy, (track++)->velocity);
}

void Radar::scanEnemy(const Enemy& enemy, Vec2 velocity) {
    // An enemy without a body is neither a threat nor a target.
    if (!enemy.getBody()) return;
    for (const b2Fixture* fixture = enemy.getBody()->GetFixtureList(); fixture;
         fixture = fixture->GetNext()) {
        threats_.push_back(boxOf(*fixture, velocity));
    }
    for (const Launcher* launcher : enemy.getLaunchers()) {
        const auto* laser = dynamic_cast<const LaserLauncher*>(launcher);
        if (laser && isAboutToStrike(*laser)) {
            // The column drifts sideways with the enemy that carries the laser.
            threats_.push_back(columnBelow(laser->worldPosition(), kLaserHalfWidth, velocity.x));
        }
    }
    // A missile makes its whole lane a threat and is never a target. Other enemies are targets
    // only while on the screen, though their boxes count as threats even outside it.
    if (enemy.getEnemyType() == ENEMY_TYPE_MISSILE) {
        threats_.push_back(columnBelow(enemy.getPosition(), kMissileLaneHalfWidth, 0));
    } else if (visibleRect().contains(enemy.getPosition())) {
        targets_.push_back({&enemy, velocity});
    }
}

}  // namespace tests
