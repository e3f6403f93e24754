// An enemy's life, body and guns. Its picture is in EnemyLook.cpp and its paths are in EnemyFlight.cpp.
#include "actors/enemies/Enemy.h"

#include <algorithm>

#include "actors/heroes/Hero.h"
#include "actors/launchers/Launcher.h"
#include "data/CombatData.h"
#include "engine/armature/Armature.h"
#include "engine/ui/ProgressBar.h"
#include "logic/EnemyManager.h"
#include "utils/ArmatureHelper.h"

namespace zorvanta {

bool Enemy::init() {
    // `moveParam` indexes without a check, so a short record has to be refused here. A kind that
    // circles needs 4 values, path and time for both entry and loop.
    if (waveData_.moveParams.size() < moveParamCount()) {
        logError("enemy %s of wave %d needs %zu move parameters", waveData_.aniName.c_str(), waveData_.waveId,
                 moveParamCount());
        return false;
    }
    initLaunchers();
    return initArmature();
}

void Enemy::initLaunchers() {
    launcherGroups_.build(*this, bulletManager_, waveData_.launcherPos, waveData_.launcherIds);
}

// Health is set first because `createBody`, reached through `setState`, builds nothing while
// health is below 1. The entering state comes last, since it starts the flight from the position
// set here.
void Enemy::readyForStart() {
    setHp(waveData_.hp);
    if (const PathData* entry = findPath(kEntryPath)) setPosition(entry->startPos);
    setupLaunchers(launcherGroups_);
    playBeforeEnterAnimation();
    if (bloodBar_) bloodBar_->setPercent(100);
    setState(ENEMY_ENTERING);
}

void Enemy::Update(float dt) {
    // The exchange uses up the note even when the enemy has died meanwhile, so the callback runs
    // at most once for each ended transformation.
    if (std::exchange(transformEnded_, false) && state_ != ENEMY_DEAD) afterBianXingCallBack();
    if (!isFiring()) return;
    // A launcher that ends its cycle puts the next one in its own place, which leaves the walk intact.
    for (Launcher* launcher : launchers_) launcher->Update(dt);
}

void Enemy::hurt(int damage) {
    setHp(std::max(getHp() - damage, 0));
    flash_->playOn(armature_);
    // An enemy that may not die yet stays in its state with 0 health, and its kind has to deal
    // with that, as the boss does by restoring half.
    if (getHp() < 1 && canDie()) {
        setState(ENEMY_DEAD);
        stopAllActions();
    }
    if (bloodBar_) bloodBar_->setPercent(bloodPercent());
}

float Enemy::bloodPercent() const {
    // 30 left of 120 gives 25. The lower bound of 1 avoids a division by zero for a record without
    // health.
    return getHp() * 100.0f / std::max(waveData_.hp, 1);
}

void Enemy::setState(State state) {
    // Death is final: a late callback, such as the end of a path, cannot bring the enemy back.
    if (state_ == ENEMY_DEAD) return logDebug("already dead. currState = %d", static_cast<int>(state));
    state_ = state;
    setVisible(state == ENEMY_ENTERING || state == ENEMY_ACTIVE);
    if (state == ENEMY_DEAD) destoryBody();
    if (state == ENEMY_ENTERING) {
        createBody();
        // Comes last because it may call `setState` again: a ghost enemy with no warning to show
        // turns active in here.
        runActiveAction();
    }
}

void Enemy::createBody() {
    // Colliders come from the armature and live in the manager's world, so without either the
    // enemy flies with no body.
    if (!armature_ || !enemyManager_ || getHp() < 1) return;
    if (!body_.create(enemyManager_->getPhyWorld(), *this, Category::Enemy)) return;
    for (const auto& outline : ArmatureHelper::getCollisionVectors(armature_)) {
        if (!body_.addPolygon(outline))
            logError("enemy %s has an unusable collider", waveData_.aniName.c_str());
    }
}

void Enemy::setPosition(Vec2 position) {
    Node::setPosition(position);
    body_.moveTo(position);
}

void Enemy::setRotation(float degrees) {
    // The picture and its colliders are drawn facing down.
    if (armature_) armature_->setRotation(270 - degrees);
    // The body turns with the heading and the picture against it. Facing down, at 270, the picture
    // gets 0 and the body 360 degrees, so neither looks turned.
    body_.moveTo(getPosition(), toRadians(degrees + 90));
}

void Enemy::setupLaunchers(GunSlots& guns) {
    // An empty set leaves the present launchers in the list.
    if (armature_ && !guns.empty()) launchers_ = guns.start(launcherPositions_);
}

bool Enemy::continueIfFinishedPerShot(Launcher* launcher) {
    if (launcher) changeNextLauncher(*launcher);
    return false;
}

void Enemy::changeNextLauncher(Launcher& finished) {
    // A slot with a single launcher gets the same one back, restarted. With no such slot in the
    // current set, the finished launcher keeps its place in the list.
    if (Launcher* next = currentGuns().startNext(finished)) std::ranges::replace(launchers_, &finished, next);
}

const Node* Enemy::hero() const {
    return enemyManager_ ? enemyManager_->getHero() : nullptr;
}

Vec2 Enemy::getAutoShootDirection(const Node* launcher) const {
    if (!hero()) return kDown;
    // Aims from the gun itself, or from the enemy's own position when no launcher is given.
    return normalized(hero()->worldPosition() - (launcher ? launcher : this)->worldPosition());
}

const std::vector<b2Fixture*>& Enemy::getRayCastTestList() {
    // The list is a reused member, so it is emptied and filled anew, and a caller's reference
    // shows the latest call's result.
    rayCastTestList_.clear();
    if (hero()) enemyManager_->getHero()->getSensorBody().appendFixturesTo(rayCastTestList_);
    return rayCastTestList_;
}

void Enemy::laserHurt(AirPlane* plane, LaserMark mark, const BulletData& laser, Vec2 point) {
    if (DamageProtocol* battle = enemyManager_ ? enemyManager_->getGameManager() : nullptr) {
        battle->laserHurt(plane, mark, laser, point);
    }
}

}  // namespace zorvanta
