#pragma once

#include "engine/scene/Input.h"
#include "engine/scene/Layer.h"
#include "utils/Prelude.h"

namespace engine {
class Sprite;
}

namespace zorvanta {

/// The bonus stage, pushed over a battle: a formation of diamonds rushes past the player's plane, then the
/// flight slows down and the stage pops itself. What was collected is left in `UserData` for the HUD.
class DiamondScene : public Layer {
public:
    static Ref<Scene> createScene() { return Scene::holding(create()); }
    static Ref<DiamondScene> create() { return make<DiamondScene>(); }
    /// Loads what the stage may show, so that opening it reads no file.
    static void preload();
    bool init() override;

    const Node& getHero() const { return *hero_; }
    /// Its children are the diamonds that have not been collected.
    const Node& getFormation() const { return *formation_; }

protected:
    void onEntryFinished() override;
    void update(float dt) override;

private:
    bool addBackground();
    bool addFormation();
    bool addHero();
    /// Puts the plane that far from where the drag found it, but keeps it on the screen.
    void moveHero(Vec2 displacement);
    void scrollBackground(float dt);
    void collectDiamonds(float dt);
    void returnToBattle();

    /// Outlives the layer, so that the next bonus stage goes on from where this one stopped.
    static inline float backgroundOffset = 0;

    Sprite* background_ = nullptr;
    Node* formation_ = nullptr;
    Node* hero_ = nullptr;
    Vec2 heroStart_{0};
    int backgroundSpeed_ = 1800;
    int formationOffset_ = 0;
};

}  // namespace zorvanta
