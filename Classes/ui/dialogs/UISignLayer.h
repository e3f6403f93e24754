#pragma once

#include <functional>

#include "ui/Dialog.h"

namespace zorvanta {

/// The seven-day sign-in. It cannot be closed until today's reward has been taken.
class UISignLayer : public Dialog {
public:
    static Ref<UISignLayer> create(const std::function<void()>& closeCallback) {
        return make<UISignLayer>(closeCallback);
    }
    explicit UISignLayer(std::function<void()> closeCallback) : closeCallback_(std::move(closeCallback)) {}
    bool init() override;

    /// Marks that day of the streak, from 1 to 7, as today. The opener calls this after `create`.
    void updateDay(int day);

private:
    void menuSignCallback();
    void menuCloseCallback();
    void showTaken(bool taken);

    std::function<void()> closeCallback_;
    Widget* signButton_ = nullptr;
    Widget* closeButton_ = nullptr;
    int day_ = 0;
};

}  // namespace zorvanta
