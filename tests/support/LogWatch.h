#pragma once

#include <string>
#include <vector>

namespace tests {

/// From now on an error in the log fails the running test, unless a LogWatch takes it.
void failOnLoggedErrors();

/// Collects the log while it lives, for tests that expect an error or look at a line. One at a time.
class LogWatch {
public:
    LogWatch();
    ~LogWatch();
    LogWatch(const LogWatch&) = delete;
    LogWatch& operator=(const LogWatch&) = delete;

    std::vector<std::string> errors() const;
    /// The lines of every level.
    std::vector<std::string> lines() const;
};

}  // namespace tests
