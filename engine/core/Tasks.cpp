#include "engine/core/Tasks.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Immortal.h"

namespace engine {
namespace {

struct Mailbox {
    std::mutex mutex;
    std::vector<Task> tasks;
};

/// One thread that works through a queue in order.
class Loader {
public:
    ~Loader() { stop(); }

    void add(Task work, Task done) {
        completions_.push_back(std::move(done));
        const std::scoped_lock lock(mutex_);
        queue_.push_back(std::move(work));
        if (!thread_.joinable()) thread_ = std::jthread([this](const std::stop_token& stop) { run(stop); });
        changed_.notify_all();
    }

    void waitUntilIdle() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return queue_.empty(); });
    }

    void stop() {
        thread_ = {};
        queue_.clear();
        completions_.clear();
    }

private:
    void run(const std::stop_token& stop) {
        std::unique_lock lock(mutex_);
        while (changed_.wait(lock, stop, [this] { return !queue_.empty(); }) && !stop.stop_requested()) {
            // The entry stays in the queue until its work is over, which is what `waitUntilIdle` looks at.
            const Task work = std::move(queue_.front());
            lock.unlock();
            work();
            postToMainThread([this] { completeOldest(); });
            lock.lock();
            queue_.pop_front();
            changed_.notify_all();
        }
    }

    void completeOldest() {
        if (completions_.empty()) return;
        const Task done = std::move(completions_.front());
        completions_.pop_front();
        if (done) done();
    }

    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::deque<Task> queue_;
    std::deque<Task> completions_;  ///< Main thread only.
    std::jthread thread_;
};

Loader& loader() {
    static Loader instance;
    return instance;
}

}  // namespace

void postToMainThread(Task task) {
    auto& mailbox = immortal<Mailbox>();
    const std::scoped_lock lock(mailbox.mutex);
    mailbox.tasks.push_back(std::move(task));
}

void runPostedTasks() {
    auto& mailbox = immortal<Mailbox>();
    std::unique_lock lock(mailbox.mutex);
    const std::vector<Task> tasks = std::exchange(mailbox.tasks, {});
    lock.unlock();
    for (const Task& task : tasks) task();
}

void runInBackground(Task work, Task done) {
    loader().add(std::move(work), std::move(done));
}

void waitForBackgroundWork() {
    loader().waitUntilIdle();
}

void stopBackgroundWork() {
    loader().stop();
}

}  // namespace engine
