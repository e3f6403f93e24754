#pragma once

#include "engine/scene/Layer.h"
#include "utils/Prelude.h"

namespace zorvanta {

/// A short opening film that leads to the splash scene; a touch skips it. This edition starts without it.
class StoryScene : public Layer {
public:
    static Ref<Scene> createScene() { return Scene::holding(create()); }
    static Ref<StoryScene> create() { return make<StoryScene>(); }
    bool init() override;

private:
    /// Lingers on the film's last picture, then goes on.
    void recycleEffectArmature();
    void goNextScene();

    bool leaving_ = false;
};

}  // namespace zorvanta
