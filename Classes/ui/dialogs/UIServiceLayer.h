#pragma once

#include "ui/dialogs/PhoneDialog.h"

namespace zorvanta {

/// About the game and its service line.
class UIServiceLayer : public PhoneDialog {
public:
    static Ref<UIServiceLayer> create() { return make<UIServiceLayer>(); }
    bool init() override;
};

}  // namespace zorvanta
