#pragma once

#include "ui/LayoutLayer.h"

namespace zorvanta {

/// The title screen, which follows the logo and waits for a tap anywhere.
class SplashScene : public LayoutLayer {
public:
    static Ref<Scene> createScene() { return Scene::holding(create()); }
    static Ref<SplashScene> create() { return make<SplashScene>(); }
    bool init() override;

private:
    static void menuSplashCallback();
};

}  // namespace zorvanta
