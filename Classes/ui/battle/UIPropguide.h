#pragma once

#include "ui/battle/LessonDialog.h"

namespace zorvanta {

/// Presents the pick-ups.
class UIPropguide : public LessonDialog {
public:
    static Ref<UIPropguide> create() { return make<UIPropguide>(); }
    bool init() override;
};

}  // namespace zorvanta
