#pragma once

#include "actors/ActorProtocols.h"
#include "actors/bullets/Bullet.h"
#include "engine/scene/Layer.h"
#include "logic/LatestInstance.h"
#include "logic/Pool.h"

namespace zorvanta {

class Hero;
class ItemManager;

/// A pool of bullets, and the layer on which they fly. Their positions are those of the stage.
class BulletManager : public Layer, public LatestInstance<BulletManager> {
public:
    /// Without a world the bullets hit nothing.
    static Ref<BulletManager> create(b2World* world) { return remember(make<BulletManager>(world)); }
    explicit BulletManager(b2World* world) : phyWorld_(world) {}
    bool init() override;

    void createBullet(const BulletData& data, const BulletShot& shot);
    /// Moves the bullets, clears those that reach the fighter's shield, and takes back the retired ones.
    void Update(float dt);

    void clearAllBullet();
    void clearBulletByRing(Vec2 centre, float radius);
    void destoryBulletByEnemy(const Enemy* enemy);
    /// The N-bomb's work. For a while afterwards, no enemy bullet is fired.
    void clearAllBulletAndTurnToDiamonds();

    /// The bullets in flight, and those retired since the last update.
    const SerialSet<Bullet>& getActiveBullets() const { return bullets_.active(); }
    b2World* getPhyWorld() const { return phyWorld_; }

    // Only the pool of the enemies' bullets is given these.

    void setHero(Hero* hero) { hero_ = hero; }
    void setItemManager(ItemManager* items) { itemManager_ = items; }
    void setEffectManager(BulletEffectProtocol* effects) { effectManager_ = effects; }

protected:
    void drawTree(Renderer& renderer, const DrawState& state) override;

private:
    /// Retires a bullet that is still flying, with a puff.
    void clear(Bullet& bullet);

    b2World* phyWorld_;
    Hero* hero_ = nullptr;
    ItemManager* itemManager_ = nullptr;
    BulletEffectProtocol* effectManager_ = nullptr;
    Pool<Bullet> bullets_;
    float freezeTime_ = 0;
};

}  // namespace zorvanta
