#pragma once

#include "ui/LayoutLayer.h"

namespace zorvanta {

/// The title screen, which follows the logo.
class SplashScene : public LayoutLayer {
public:
    static Ref<Scene> createScene() { return Scene::holding(create()); }
    static Ref<SplashScene> create() { return make<SplashScene>(); }
};

}  // namespace zorvanta
