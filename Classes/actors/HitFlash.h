#pragma once

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"
#include "utils/Prelude.h"

namespace zorvanta {

/// The red flash of a plane that is hit. It ends with a moment in the plane's own colours, so that a plane
/// under steady fire flickers instead of staying red.
class HitFlash : public Action {
public:
    HitFlash() : Action(kRedSeconds + kRestSeconds) {}

    /// Does nothing while the last flash is still running.
    void playOn(Node* picture) {
        if (!picture || getTarget()) return;
        picture->setColor(kRed);
        picture->runAction(this);
    }

    void update(float progress) override {
        getTarget()->setColor(progress * getDuration() < kRedSeconds ? kRed : kWhite);
    }

private:
    static constexpr float kRedSeconds = 0.05f;
    static constexpr float kRestSeconds = 0.03f;
    static constexpr Color kRed{255, 0, 0};
};

}  // namespace zorvanta
