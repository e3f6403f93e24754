/*
 * Spawns the enemies wave by wave and runs them until they die. Each Update counts down the
 * current wave's entries, creates those that are due, moves the living and removes the dead. The
 * next wave begins once all entries have come and the main enemies are gone. After the table's
 * last wave the battle is won, or an endless mode goes on with its next stages. A boss that is due
 * halts all spawning until bossWarningEnd is called.
 */
#include "logic/EnemyManager.h"

#include <algorithm>

#include "actors/enemies/BossEnemy.h"
#include "actors/heroes/Hero.h"
#include "data/DataCenter.h"
#include "logic/BulletManager.h"
#include "logic/ItemManager.h"
#include "logic/UserData.h"
#include "utils/ResourceNames.h"

namespace zorvanta {
namespace {

constexpr int kStagesPerMap = 3;

Ref<Enemy> createKind(const WaveData& entry, BulletManager* pool) {
    switch (entry.moveType) {
        case MoveType::Shooter: return ShootEnemy::create(entry, pool);
        case MoveType::Follower: return AgainstEnemy::create(entry, pool);
        case MoveType::Floating: return FloatingEnemy::create(entry, pool);
        case MoveType::FlyThrough: return GhostEnemy::create(entry, pool);
        case MoveType::Boss: return BossEnemy::create(entry, pool);
        default:
            logError("wave %d has an enemy of the unknown kind %d", entry.waveId,
                     static_cast<int>(entry.moveType));
            return nullptr;
    }
}

bool isEndless() {
    const auto mode = UserData::getInstance()->getGameMode();
    return mode == GameMode::Endless || mode == GameMode::Ladder;
}

}  // namespace

void EnemyManager::Update(float dt) {
    if (!pauseCreateEnemy_) createEnemyByLevel(dt);
    currEnemys_.forEach([dt](Enemy& enemy) { enemy.Update(dt); });
    // A second pass, so that an enemy killed during another's update is still removed in this
    // frame.
    currEnemys_.forEach([this](Enemy& enemy) {
        if (enemy.getState() == Enemy::ENEMY_DEAD) recycleEnemy(enemy);
    });
}

void EnemyManager::createEnemyByLevel(float dt) {
    if (isWin_ || changingMap_ || bossState_ == BossState::Warning) return;
    // Only main enemies hold the next wave back; others may still be flying when it starts.
    if (waveDone_ && !mainEnemys_.empty()) return;

    auto& waves = DataCenter::getInstance()->getLevelData();
    // Finds the first wave numbered at or above the index. With waves 1, 2 and 5, index 3 is
    // logged and moved on to 5; index 6 finds the end of the table.
    const auto wave = waves.lower_bound(currWaveIndex_);
    if (wave == waves.end()) return finishTable();
    if (wave->first != currWaveIndex_) {
        logError("the level has no wave %d", currWaveIndex_);
        currWaveIndex_ = wave->first;
    }
    const bool allCame = spawnWave(wave->second, dt);
    // A warning holds the wave as it stands, so a wave that waits for its main enemies still does afterwards.
    if (bossState_ == BossState::Warning) return;
    waveDone_ = allCame;
    // Moves on at once, while waveDone_ keeps the next wave waiting for the main enemies of this
    // one.
    if (waveDone_) ++currWaveIndex_;
}

bool EnemyManager::spawnWave(std::vector<WaveData>& entries, float dt) {
    // An entry whose interval is below 0 has been spawned.
    for (WaveData& entry : entries) {
        if (entry.interval < 0) continue;
        // An entry with 0.01 left and a step of 0.02 falls to -0.01 and is due. One that lands on
        // exactly 0 waits another frame, since only values below 0 mark it as spawned.
        const float remaining = entry.interval - dt;
        if (remaining < 0 && entry.moveType == MoveType::Boss && bossState_ == BossState::None) {
            bossState_ = BossState::Warning;
            if (handler_) handler_->showBossWarning();
            // Leaves before the interval is written back, so the boss is still due after the
            // warning and then passes as Announced.
            return false;
        }
        entry.interval = remaining;
        if (remaining >= 0) continue;
        Enemy* enemy = createEnemy(entry);
        if (enemy && entry.isMain()) mainEnemys_.insert(enemy);
    }
    // An empty wave counts as complete too.
    return std::ranges::all_of(entries, [](const WaveData& entry) { return entry.interval < 0; });
}

void EnemyManager::finishTable() {
    if (isEndless()) return nextEndlessStages();
    // A fighter that fell with the last enemy wins only if it is revived.
    if (hero_ && !hero_->getAlive()) return;
    isWin_ = true;
    logDebug("hero win");
    if (handler_) handler_->winCallBack();
}

void EnemyManager::nextEndlessStages() {
    const int lastStage = UserData::getInstance()->getMaxLevel();
    endlessLevel_ += kStagesPerMap;
    // With a last stage of 8 the groups are 1 to 3, 4 to 6 and 7 to 8. The next start, 10, lies
    // past the end, so the waves go on without a change of map.
    if (endlessLevel_ > lastStage) {
        DataCenter::getInstance()->loadEndlessLevelData(lastStage);
        return restartWaves();
    }
    // Stops createEnemyByLevel until the map has changed; otherwise the next frame would find the
    // table finished again and skip three more stages.
    changingMap_ = true;
    if (!handler_) return;
    const int to = std::min(endlessLevel_ + kStagesPerMap - 1, lastStage);
    handler_->changeMap(endlessLevel_, to, whileAlive(this, [this] { restartWaves(); }));
}

void EnemyManager::restartWaves() {
    changingMap_ = waveDone_ = false;
    currWaveIndex_ = 1;
}

Enemy* EnemyManager::createEnemy(const WaveData& entry) {
    const Ref<Enemy> enemy = createKind(entry, bulletManager_);
    if (entry.moveType == MoveType::Boss) {
        // Reset even if no boss could be made, so that the next one gets its own warning.
        bossState_ = BossState::None;
        if (enemy && handler_) handler_->showBossBloodBar();
    }
    if (!enemy) return nullptr;

    enemy->setEnemyManager(this);
    enemy->setHandler(handler_);
    // The enemy's type is also its drawing order among the children.
    addChild(enemy, enemy->getEnemyType());
    currEnemys_.insert(enemy);
    enemy->readyForStart();
    ENGINE_ASSERT(entry.hp > 0, "create enemy hp <= 0");
    return enemy;
}

void EnemyManager::recycleEnemy(Enemy& enemy) {
    // An enemy can be dead with health left, and then it drops nothing.
    const bool killed = enemy.getHp() < 1;
    if (killed && itemManager_)
        itemManager_->createFallItems(enemy.getWaveData().fallItems, enemy.getPosition());
    enemy.destoryBody();
    enemy.recycleSettings();
    if (hero_ && hero_->getBoosting()) bulletManager_->destoryBulletByEnemy(&enemy);
    mainEnemys_.erase(&enemy);
    currEnemys_.erase(&enemy);
    // Comes last, because giving up the parent's hold can end the enemy's life.
    enemy.removeFromParent();
}

void EnemyManager::nukeEnemy() {
    const int damage = static_cast<int>(UserData::getInstance()->nukeDamage);
    currEnemys_.forEach([&](Enemy& enemy) {
        // Passes over those already beaten, so the check below concerns only enemies that this
        // blow has killed.
        if (enemy.getHp() <= 0) return;
        enemy.hurt(damage);
        if (enemy.getHp() <= 0 && gameManager_) gameManager_->checkIfGoldPlaneThenEnterDiamondScene(&enemy);
    });
}

void EnemyManager::playMapMusic() const {
    if (!isEndless()) return;
    const MapData* map = DataCenter::getInstance()->getLevelMapDatas().lookUp(endlessLevel_);
    if (map && map->sound != kNoResource) UserData::getInstance()->musicPlay(map->sound);
}

}  // namespace zorvanta
