#include "tests/player/Tactics.h"

#include <glm/common.hpp>
#include <limits>

#include "scene/DiamondItemLayer.h"
#include "scene/DiamondScene.h"
#include "tests/player/Battle.h"
#include "utils/GameHelper.h"

namespace tests {
using namespace zorvanta;

namespace {

constexpr float kHomeHeight = 170;
/// The room kept between the fighter and what it shoots at.
constexpr float kStandOff = 260;
/// Ahead of the escort, shots that are aimed at the fighter fan out past it, and ours arrive sooner.
constexpr float kAheadOfEscort = 200;
constexpr float kShotSpeed = 1100;

constexpr float kLookAheadSeconds = 0.8f;
constexpr int kDirections = 12;
constexpr float kDashLengths[] = {14, 36, 75, 140};
/// The fighter's core with a little to spare, and the wider berth that it would rather give.
constexpr float kHitMargin = 11;
constexpr float kBerthMargin = 24;
// Costs, in units of distance from the goal.
constexpr float kHitCost = 4000;
constexpr float kGrazeCost = 90;
constexpr float kEdgeCost = 1.5f;
constexpr float kEdgeWidth = 40;

Vec2 withinSteering(Vec2 point) {
    constexpr Vec2 kMargin{25, 40};
    return glm::clamp(point, kMargin, visibleSize().toVec2() - kMargin);
}

/// How far a pick-up is worth going for.
float lureOf(const Item& item, const Battle& battle, bool busy) {
    const bool hurt = battle.hero.getHp() < battle.hero.getHeroData().getUpgradedHp();
    switch (item.getItemData().type) {
        case ITEM_WEAPON_UP:
        case ITEM_GUARD: return 450;
        case ITEM_HEALTH: return hurt ? 550 : 0;
        case ITEM_DIAMOND: return busy ? 0 : 400;
        default: return 0;
    }
}

const Item* bestPickUp(const Battle& battle, bool busy) {
    const Item* best = nullptr;
    float bestGain = 0;
    for (const Item* item : battle.items.getActiveItems()) {
        const Vec2 position = item->getPosition();
        // The upper part of the screen is the enemies'.
        if (!item->isVisible() || item->getPickuping() || position.y > visibleSize().height * 0.62f) continue;
        const float gain = lureOf(*item, battle, busy) - length(position - battle.hero.getPosition());
        if (gain <= bestGain) continue;
        bestGain = gain;
        best = item;
    }
    return best;
}

Vec2 firingPosition(const Target& target, const Battle& battle) {
    const Vec2 hero = battle.hero.getPosition();
    const Vec2 enemy = target.enemy->getPosition();
    const float flight = std::max(enemy.y - hero.y, 0.0f) / kShotSpeed;
    const float closeIn = battle.escort ? battle.escort->getPosition().y + kAheadOfEscort
                                        : std::max(kHomeHeight, enemy.y - 2 * kStandOff);
    return {enemy.x + target.velocity.x * flight, std::min(closeIn, enemy.y - kStandOff / 2)};
}

/// The lower, the sooner it is shot at.
float reluctance(const Target& target, const Battle& battle) {
    const Enemy& enemy = *target.enemy;
    const Vec2 hero = battle.hero.getPosition();
    float cost = std::abs(firingPosition(target, battle).x - hero.x) + 0.3f * length(target.velocity);
    if (enemy.getPosition().y < hero.y + 60) cost += 400;
    if (enemy.getWaveData().isGoldPlane()) cost -= 300;
    if (enemy.getWaveData().isMain()) cost -= 60;
    if (!enemy.getLaunchers().empty()) cost -= 80;
    if (battle.escort) cost += 0.7f * std::abs(enemy.getPosition().x - battle.escort->getPosition().x);
    return cost;
}

/// When a dash and the wait after it first come within `margin` of the threat; negative if they never do.
float timeToMeet(const Threat& threat, Vec2 from, Vec2 to, float dashSeconds, float margin) {
    if (dashSeconds > 0) {
        const float during = threat.timeToReach(from, (to - from) / dashSeconds, margin, dashSeconds);
        if (during >= 0) return during;
    }
    if (dashSeconds >= kLookAheadSeconds) return -1;
    const Vec2 relative = to - threat.velocity * dashSeconds;
    const float after = threat.timeToReach(relative, Vec2(0), margin, kLookAheadSeconds - dashSeconds);
    return after < 0 ? -1 : dashSeconds + after;
}

/// What is soon is sure, and what is late leaves time to think again.
float urgency(float seconds) {
    const float left = 1.1f - seconds / kLookAheadSeconds;
    return left * left * left;
}

float placeCost(Vec2 place, Vec2 goal) {
    const Vec2 toEdge = glm::min(place, visibleSize().toVec2() - place);
    const Vec2 cornered = glm::max(Vec2(25, 40) + kEdgeWidth - toEdge, 0.0f);
    // Being in line matters more than the range, and the goal itself may lie at an edge.
    const float astray = std::abs(place.x - goal.x) + 0.6f * std::abs(place.y - goal.y);
    return astray + kEdgeCost * std::min(cornered.x + cornered.y, astray);
}

}  // namespace

Vec2 chooseGoal(const Battle& battle, const Radar& radar) {
    const std::vector<Target>& targets = radar.targets();
    const bool guarding = battle.escort && !targets.empty();
    if (const Item* item = bestPickUp(battle, !targets.empty());
        item && !(guarding && length(item->getPosition() - battle.hero.getPosition()) > 250)) {
        return item->getPosition() - Vec2(0, 40);
    }
    if (targets.empty())
        return {battle.escort ? battle.escort->getPosition().x : visibleCenter().x, kHomeHeight};
    const auto first =
        std::ranges::min_element(targets, {}, [&](const Target& t) { return reluctance(t, battle); });
    return firingPosition(*first, battle);
}

Vec2 nextDiamond(const DiamondScene& stage, float speed) {
    constexpr float kScrollSpeed = 600;
    constexpr float kCatchRadius = 40;
    const Vec2 plane = stage.getHero().getPosition();
    Vec2 next{plane.x, std::numeric_limits<float>::max()};
    for (const Node* child : stage.getFormation().getChildren()) {
        const auto& diamond = static_cast<const DiamondItemLayer&>(*child);
        const Vec2 place = diamond.worldPosition();
        const float reach = kCatchRadius + speed * (place.y - plane.y) / kScrollSpeed;
        const bool catchable =
            diamond.getState() == DiamondItemLayer::State::IDLE && std::abs(place.x - plane.x) <= reach;
        if (catchable && place.y < next.y) next = place;
    }
    return {next.x, plane.y};
}

int threatsToEscort(const Battle& battle, const Radar& radar) {
    if (!battle.escort) return 0;
    constexpr float kEscortRadius = 50;
    return static_cast<int>(std::ranges::count_if(radar.threats(), [&](const Threat& threat) {
        return threat.timeToReach(battle.escort->getPosition(), Vec2(0), kEscortRadius, 1) >= 0;
    }));
}

Move planMove(Vec2 position, Vec2 goal, float speed, const std::vector<Threat>& threats) {
    goal = withinSteering(goal);
    const float longestDash = std::end(kDashLengths)[-1];
    std::vector<Threat> near;
    std::ranges::copy_if(threats, std::back_inserter(near), [&](const Threat& threat) {
        return threat.timeToReach(position, Vec2(0), longestDash + kBerthMargin, kLookAheadSeconds) >= 0;
    });

    Move best{position, -1};
    float bestCost = std::numeric_limits<float>::max();
    const auto consider = [&](Vec2 wish) {
        Move move{withinSteering(wish), -1};
        const float dashSeconds = length(move.destination - position) / speed;
        float cost = placeCost(move.destination, goal);
        for (auto threat = near.begin(); threat != near.end() && cost < bestCost; ++threat) {
            const float graze = timeToMeet(*threat, position, move.destination, dashSeconds, kBerthMargin);
            if (graze < 0) continue;
            cost += kGrazeCost * urgency(graze);
            const float hit = timeToMeet(*threat, position, move.destination, dashSeconds, kHitMargin);
            if (hit < 0) continue;
            cost += kHitCost * urgency(hit);
            // Once inside a threat's margin every move is hit at once; those that get out again are better.
            if (hit == 0 &&
                threat->timeToReach(move.destination, Vec2(0), kHitMargin, kLookAheadSeconds) >= 0)
                cost += kHitCost;
            if (move.timeToHit < 0 || hit < move.timeToHit) move.timeToHit = hit;
        }
        if (cost >= bestCost) return;
        bestCost = cost;
        best = move;
    };

    consider(position + normalized(goal - position) * std::min(length(goal - position), longestDash));
    consider(position);
    for (const float dash : kDashLengths) {
        for (int i = 0; i < kDirections; ++i) {
            consider(position +
                     GameHelper::radiansToVector(2 * kPi * static_cast<float>(i) / kDirections) * dash);
        }
    }
    return best;
}

}  // namespace tests
