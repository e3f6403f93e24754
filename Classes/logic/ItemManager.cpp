#include "logic/ItemManager.h"

#include "actors/heroes/Hero.h"
#include "engine/render/SpriteFrameCache.h"

namespace zorvanta {
namespace {

constexpr const char* kItemSheet = "items/items.plist";
constexpr int kWeaponPower = 4;
constexpr int kDropsAtDeath = 3;

/// Tells in which stock an item belongs. Its next drop resets it, so there is nothing to undo.
int recycleItem(const Item& item) {
    return item.getItemData().id;
}

}  // namespace

bool ItemManager::init() {
    SpriteFrameCache::instance().addSheet(kItemSheet);
    return true;
}

void ItemManager::createFallItems(const std::vector<int>& drops, Vec2 position) {
    for (std::size_t pair = 0; pair + 1 < drops.size(); pair += 2) {
        const int count = drops[pair + 1];
        for (int i = 0; i < count; ++i) createFallItem(drops[pair], count, position);
    }
}

void ItemManager::createFallItem(int id, int total, Vec2 position) {
    Item* item = items_.take(id, [&] { return addChild(Item::createItem(id, *this)); });
    if (!item) return;
    item->setTotalNum(total);
    item->readyToStart(position);
}

void ItemManager::createHeroDeathFallItems(const Hero* hero) {
    for (int i = 0; i < kDropsAtDeath; ++i) createFallItem(kWeaponPower, 1, hero->getPosition());
}

void ItemManager::getAllItems() {
    for (Item* item : items_.active()) item->setAutoPick(true);
}

void ItemManager::Update(float dt) {
    items_.active().forEach([dt](Item& item) {
        if (item.isVisible()) item.Update(dt);
    });
    items_.takeBackHidden(recycleItem);
}

void ItemManager::drawTree(Renderer& renderer, const DrawState& state) {
    // Idle items are children too, and are not walked. The diamonds go last and together, in one draw call.
    for (const bool diamonds : {false, true}) {
        for (Item* item : items_.active()) {
            if ((item->getItemData().type == ITEM_DIAMOND) == diamonds) item->render(renderer, state);
        }
    }
}

}  // namespace zorvanta
