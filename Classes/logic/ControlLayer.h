#pragma once

#include "engine/scene/Input.h"
#include "engine/scene/Layer.h"
#include "utils/Prelude.h"

namespace zorvanta {

class Hero;
class ItemManager;

/// Steers the fighter. It follows the finger's movement and not its place, so the finger can rest anywhere.
/// All fingers are measured from where the latest one came down.
class ControlLayer : public Layer {
public:
    static Ref<ControlLayer> create() { return make<ControlLayer>(); }
    bool init() override;

    /// Touches do all the work; this is the layer's place in the battle's frame.
    void Update(float /*step*/) {}
    /// Puts the fighter this far from where it was when the touch began, but not off the screen.
    void moveHero(Vec2 displacement);

    Hero* getHero() const { return hero_; }
    void setHero(Hero* hero);
    ItemManager* getItemManager() const { return itemManager_; }
    void setItemManager(ItemManager* items) { itemManager_ = items; }

private:
    bool touchBegan(const Touch& touch);
    void touchMoved(const Touch& touch);

    Hero* hero_ = nullptr;
    ItemManager* itemManager_ = nullptr;
    Vec2 touchStart_{0};
    Vec2 heroStart_{0};
};

}  // namespace zorvanta
