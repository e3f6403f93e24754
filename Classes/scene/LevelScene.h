#pragma once

#include "scene/LevelMapScene.h"

namespace zorvanta {

/// The map of the campaign.
class LevelScene : public LevelMapScene {
public:
    static Ref<Scene> createScene() { return Scene::holding(create()); }
    static Ref<LevelScene> create() { return make<LevelScene>(); }
    LevelScene() : LevelMapScene(kRules) {}

    /// Lays the endless mode's leaderboard over the map, for a button that the present layout does without.
    void menuIntoEventCallBack();

protected:
    void onEntryFinished() override;
    void menuStartCallback() override;

private:
    static const Rules kRules;

    void remindOfWeapon();
};

}  // namespace zorvanta
