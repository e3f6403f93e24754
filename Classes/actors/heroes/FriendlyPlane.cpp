/*
 * Runs the guns and the rage of a plane on the player's side. The guns for all levels are mounted
 * together, and `showGuns` picks the ones to fire through their visibility, from the plane's state
 * and `gunLevel_`. `Update` then drives the visible ones and counts down the rage. The armatures
 * follow the rage through their movement events, each completed movement choosing the next.
 */
#include "actors/heroes/FriendlyPlane.h"

#include <algorithm>

#include "actors/enemies/Enemy.h"
#include "actors/launchers/Launcher.h"
#include "engine/armature/Armature.h"
#include "logic/EnemyManager.h"
#include "utils/ArmatureHelper.h"
#include "utils/ResourceNames.h"

namespace zorvanta {

void FriendlyPlane::Update(float dt) {
    // Outside the fight the rage timer stands still too, so no rage time is lost.
    if (getPlaneState() != PLANE_FIGHT) return;
    updateTimers(dt);
    // A launcher is visible exactly while it is to fire, and a laser's hit can end that for those after it.
    for (const MountedGun& mounted : guns_) {
        if (mounted.launcher->isVisible()) mounted.launcher->Update(dt);
    }
}

void FriendlyPlane::updateTimers(float dt) {
    if (!boosting_) return;
    baoZouTimes_ -= dt;
    if (baoZouTimes_ > 0) return;
    // Cleared before `boostShootCounter` runs, because `setCurrWeaponLevel` ignores levels below
    // the rage while the flag is set.
    boosting_ = false;
    boostShootCounter();
}

void FriendlyPlane::setPlaneState(PlaneState state) {
    AirPlane::setPlaneState(state);
    showGuns();
}

int FriendlyPlane::clampLevel(int level) {
    return std::clamp(level, kFirstWeaponLevel, kRageLevel);
}

void FriendlyPlane::addWeaponLevel(int delta) {
    // During a rage the current level is already the highest, so a further gain is clamped to it
    // and restarts the rage time. A loss is dropped by `setCurrWeaponLevel`.
    setCurrWeaponLevel(clampLevel(currWeaponLevel_ + delta));
}

void FriendlyPlane::setCurrWeaponLevel(int level) {
    // Reaching the rage level again sets the full time anew rather than adding to what is left.
    if (level >= kRageLevel) {
        currWeaponLevel_ = kRageLevel;
        boosting_ = true;
        baoZouTimes_ = rageSeconds();
        changeWeaponAndPlayAnimation(kRageLevel);
    } else if (!boosting_) {
        currWeaponLevel_ = level;
        changeWeapon(level);
    }
}

void FriendlyPlane::changeWeaponAndPlayAnimation(int level) {
    changeWeapon(level);
    for (Armature* armature : armatures_) {
        if (level == kRageLevel) {
            armature->play(movement::kTransform, Loop::Once);
        } else {
            armature->play(movement::kNormal);
        }
    }
}

void FriendlyPlane::changeWeapon(int level) {
    // Switches the guns alone; `currWeaponLevel_` stays as the caller left it.
    gunLevel_ = level;
    showGuns();
}

void FriendlyPlane::showGuns() {
    for (const auto& [gun, launcher] : guns_) {
        // Both conditions matter: leaving the fight hides the guns of the present level as well,
        // and coming back shows them again.
        launcher->setVisible(getPlaneState() == PLANE_FIGHT && gun.servesLevel(gunLevel_));
        // A beam would otherwise come back as long as it was when it last fired.
        if (!launcher->isVisible()) launcher->stopFire(true);
    }
}

std::vector<Launcher*> FriendlyPlane::getLaunchers() const {
    std::vector<Launcher*> firing;
    for (const auto& [gun, launcher] : guns_) {
        // Goes by the level and not by visibility, so the guns of the present level are listed
        // outside the fight too.
        if (gun.servesLevel(gunLevel_)) firing.push_back(launcher);
    }
    return firing;
}

void FriendlyPlane::mountGun(const Gun& gun) {
    Launcher* launcher = addChild(Launcher::createLauncher(gun.launcher, this));
    // A gun whose launcher cannot be created is left out, so the entries of `guns_` hold no null
    // launcher and the loops above need no test.
    if (!launcher) return;
    launcher->setDirVec(kUp);
    launcher->setBulletManager(bulletManager_);
    launcher->setBulletMark(bulletMark_);
    launcher->setPosition(gun.offset);
    launcher->setVisible(gun.servesLevel(gunLevel_));
    guns_.push_back({gun, launcher});
}

void FriendlyPlane::mountGunPerLevel(const std::vector<int>& launcherIds, Vec2 offset) {
    int level = kFirstWeaponLevel;
    // Ids {7, 8, 9} serve the first level and the two after it. An id that yields no launcher
    // still uses up its level, so the later ones do not shift.
    for (const int id : launcherIds) mountGun({.launcher = id, .offset = offset, .level = level++});
}

Armature* FriendlyPlane::addPlaneArmature(Node& parent, const std::string& name, int zOrder) {
    Armature* armature = parent.addChild(ArmatureHelper::createArmature(folder::kFlights, name), zOrder);
    if (!armature) return nullptr;
    armature->play(movement::kNormal);
    armature->setMovementHandler(std::bind_front(&FriendlyPlane::animationMovementEventCallFunction, this));
    // Kept in the list so that `changeWeaponAndPlayAnimation` can switch all the plane's armatures
    // together.
    return armatures_.emplace_back(armature);
}

void FriendlyPlane::animationMovementEventCallFunction(Armature& armature, MovementEvent event,
                                                       const std::string& name) const {
    if (event != MovementEvent::Complete) return;
    if (name == movement::kTransform) {
        armature.play(movement::kRage);
    } else if (name == movement::kRage) {
        // The flag is looked at when a rage movement completes, so a rage that ends midway is
        // played out before the plane changes back by way of `kTransformed` to `kNormal`.
        armature.play(boosting_ ? movement::kRage : movement::kTransformed);
    } else if (name == movement::kTransformed) {
        armature.play(movement::kNormal);
    }
}

void FriendlyPlane::laserHurt(AirPlane* plane, LaserMark mark, const BulletData& laser, Vec2 point) {
    // The hit is passed to the battle, and has no effect without one.
    if (gameManager_) gameManager_->laserHurt(plane, mark, laser, point);
}

const std::vector<b2Fixture*>& FriendlyPlane::getRayCastTestList() {
    // Enemies come and go between calls, so the fixtures are collected afresh and none of a
    // destroyed body is left over.
    rayCastTestList_.clear();
    if (!enemyManager_) return rayCastTestList_;
    for (const Enemy* enemy : enemyManager_->getCurrEnemys()) {
        enemy->getSensorBody().appendFixturesTo(rayCastTestList_);
    }
    return rayCastTestList_;
}

}  // namespace zorvanta
