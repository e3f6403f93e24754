#pragma once

#include <string>

#include "data/CombatData.h"
#include "engine/scene/Node.h"
#include "utils/Prelude.h"

namespace engine {
class Armature;
}

namespace zorvanta {

class ItemManager;

/// A pick-up. It moves in its kind's way until the fighter comes near, then flies to it and takes effect.
/// It is in play while it is visible; its manager takes back one that has hidden itself.
class Item : public Node {
public:
    /// Null when there is no such item.
    static Ref<Item> createItem(int id, ItemManager& manager);
    /// The record must outlive the item.
    static Ref<Item> createItem(const ItemData& data, ItemManager& manager);
    Item(const ItemData& data, ItemManager& manager) : itemData_(data), itemManager_(manager) {}

    /// Drops the item at or near a point.
    void readyToStart(Vec2 position);
    virtual void Update(float dt);
    void setVisible(bool visible) override;

    const ItemData& getItemData() const { return itemData_; }
    /// Whether it is on its way to the fighter.
    bool getPickuping() const { return pickuping_; }
    /// How many of this item are dropped together.
    int getTotalNum() const { return totalNum_; }
    void setTotalNum(int total) { totalNum_ = total; }
    /// Has the item come to the fighter however far that is.
    bool getAutoPick() const { return autoPick_; }
    void setAutoPick(bool autoPick) { autoPick_ = autoPick; }

protected:
    /// Puts the item in its place and starts its own motion.
    virtual void drop(Vec2 position) = 0;
    /// One frame of that motion.
    virtual void moveStep(float dt) = 0;

    /// Shows the record's armature, looping the movement of the same name.
    bool initArmature(float scale);
    /// Sets off to the fighter if that is alive, and near or `fromAnywhere`.
    void noticeHero(bool fromAnywhere);

private:
    void moveToHeroPosition(float dt);
    void pickupedItem();

    const ItemData& itemData_;
    ItemManager& itemManager_;
    Armature* armature_ = nullptr;
    int totalNum_ = 1;
    float magnetTime_ = 0;
    bool pickuping_ = false;
    bool autoPick_ = false;
};

}  // namespace zorvanta
