#pragma once

#include <functional>

#include "ui/dialogs/HangarDialog.h"

namespace zorvanta {

/// Sells Vedadudiru, the one fighter that costs gold, together with shields and N-bombs.
class UIZhanjiUnlockLayer : public HangarDialog {
public:
    using Callback = std::function<void()>;

    static Ref<UIZhanjiUnlockLayer> create() { return make<UIZhanjiUnlockLayer>(); }
    bool init() override;

    const Callback& getCallBack() const { return callback_; }
    /// Runs after every attempt to buy, whatever comes of it.
    void setCallBack(Callback callback) { callback_ = std::move(callback); }

private:
    void menuGoCallback();
    void menuBackCallback();

    Callback callback_;
};

}  // namespace zorvanta
