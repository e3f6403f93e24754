#pragma once

#include <functional>

#include "ui/Dialog.h"

namespace zorvanta {

/// Asks, once ever, for a rating in the app store, and pays for it in gold when it closes.
class EvaluationLayer : public Dialog {
public:
    using Callback = std::function<void()>;

    static Ref<EvaluationLayer> create() { return make<EvaluationLayer>(); }
    bool init() override;

    const Callback& getCallBack() const { return callback_; }
    /// Runs when the dialog closes.
    void setCallBack(Callback callback) { callback_ = std::move(callback); }

private:
    void menuGoCallback();
    void menuCloseCallback();
    void menuBackCallback() { menuCloseCallback(); }

    Callback callback_;
    Widget* closeButton_ = nullptr;
};

}  // namespace zorvanta
