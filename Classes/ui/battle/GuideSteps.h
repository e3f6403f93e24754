#pragma once

#include <string_view>

#include "logic/GuideMark.h"
#include "utils/Prelude.h"

namespace zorvanta {

/// One step of the tutorial's overlay, laid out for the present screen.
struct GuideStep {
    enum class Ending {
        Control,  ///< The control under the hole leads on.
        Timer,    ///< It ends by itself once the line has been read.
        AnyTap,
    };

    /// Where touches reach the control below.
    Rect hole;
    /// What is left undarkened: the hole, and the whole control under it.
    Rect lit;
    Vec2 talkPosition{0};  ///< Of the speech bubble's bottom left corner.
    std::string_view tip;  ///< Empty for a step without a bubble.
    Ending ending = Ending::Control;
};

GuideStep calculatePositions(GuideMark place);

}  // namespace zorvanta
