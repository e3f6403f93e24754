/*
 * Builds the launcher that a record's type number asks for, and runs the cycle that the kinds
 * share. init() checks the record and calls resetData(), which rewinds both timers and, through
 * reload(), the kind's own counters. From then on Update() moves the cycle along: isSpent() tells
 * it when the after-wait begins, and fire() does the kind's own work.
 */
#include "actors/launchers/Launcher.h"

#include "actors/launchers/FanLaunchers.h"
#include "actors/launchers/LaserLauncher.h"
#include "actors/launchers/LineLaunchers.h"
#include "actors/launchers/RadialLaunchers.h"
#include "data/DataCenter.h"
#include "logic/BulletManager.h"
#include "logic/UserData.h"

namespace zorvanta {

Ref<Launcher> Launcher::createLauncher(int id, LauncherProtocol* owner) {
    if (const auto* record = DataCenter::getInstance()->getLauncherDatas().lookUp(id)) {
        return createLauncher(*record, owner);
    }
    logError("there is no launcher %d", id);
    return nullptr;
}

Ref<Launcher> Launcher::createLauncher(const LauncherData& data, LauncherProtocol* owner) {
    switch (data.type) {
        case 1: return make<GridBulletLauncher>(data, owner);
        case 2: return make<GridBulletLauncher2>(data, owner);
        case 3: return make<GradingBulletLauncher>(data, owner);
        case LaserLauncher::kType: return make<LaserLauncher>(data, owner);
        case 5: return make<FanBulletLauncher>(data, owner);
        case 6: return make<RotateBulletLauncher>(data, owner);
        case 7: return make<RingBulletLauncher>(data, owner);
        case 8: return make<EruptionBulletLauncher>(data, owner);
        case 9: return make<HalfFanBulletLauncher>(data, owner);
        case 10: return make<FanBulletLauncher2>(data, owner);
        case 11: return make<FanBulletLauncher3>(data, owner);
        case 12: return make<RhombusLauncher>(data, owner);
        default: logError("launcher %d has the unknown type %d", data.id, data.type); return nullptr;
    }
}

bool Launcher::init() {
    // param() indexes without a check, and the reload() that resetData() calls may already read
    // parameters, so a short record has to be refused before that.
    if (launcherData_.params.size() < paramCount()) {
        logError("launcher %d needs %zu parameters", launcherData_.id, paramCount());
        return false;
    }
    const auto* bullet = DataCenter::getInstance()->getBulletDatas().lookUp(launcherData_.bulletId);
    if (!bullet) {
        logError("launcher %d fires the unknown bullet %d", launcherData_.id, launcherData_.bulletId);
        return false;
    }
    bulletData_ = *bullet;
    resetData();
    return true;
}

void Launcher::resetData() {
    beforeTimer_ = launcherData_.beforeWaitTime;
    afterTimer_ = launcherData_.afterWaitTime;
    aimed_ = soundPlayed_ = false;
    reload();
}

void Launcher::Update(float dt) {
    if (isSpent()) {
        // An after-wait of 0 is over in the first frame that finds the launcher spent, and the new
        // cycle begins in that same frame.
        afterTimer_ -= dt;
        if (afterTimer_ > 0) return;
        resetData();
        stopped_ = true;
    }
    // Only startShot() clears stopped_, so until it is called the owner is asked in every frame
    // that gets here, in mid-cycle too. A refusal also freezes the before-wait. Without an owner
    // the cycles simply repeat.
    if (stopped_ && handler_ && !handler_->continueIfFinishedPerShot(this)) return;

    beforeTimer_ -= dt;
    // The second test is for a pattern with nothing to fire, which is spent as soon as it is
    // reloaded and must not sound or aim.
    if (beforeTimer_ > 0 || isSpent()) return;

    playLauncherSound();
    // Aims once a cycle, in its first firing frame, so that the owner is not asked for a new
    // direction in the middle of a pattern.
    if (launcherData_.followHero && !aimed_ && handler_ && canAim()) {
        aimed_ = true;
        dirVec_ = handler_->getAutoShootDirection(this);
    }
    fire(dt);
}

void Launcher::playLauncherSound() {
    if (launcherData_.hasSound && !std::exchange(soundPlayed_, true)) {
        UserData::getInstance()->soundPlay(launcherData_.sound);
    }
}

void Launcher::fireBullet(Vec2 position, Vec2 direction, int speed) {
    bulletManager_->createBullet(bulletData_, {.position = position,
                                               .direction = direction,
                                               .speed = speed,
                                               .speedFactor = launcherData_.speedFactor,
                                               .speedLimit = launcherData_.speedLimit,
                                               .speedDistanceSQ = launcherData_.speedDistanceSQ,
                                               .ownerEnemy = ownerEnemy_,
                                               .mark = bulletMark_});
}

}  // namespace zorvanta
