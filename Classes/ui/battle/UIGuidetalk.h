#pragma once

#include "ui/LayoutLayer.h"

namespace zorvanta {

/// The instructor's speech bubble. Its position is its bottom left corner.
class UIGuidetalk : public LayoutLayer {
public:
    static Ref<UIGuidetalk> create() { return make<UIGuidetalk>(); }
    bool init() override { return initLayout("Guidetalk"); }

    void setTipString(std::string tip) { find<Label>("Label_tips")->setText(std::move(tip)); }
};

}  // namespace zorvanta
