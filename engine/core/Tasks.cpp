/*
 * Passes work between threads: a locked mailbox collects tasks for the main thread, and one Worker
 * runs background jobs whose completions come back through that mailbox.
 */
#include "engine/core/Tasks.h"

#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Immortal.h"
#include "engine/core/Worker.h"

namespace engine {
namespace {

struct Mailbox {
    std::mutex mutex;
    std::vector<Task> tasks;
};

/// Not immortal: its thread has to end before the libraries under it shut down.
std::optional<Worker>& loader() {
    static std::optional<Worker> worker(std::in_place);
    return worker;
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
    // Emptied in one step and run unlocked, so a task may post another, which waits for the next
    // call.
    const std::vector<Task> tasks = std::exchange(mailbox.tasks, {});
    lock.unlock();
    for (const Task& task : tasks) task();
}

void runInBackground(Task work, Task done) {
    loader()->add([work = std::move(work)](const std::stop_token&) { work(); }, std::move(done));
}

void waitForBackgroundWork() {
    loader()->waitUntilIdle();
}

void stopBackgroundWork() {
    // Destroys the old Worker, which joins its thread, before making a new one that starts a
    // thread only at its first job.
    loader().emplace();
}

}  // namespace engine
