#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/core/Tasks.h"

namespace engine {

/// A thread that works through a queue in order, and has each job completed among the tasks posted to the
/// main thread. The object itself belongs to the main thread. Destroying it drops the jobs that have not
/// begun and the completions that have not run, and waits for the job under way.
class Worker {
public:
    /// Long work gives up when the token asks it to.
    using Work = std::function<void(const std::stop_token&)>;

    /// `done` never leaves the main thread, so it may hold handles; `work` may not.
    void add(Work work, Task done);
    /// Blocks until every completion has been posted.
    void waitUntilIdle();

private:
    using Completions = std::deque<Task>;

    void run(const std::stop_token& stop);
    void postCompletion() const;

    const std::shared_ptr<Completions> completions_ = std::make_shared<Completions>();
    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::deque<Work> queue_;  ///< A job stays here until its completion has been posted.
    std::jthread thread_;     ///< Last, so that it ends before what it uses.
};

}  // namespace engine
