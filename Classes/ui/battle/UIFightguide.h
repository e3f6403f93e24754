#pragma once

#include "ui/battle/LessonDialog.h"

namespace zorvanta {

/// Explains flying, and that only the fighter's core can be hit.
class UIFightguide : public LessonDialog {
public:
    static Ref<UIFightguide> create() { return make<UIFightguide>(); }
    bool init() override;
};

}  // namespace zorvanta
