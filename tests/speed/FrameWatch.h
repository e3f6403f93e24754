#pragma once

#include <string>
#include <vector>

#include "tests/support/Stage.h"

namespace tests {

/// Looks at every frame for as long as it lives: what it costs to draw, and whether it waits for a file.
class FrameWatch {
public:
    explicit FrameWatch(Stage& stage);
    ~FrameWatch();
    FrameWatch(const FrameWatch&) = delete;
    FrameWatch& operator=(const FrameWatch&) = delete;

    /// In the busiest frame. Every frame's are counted without GL, and each new record is confirmed through
    /// it.
    int mostDrawCalls() const { return mostDrawCalls_; }
    /// The files that the main thread has looked for. Pictures are decoded, and sounds loaded, only after
    /// that.
    const std::vector<std::string>& filesAwaited() const { return filesAwaited_; }

private:
    void lookAtFrame();

    Stage& stage_;
    int mostDrawCalls_ = 0;
    std::vector<std::string> filesAwaited_;
};

}  // namespace tests
