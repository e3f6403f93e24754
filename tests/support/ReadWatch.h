#pragma once

#include <string>

namespace tests {

/// Counts, while it lives, how often each resource file is looked for, as every read of one begins. Files are
/// counted by the path that was asked for, on whichever thread asked. One at a time.
class ReadWatch {
public:
    ReadWatch();
    ~ReadWatch();
    ReadWatch(const ReadWatch&) = delete;
    ReadWatch& operator=(const ReadWatch&) = delete;

    int timesLookedFor(const std::string& path) const;
};

}  // namespace tests
