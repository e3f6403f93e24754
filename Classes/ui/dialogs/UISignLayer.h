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
    /// Takes the server's date for today and shows its day of the streak. The dialog then counts as shown.
    static Ref<UISignLayer> createForDate(const std::string& date,
                                          const std::function<void()>& closeCallback);
    explicit UISignLayer(std::function<void()> closeCallback) : closeCallback_(std::move(closeCallback)) {}
    bool init() override;

    /// Marks that day of the streak, from 1 to 7, as today.
    void updateDay(int day);

private:
    void menuSignCallback();
    void menuCloseCallback();
    void showTaken(bool taken);

    std::function<void()> closeCallback_;
    Widget* signButton_ = nullptr;
    Widget* closeButton_ = nullptr;
};

}  // namespace zorvanta
