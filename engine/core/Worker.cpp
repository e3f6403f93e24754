/*
 * Runs jobs one by one on a thread started by the first add, and after each posts a main-thread
 * task that takes the oldest completion.
 */
#include "engine/core/Worker.h"

namespace engine {

void Worker::add(Work work, Task done) {
    completions_->push_back(std::move(done));
    const std::scoped_lock lock(mutex_);
    queue_.push_back(std::move(work));
    if (!thread_.joinable()) thread_ = std::jthread([this](const std::stop_token& stop) { run(stop); });
    changed_.notify_all();
}

void Worker::waitUntilIdle() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return queue_.empty(); });
}

void Worker::run(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (changed_.wait(lock, stop, [this] { return !queue_.empty(); }) && !stop.stop_requested()) {
        // The emptied entry stays at the front while the job runs unlocked, so waitUntilIdle
        // cannot see an empty queue before the completion is posted.
        const Work work = std::move(queue_.front());
        lock.unlock();
        work(stop);
        postCompletion();
        lock.lock();
        queue_.pop_front();
        changed_.notify_all();
    }
}

void Worker::postCompletion() const {
    postToMainThread([waiting = std::weak_ptr(completions_)] {
        // Null once the Worker is destroyed, and its completions are dropped with it.
        const std::shared_ptr<Completions> completions = waiting.lock();
        if (!completions) return;
        const Task done = std::move(completions->front());
        completions->pop_front();
        if (done) done();
    });
}

}  // namespace engine
