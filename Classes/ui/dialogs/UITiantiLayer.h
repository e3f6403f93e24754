#pragma once

#include "ui/Dialog.h"

namespace zorvanta {

/// Introduces the endless mode and leads to its leaderboard. No screen opens it at present.
class UITiantiLayer : public Dialog {
public:
    static Ref<UITiantiLayer> create() { return make<UITiantiLayer>(); }
    bool init() override;

private:
    void menuCloseCallback() { dismiss(); }
    void menuGoCallback();
};

}  // namespace zorvanta
