/*
 * Makes a wingman from its record: two pictures of the same plane, and a left and a right gun for
 * each level. Pictures and guns share the same two offsets, so the shots keep leaving from the
 * planes if the offsets change. Records of a type other than the attack type give no wingman.
 */
#include "actors/heroes/Wingman.h"

#include "data/DataCenter.h"
#include "engine/armature/Armature.h"

namespace zorvanta {
namespace {

constexpr int kAttackType = 1;
/// Its beam hits in every frame, so the battle shows no spark for it.
constexpr int kBeamWingmanId = 5;
constexpr Vec2 kLeft{-100, 0};
constexpr Vec2 kRight{100, 0};
constexpr int kPlaneZ = 10;

}  // namespace

Ref<Wingman> Wingman::createWingman(PairInt key, BulletManager* pool) {
    const auto* record = DataCenter::getInstance()->getWingmanDatas().lookUp(key);
    return record ? createWingman(*record, pool) : nullptr;
}

Ref<Wingman> Wingman::createWingman(const WingmanData& data, BulletManager* pool) {
    if (data.type != kAttackType) return nullptr;
    return make<AttackWingman>(data, pool);
}

bool Wingman::initArmatures() {
    Armature* left = addPlaneArmature(*this, wingmanData_.aniName, kPlaneZ);
    if (!left) return false;
    Armature* right = addPlaneArmature(*this, wingmanData_.aniName, kPlaneZ);
    left->setPosition(kLeft);
    right->setPosition(kRight);
    // Turned half round, so that the right plane mirrors the left one.
    right->setYaw(180);
    return true;
}

bool AttackWingman::init() {
    mountGunPerLevel(getWingmanData().leftLauncherIds, kLeft);
    mountGunPerLevel(getWingmanData().rightLauncherIds, kRight);
    // The guns are already mounted by now; only a missing picture makes the setup fail.
    return initArmatures();
}

LaserMark AttackWingman::laserMark() const {
    return getWingmanData().id == kBeamWingmanId ? LASER_WINGMAN5 : Wingman::laserMark();
}

}  // namespace zorvanta
