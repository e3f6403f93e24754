#pragma once

#include <functional>

#include "ui/dialogs/HangarDialog.h"

namespace zorvanta {

/// A one-time offer of the best wingman. No screen opens it at present.
class RecommandWingmanLayer : public HangarDialog {
public:
    using Callback = std::function<void()>;

    static Ref<RecommandWingmanLayer> create() { return make<RecommandWingmanLayer>(); }
    bool init() override;

    const Callback& getUnlockCallBack() const { return unlockCallback_; }
    /// Runs when the wingman has been bought.
    void setUnlockCallBack(Callback callback) { unlockCallback_ = std::move(callback); }

private:
    void menuCloseCallback();
    void menuGoCallback();

    Callback unlockCallback_;
    std::string wingmanName_;
};

}  // namespace zorvanta
