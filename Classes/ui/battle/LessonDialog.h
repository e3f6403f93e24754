#pragma once

#include "logic/GuideMark.h"
#include "ui/Dialog.h"

namespace zorvanta {

/// A page of the tutorial that interrupts the first battle until its Go button is pressed.
class LessonDialog : public Dialog {
public:
    /// Runs after Go, when the guide mark has moved on.
    void setGoBackFunction(std::function<void()> goBack) { goBack_ = std::move(goBack); }

protected:
    bool init(std::string_view layoutName, GuideMark passed);

private:
    void menugoCallback(GuideMark passed);

    std::function<void()> goBack_;
};

}  // namespace zorvanta
