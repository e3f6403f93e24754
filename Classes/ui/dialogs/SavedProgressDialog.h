#pragma once

#include <functional>
#include <string>

#include "ui/Dialog.h"

namespace zorvanta {

/// Tells the player that their saved progress could not be read, or is not being kept. It is the one place
/// where they learn it, so it stays until they close it.
class SavedProgressDialog : public Dialog {
public:
    /// `seen` runs when the player closes the dialog.
    static Ref<SavedProgressDialog> create(std::string message, std::function<void()> seen) {
        return make<SavedProgressDialog>(std::move(message), std::move(seen));
    }
    SavedProgressDialog(std::string message, std::function<void()> seen)
        : message_(std::move(message)), seen_(std::move(seen)) {}
    bool init() override;

private:
    void menuOkCallback();

    std::string message_;
    std::function<void()> seen_;
};

}  // namespace zorvanta
