/*
 * Gives the escorted plane its picture, its two collider boxes and its damaged look. Moves go
 * through `setPosition`, which takes the body along with the node. `hurt` lowers the health
 * without a floor and leaves it to the caller to act on a plane that has none left.
 */
#include "actors/heroes/FreightPlane.h"

#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "utils/ArmatureHelper.h"
#include "utils/ResourceNames.h"

namespace zorvanta {
namespace {

constexpr const char* kArmature = "keji";
enum Look { kWhole, kDamaged };

constexpr Size kFuselage{30, 210};
constexpr Size kWings{110, 44};
constexpr float kDriftSeconds = 8;

}  // namespace

bool FreightPlane::init() {
    armature_ = addChild(ArmatureHelper::createArmature(folder::kFlights, kArmature));
    if (armature_) armature_->playIndex(kWhole);
    createBody();
    return true;
}

void FreightPlane::createBody() {
    if (!body_.create(world_, *this, Category::FreightPlane)) return;
    body_.addBox(kFuselage);
    body_.addBox(kWings);
}

void FreightPlane::setPosition(Vec2 position) {
    Node::setPosition(position);
    body_.moveTo(position);
}

void FreightPlane::hurt(int damage) {
    currHP_ -= damage;
    // With 100 health at the start, the look changes at 50 or below. The exchange makes that
    // happen once, and sets the flag even without an armature.
    if (currHP_ <= originHP_ / 2.0f && !std::exchange(playedHalfAnimation_, true) && armature_) {
        armature_->playIndex(kDamaged);
    }
    flash_->playOn(armature_);
}

void FreightPlane::moveForever() {
    stopAllActions();
    // The last offset equals the first, so the repeats stay on one spot.
    runAction(
        act::forever(act::splineBy(kDriftSeconds, {{0, 0}, {50, -50}, {0, -100}, {-50, -50}, {0, 0}}, 0)));
}

}  // namespace zorvanta
