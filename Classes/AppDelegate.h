#pragma once

#include "engine/app/Application.h"

namespace zorvanta {

/// The game's entry object: it sets the engine up, starts the logo scene, and follows the app to the
/// background and back.
class AppDelegate : public engine::Application {
public:
    /// Makes the game's resource files readable. Part of the launch; tools that never launch call it alone.
    static void prepareResources();

    engine::SurfaceAttributes surfaceAttributes() const override;
    bool didFinishLaunching() override;
    void didEnterBackground() override;
    void willEnterForeground() override;
};

}  // namespace zorvanta
