#pragma once

#include <functional>
#include <mutex>
#include <set>
#include <string>

#include "core/SourceError.h"

namespace builder {

/// Gathers the faults of a run from any thread, so that one bad source does not hide the others.
class Problems {
public:
    /// Runs `work` and notes what it throws. A fault that knows no place of its own is blamed on `place`.
    void attempt(const Place& place, const std::function<void()>& work);

    /// Sorted, and each once. Not to be called while work is under way.
    const std::set<std::string>& messages() const { return messages_; }

private:
    void note(const SourceError& error);

    std::mutex mutex_;
    std::set<std::string> messages_;
};

}  // namespace builder
