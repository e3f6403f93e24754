#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/Paths.h"

namespace tests {

/// Polls until the condition holds; false if it still does not after a minute.
bool eventually(const std::function<bool()>& condition);

/// Another program, which ends with this object at the latest.
class Process {
public:
    explicit Process(std::vector<std::string> command);
    ~Process();

    /// Waits for the end. Nothing when it does not come, or comes by a signal.
    std::optional<int> exitCode();
    /// What it has written so far, to either stream.
    std::string output() const;

private:
    ScratchDirectory folder_;
    pid_t id_ = 0;
};

}  // namespace tests
