#pragma once

#include <string>

#include "engine/ui/Label.h"
#include "utils/Prelude.h"

namespace engine {
class Armature;
class RadialProgress;
}  // namespace engine

namespace zorvanta {

/// What shows through the HUD's N-bomb or shield button: an icon and a glow when none is left, under the
/// layout, and the cool-down's shade and digits, over it.
class AbilityButton : public Node {
public:
    /// The frame and the counter belong to the HUD's layout; the cool-down goes on the HUD itself.
    AbilityButton(Widget& frame, Label& counter, std::string icon, Node& hud);
    bool init() override;

    void setEnabled(bool enabled) { frame_.setEnabled(enabled); }
    /// A button that the tutorial has not introduced yet is hidden altogether.
    void showStock(int count, bool introduced);

    /// Counts the seconds down to 1. The button is ready again as the 1 appears.
    void startCooldown(int seconds);
    bool isCoolingDown() const { return secondsLeft_ > 0; }

protected:
    void update(float dt) override;

private:
    void countCD();
    void showCdBg(int seconds);

    Widget& frame_;
    Label& counter_;
    Node& hud_;
    std::string icon_;
    Armature* highlight_ = nullptr;
    RadialProgress* shade_ = nullptr;
    Label* digits_ = nullptr;
    int secondsLeft_ = 0;
    float shadeRate_ = 0;  ///< Percent a second.
};

}  // namespace zorvanta
