// The three kinds of pick-up.
#pragma once

#include "actors/Flipbook.h"
#include "actors/Margins.h"
#include "actors/Spring.h"
#include "actors/items/Item.h"

namespace zorvanta {

/// Springs up and falls off the screen. Only on its way down does it notice the fighter.
class SpringItem : public Item {
public:
    void Update(float dt) override;

protected:
    struct Habits {
        Margins margins;
        /// How long it falls before `autoPick` has it set off.
        float autoPickDelay = 0;
        /// Whether many that are dropped together fly wider and higher.
        bool makesRoom = false;
    };

    SpringItem(const ItemData& data, ItemManager& manager, Habits habits)
        : Item(data, manager), habits_(habits) {}

private:
    void drop(Vec2 position) override;
    void moveStep(float dt) override;

    Habits habits_;
    Spring spring_;
};

class DiamondItem : public SpringItem {
public:
    DiamondItem(const ItemData& data, ItemManager& manager);
    bool init() override;

    void Update(float dt) override;

private:
    Sprite* sprite_ = nullptr;
    Flipbook glitter_;
};

class GoldItem : public SpringItem {
public:
    GoldItem(const ItemData& data, ItemManager& manager);
    bool init() override { return initArmature(1); }
};

/// Bounces about the screen until it is collected.
class BoundItem : public Item {
public:
    using Item::Item;
    bool init() override { return initArmature(0.8f); }

private:
    void drop(Vec2 position) override;
    void moveStep(float dt) override;

    Vec2 velocity_{0};
};

}  // namespace zorvanta
