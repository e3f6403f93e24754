#pragma once

#include "ui/Dialog.h"

namespace zorvanta {

class ResurrectionDelegate;

/// Asks a player who was shot down whether to fly on or to give up. Reviving is free.
class UIResurrectionLayer : public Dialog {
public:
    static Ref<UIResurrectionLayer> create() { return make<UIResurrectionLayer>(); }
    bool init() override;

    ResurrectionDelegate* getHandler() const { return handler_; }
    void setHandler(ResurrectionDelegate* handler) { handler_ = handler; }

private:
    void menuReviveCallback();
    void menuCloseCallback();

    ResurrectionDelegate* handler_ = nullptr;
};

}  // namespace zorvanta
