#pragma once

#include "ui/battle/HudLayer.h"

namespace zorvanta {

/// A HUD that only displays: it has no battle to steer, so its N-bomb and shield buttons do nothing and its
/// pause menu pauses nothing. No screen uses it at present.
class UILevelLayer : public HudLayer {
public:
    static Ref<UILevelLayer> create() { return make<UILevelLayer>(); }
    bool init() override;

    /// Adds to the score.
    void updateScore(int points) { raiseScore(points); }
    void continueGame() override;
};

}  // namespace zorvanta
