#pragma once

#include <functional>

#include "ui/Dialog.h"

namespace zorvanta {

/// Offers free gold from the offer wall. Wherever gold runs short, this is where the player is led.
class UIChaozhiLayer : public Dialog {
public:
    using Callback = std::function<void()>;

    /// Opens the dialog over `parent`, unless a tag is given and `parent` has a child with it already.
    static void open(Node& parent, Callback callback, int tag = kNoTag);
    /// Whether the server wants a screen to open the dialog unasked on this visit, counted from 1.
    static bool isDueOnVisit(int visit);

    static Ref<UIChaozhiLayer> create() { return make<UIChaozhiLayer>(); }
    bool init() override;

    const Callback& getCallBack() const { return callback_; }
    /// Runs when the dialog closes, and when the offer wall pays while it is open.
    void setCallBack(Callback callback) { callback_ = std::move(callback); }

private:
    void menuBackCallback();
    void menuFreeCallback();
    void reportCredit() const;

    Callback callback_;
};

}  // namespace zorvanta
