#pragma once

#include "actors/ActorProtocols.h"
#include "actors/SerialSet.h"
#include "actors/enemies/Enemy.h"
#include "engine/scene/Layer.h"
#include "logic/LatestInstance.h"

namespace zorvanta {

class Hero;
class ItemManager;

/// The layer of the enemies: it spawns the waves of the level that is loaded, runs the living and removes the
/// dead. It counts the spawn times down in the registry's own table, so a table serves one battle only.
class EnemyManager : public Layer, public LatestInstance<EnemyManager> {
public:
    static Ref<EnemyManager> create(b2World* world) { return remember(make<EnemyManager>(world)); }
    explicit EnemyManager(b2World* world) : phyWorld_(world) {}

    void Update(float dt);
    /// Puts an enemy in play. Null, with an error logged, for a record that cannot work.
    Enemy* createEnemy(const WaveData& entry);
    /// Lets the boss come that the player has been warned of.
    void bossWarningEnd() { bossState_ = BossState::Announced; }
    /// Deals the N-bomb's damage to every enemy.
    void nukeEnemy();
    /// Brings the map's music back after a boss of the endless mode.
    void playMapMusic() const;

    /// Oldest first. One that has died stays until the next update.
    const SerialSet<Enemy>& getCurrEnemys() const { return currEnemys_; }
    /// The wave that is being spawned, from 1.
    int getCurrWaveIndex() const { return currWaveIndex_; }
    void setCurrWaveIndex(int wave) { currWaveIndex_ = wave; }
    bool getPauseCreateEnemy() const { return pauseCreateEnemy_; }
    void setPauseCreateEnemy(bool pause) { pauseCreateEnemy_ = pause; }

    b2World* getPhyWorld() const { return phyWorld_; }
    Hero* getHero() const { return hero_; }
    void setHero(Hero* hero) { hero_ = hero; }
    void setItemManager(ItemManager* items) { itemManager_ = items; }
    void setBulletManager(BulletManager* pool) { bulletManager_ = pool; }
    void setHandler(EnemyProtocol* handler) { handler_ = handler; }
    DamageProtocol* getGameManager() const { return gameManager_; }
    void setGameManager(DamageProtocol* battle) { gameManager_ = battle; }

private:
    enum class BossState { None, Warning, Announced };

    void createEnemyByLevel(float dt);
    /// Counts a wave's entries down and spawns those that are due. True once all of them have come.
    bool spawnWave(std::vector<WaveData>& entries, float dt);
    void finishTable();
    void nextEndlessStages();
    void restartWaves();
    void recycleEnemy(Enemy& enemy);

    b2World* phyWorld_;
    Hero* hero_ = nullptr;
    ItemManager* itemManager_ = nullptr;
    BulletManager* bulletManager_ = nullptr;
    EnemyProtocol* handler_ = nullptr;
    DamageProtocol* gameManager_ = nullptr;

    SerialSet<Enemy> currEnemys_;
    /// The next wave waits for these to go.
    SerialSet<Enemy> mainEnemys_;
    int currWaveIndex_ = 1;
    /// The first of the three endless stages that are being played.
    int endlessLevel_ = 1;
    BossState bossState_ = BossState::None;
    bool waveDone_ = false;
    bool pauseCreateEnemy_ = false;
    bool changingMap_ = false;
    bool isWin_ = false;
};

}  // namespace zorvanta
