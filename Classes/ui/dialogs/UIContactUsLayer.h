#pragma once

#include "ui/dialogs/PhoneDialog.h"

namespace zorvanta {

/// Invites the player to call the service line, by its button or by the picture of the phone.
class UIContactUsLayer : public PhoneDialog {
public:
    static Ref<UIContactUsLayer> create() { return make<UIContactUsLayer>(); }
    bool init() override;
};

}  // namespace zorvanta
