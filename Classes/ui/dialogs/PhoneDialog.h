#pragma once

#include "ui/Dialog.h"

namespace zorvanta {

/// A dialog that shows the service number and offers to call it. The number is the layout's.
class PhoneDialog : public Dialog {
protected:
    bool init(std::string_view layoutName);
    using Dialog::init;
    void dial();

private:
    void menuCloseCallback() { dismiss(); }
};

}  // namespace zorvanta
