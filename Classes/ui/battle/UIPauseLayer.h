#pragma once

#include "ui/LayoutLayer.h"
#include "ui/battle/PauseProtocol.h"

namespace zorvanta {

/// The menu of a paused battle. The HUD shows and hides it; it pauses and resumes nothing itself.
class UIPauseLayer : public LayoutLayer {
public:
    static Ref<UIPauseLayer> create() { return make<UIPauseLayer>(); }
    bool init() override;

    PauseProtocol* getHandler() const { return handler_; }
    void setHandler(PauseProtocol* handler) { handler_ = handler; }

private:
    /// Abandons the battle: it has no result, and its energy stays spent.
    void menuBackCallback();
    void menuGoCallback();
    void menuSettingCallback();
    void menuContactUsCallback();

    PauseProtocol* handler_ = nullptr;
};

}  // namespace zorvanta
