// An enemy's armature and health bar, and the music that goes with a boss.
#include "actors/enemies/Enemy.h"
#include "engine/armature/Armature.h"
#include "logic/EnemyManager.h"
#include "logic/UserData.h"
#include "ui/LayoutLayer.h"
#include "utils/ArmatureHelper.h"
#include "utils/ResourceNames.h"

namespace zorvanta {
namespace {

constexpr std::string_view kMeteorWord = "yunshi";
constexpr std::string_view kMissileWord = "daodan";
constexpr int kBloodBarZ = 10;
constexpr int kRestFrame = 1;

// The name is tested before the movements are counted, so a meteor or missile keeps its type
// however many movements its armature has. Any count other than 2 or 3 makes a plain enemy.
EnemyType typeOf(const Armature& armature) {
    if (armature.getName().find(kMeteorWord) != std::string::npos) return ENEMY_TYPE_METEOR;
    if (armature.getName().find(kMissileWord) != std::string::npos) return ENEMY_TYPE_MISSILE;
    switch (armature.movementCount()) {
        case 3: return ENEMY_TYPE_BOSS;
        case 2: return ENEMY_TYPE_TRANSFORM;
        default: return ENEMY_TYPE_PLAIN;
    }
}

}  // namespace

bool Enemy::initArmature() {
    armature_ = addChild(ArmatureHelper::createArmature(folder::kFlights, waveData_.aniName));
    // Failing here makes `init` fail, which is why the animation methods below use `armature_`
    // without a test.
    if (!armature_) return false;
    armature_->setMovementHandler(std::bind_front(&Enemy::animationMovementEventCallFunction, this));
    enemyType_ = typeOf(*armature_);
    ArmatureHelper::getLauncherPositions(armature_, launcherPositions_);
    // Has to follow the type and the armature, because it reads `enemyType_` and the picture's
    // height.
    initBloodBar();
    return true;
}

void Enemy::animationMovementEventCallFunction(Armature& armature, MovementEvent event,
                                               const std::string& name) {
    if (event != MovementEvent::Complete || name != movement::kTransform) return;
    armature.play(movement::kTransformed, Loop::Forever);
    // Sets a note for `Update` to pick up. Acting here would let the fight go on during a pause,
    // as armatures keep playing then.
    transformEnded_ = true;
}

void Enemy::initBloodBar() {
    // A boss has the HUD's bar, and the small planes that only fly through come in swarms.
    const bool isObstacle = enemyType_ == ENEMY_TYPE_METEOR || enemyType_ == ENEMY_TYPE_MISSILE;
    // A plain enemy that flies through gets no bar, while a meteor on the same kind of flight
    // does.
    if (waveData_.moveType == MoveType::Boss || (waveData_.moveType == MoveType::FlyThrough && !isObstacle))
        return;

    Widget* layout = addChild(loadGameLayout("EnemyBloodBar"), kBloodBarZ);
    if (!layout) return;
    // Hangs the bar at the lower edge of the picture: a height of 120 puts it at -60.
    layout->setPosition({0, -armature_->getContentSize().height / 2});
    bloodBar_ = layout->find<ProgressBar>("ProgressBar_Blood");
}

void Enemy::playBeforeEnterAnimation() {
    // Boss and transforming enemies hold a still frame until `playEnteredAnimation` sets them
    // going. For meteors and missiles nothing is started in either method.
    if (enemyType_ == ENEMY_TYPE_BOSS || enemyType_ == ENEMY_TYPE_TRANSFORM) {
        armature_->pauseAtFrame(kRestFrame);
    } else if (enemyType_ == ENEMY_TYPE_PLAIN) {
        armature_->play(movement::kNormal, Loop::Forever);
    }
}

void Enemy::playEnteredAnimation() {
    if (enemyType_ == ENEMY_TYPE_BOSS) {
        armature_->play(movement::kNormal, Loop::Forever);
        UserData::getInstance()->musicPlay(sound::kBossMusic);
    } else if (enemyType_ == ENEMY_TYPE_TRANSFORM) {
        // Played once so that it completes. That completion sets `transformEnded_`, and through it
        // the enemy begins to fight.
        armature_->play(movement::kTransform, Loop::Once);
    }
}

void Enemy::recycleSettings() {
    // The boss replaced the map's music on entering, so the map's is put back when it leaves.
    if (enemyType_ == ENEMY_TYPE_BOSS && enemyManager_) enemyManager_->playMapMusic();
    // The member is cleared before the armature is removed, so `setRotation`, `createBody` and
    // `setupLaunchers`, which test it, find null from then on.
    if (Armature* armature = std::exchange(armature_, nullptr)) armature->removeFromParent();
}

}  // namespace zorvanta
