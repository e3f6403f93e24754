#pragma once

#include "ui/Dialog.h"

namespace zorvanta {

/// Hears that the player is done with the prop list.
class PropLayerDelegate {
public:
    virtual void propLayerClosed() = 0;

protected:
    ~PropLayerDelegate() = default;
};

/// Lists the props that turn up in battle. No screen opens it at present.
class UIPropLayer : public Dialog {
public:
    static Ref<UIPropLayer> create() { return make<UIPropLayer>(); }
    bool init() override;

    PropLayerDelegate* getHandler() const { return handler_; }
    void setHandler(PropLayerDelegate* handler) { handler_ = handler; }

private:
    void initEndItems();
    void finish(const char* soundName);

    PropLayerDelegate* handler_ = nullptr;
};

}  // namespace zorvanta
