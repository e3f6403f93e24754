#pragma once

#include "engine/scene/Layer.h"
#include "utils/Prelude.h"

namespace zorvanta {

/// The first screen. Behind the studio's logo it loads the tables and the profile and calls the game server,
/// then it gives way to the splash scene.
class LogoScene : public Layer {
public:
    static Ref<Scene> createScene() { return Scene::holding(create()); }
    static Ref<LogoScene> create() { return make<LogoScene>(); }
    bool init() override;

    void showCpLogo();
    /// Shows the publisher's logo, then the studio's.
    void showSpLogo();

protected:
    void onEntryFinished() override;
    void onExit() override;

private:
    Ref<Node> cpLogo_;
    Ref<Node> spLogo_;  ///< For a publisher's logo; this edition has none.
};

}  // namespace zorvanta
