/*
 * Ties the shared level map to the boss levels; the base class keeps the rules by reference, so
 * they are a static and not part of the object.
 */
#pragma once

#include "scene/LevelMapScene.h"

namespace zorvanta {

/// The map of the boss levels.
class BossLevelScene : public LevelMapScene {
public:
    static Ref<Scene> createScene() { return Scene::holding(create()); }
    static Ref<BossLevelScene> create() { return make<BossLevelScene>(); }
    BossLevelScene() : LevelMapScene(kRules) {}

protected:
    void onEntryFinished() override;
    void menuStartCallback() override;

private:
    static const Rules kRules;
};

}  // namespace zorvanta
