#pragma once

#include <vector>

#include "actors/ActorProtocols.h"
#include "actors/items/Item.h"
#include "engine/scene/Layer.h"
#include "logic/LatestInstance.h"
#include "logic/Pool.h"

namespace zorvanta {

class Hero;

/// The pool of pick-ups, and the layer on which they move.
class ItemManager : public Layer, public LatestInstance<ItemManager> {
public:
    static Ref<ItemManager> create() { return remember(make<ItemManager>()); }
    bool init() override;

    /// Drops a list of pairs: an item id, and how many of it.
    void createFallItems(const std::vector<int>& drops, Vec2 position);
    /// Drops one item, of `total` that fall together. An unknown id drops nothing.
    void createFallItem(int id, int total, Vec2 position);
    void createHeroDeathFallItems(const Hero* hero);
    /// Sends every item in play to the fighter.
    void getAllItems();
    /// Moves the items, and takes back those that were collected or lost.
    void Update(float dt);

    const SerialSet<Item>& getActiveItems() const { return items_.active(); }
    Hero* getHero() const { return hero_; }
    void setHero(Hero* hero) { hero_ = hero; }
    ItemProtocol* getHandler() const { return handler_; }
    void setHandler(ItemProtocol* handler) { handler_ = handler; }

protected:
    void drawTree(Renderer& renderer, const DrawState& state) override;

private:
    Hero* hero_ = nullptr;
    ItemProtocol* handler_ = nullptr;
    Pool<Item> items_;
};

}  // namespace zorvanta
