#pragma once

#include <memory>

#include "engine/core/Geometry.h"
#include "tests/desktop/Process.h"

struct _XDisplay;  // NOLINT(bugprone-reserved-identifier): Xlib's name; its header's macros break GoogleTest.

namespace tests {

/// An X server of the test's own, and the little that a user and a window manager do to the game's window.
class VirtualDisplay {
public:
    VirtualDisplay();

    /// The value for DISPLAY.
    const std::string& name() const { return name_; }

    /// Looks for a window on screen with that title, to which the other operations then apply.
    bool findWindow(const std::string& title);
    engine::Size windowSize() const;
    /// Whether it shows more than one flat colour.
    bool windowShowsAPicture() const;
    /// As the button in its title bar does.
    void closeWindow() const;

private:
    Process server_;
    std::string name_;
    std::unique_ptr<_XDisplay, int (*)(_XDisplay*)> connection_;
    unsigned long window_ = 0;
};

}  // namespace tests
