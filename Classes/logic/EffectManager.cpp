/*
 * Plays the battle's effects on armatures that are used again and again. A play method fetches a
 * hidden armature by name, places it, shows it and starts its movement. When that completes,
 * recycleEffectArmature hides it, files it as idle and, after a warning, tells whoever waits for
 * the end. Idle armatures remain children of this layer, so the lists need only plain pointers.
 */
#include "logic/EffectManager.h"

#include "actors/bullets/Bullet.h"
#include "actors/enemies/Enemy.h"
#include "actors/heroes/Hero.h"
#include "data/CombatData.h"
#include "logic/EffectNames.h"
#include "logic/UserData.h"
#include "utils/ArmatureHelper.h"
#include "utils/ResourceNames.h"

namespace zorvanta {
namespace {

constexpr int kArmatureZ = 10;

/// Where the effects that concern the whole screen appear.
Vec2 aboveCenter() {
    return visibleCenter() + Vec2(0, 100);
}

void playSound(const char* name) {
    UserData::getInstance()->soundPlay(name);
}

}  // namespace

Armature* EffectManager::fetchEffectArmature(std::string_view folder, std::string_view name) {
    // Idle armatures are found by name alone, whatever the folder. A list that has been used up
    // stays in the map, hence the test for empty.
    if (const auto idle = idleArmatures_.find(name); idle != idleArmatures_.end() && !idle->second.empty()) {
        Armature* armature = idle->second.back();
        idle->second.pop_back();
        return armature;
    }
    const Ref<Armature> armature = ArmatureHelper::createArmature(std::string(folder), std::string(name));
    if (!armature) return nullptr;
    armature->setMovementHandler(std::bind_front(&EffectManager::recycleEffectArmature, this));
    // A new armature starts hidden like a reused one, so callers can treat both alike.
    armature->setVisible(false);
    return addChild(armature, kArmatureZ);
}

void EffectManager::recycleEffectArmature(Armature& armature, MovementEvent event,
                                          const std::string& movement) {
    if (event != MovementEvent::Complete) return;
    armature.setVisible(false);
    // Filed before any callback runs, so an effect started by the callback can already use this
    // armature.
    idleArmatures_[armature.getName()].push_back(&armature);

    // The movement's name tells the warnings apart, because playBombEffect plays the movement that
    // is named like its armature.
    if (movement == effect::kBossWarning) {
        playSound(sound::kBossWarning);
        if (handler_) handler_->bossWarningCallBack();
    } else if (movement == effect::kMissileWarning && !missileCallbacks_.empty()) {
        // Taken off the queue before the call, so a callback that asks for another warning finds
        // the queue in order.
        const std::function<void()> callback = std::move(missileCallbacks_.front());
        missileCallbacks_.pop_front();
        callback();
    }
}

Armature* EffectManager::showAt(std::string_view name, Vec2 position) {
    Armature* armature = fetchEffectArmature(folder::kAnimates, name);
    if (armature) {
        armature->setPosition(position);
        armature->setVisible(true);
    }
    return armature;
}

void EffectManager::playBulletHitEffect1(std::string_view name, Vec2 position) {
    // Without an armature the effect is skipped, and the battle goes on.
    if (Armature* armature = showAt(name, position)) armature->playIndex(0, Loop::Once);
}

void EffectManager::playBombEffect(std::string_view name, Vec2 position) {
    if (Armature* armature = showAt(name, position)) armature->play(name);
}

void EffectManager::playBulletHitEffect(const BulletData& bullet, Vec2 position) {
    if (bullet.type == BULLET_TYPE_HARMLESS) return;
    const std::string_view own = bullet.hitAniName;
    playBulletHitEffect1(own == kNoResource ? effect::kBulletHit : own, position);
}

void EffectManager::playBulletClearEffect(Vec2 position) {
    playBombEffect(effect::kBulletCleared, position);
}

void EffectManager::explode(const char* name, const char* sound, Vec2 position) {
    // The sound does not depend on the armature and is heard even when none can be made.
    playSound(sound);
    playBombEffect(name, position);
}

void EffectManager::playEnemyDeathEffect(const Enemy* enemy) {
    const Vec2 place = enemy->getPosition();
    // The way of moving counts before the type: an enemy that moves as a boss gets the boss
    // explosion whatever its type, while a boss type that moves otherwise gets the large one.
    if (enemy->getWaveData().moveType == MoveType::Boss)
        return explode(effect::kBossExplosion, sound::kBoomLarge, place);
    switch (enemy->getEnemyType()) {
        case ENEMY_TYPE_METEOR:
        case ENEMY_TYPE_PLAIN: return explode(effect::kSmallExplosion, sound::kBoomSmall, place);
        case ENEMY_TYPE_TRANSFORM: return explode(effect::kLargeExplosion, sound::kBoomMedium, place);
        case ENEMY_TYPE_BOSS: return explode(effect::kLargeExplosion, sound::kBoomLarge, place);
        case ENEMY_TYPE_MISSILE: return;
    }
}

void EffectManager::playHeroDeathEffect(const Hero* hero) {
    explode(effect::kHeroExplosion, sound::kBoomMedium, hero->getPosition());
}

void EffectManager::playProtectMissionFailedEffect(Vec2 position) {
    explode(effect::kLargeExplosion, sound::kBoomLarge, position);
}

void EffectManager::playBiShaEffect() {
    playBulletHitEffect1(effect::kNukeFlash, aboveCenter());
}

void EffectManager::showBossWarning() {
    playBombEffect(effect::kBossWarning, aboveCenter());
}

void EffectManager::showBombWarning(float x, std::function<void()> callback) {
    // Queued before the movement starts, so the callback is in place whenever the movement
    // completes.
    missileCallbacks_.push_back(std::move(callback));
    playBombEffect(effect::kMissileWarning, {x, visibleCenter().y});
}

}  // namespace zorvanta
