#pragma once

#include <functional>

namespace engine {

using Task = std::function<void()>;

/// Queues a task for the start of the next frame. May be called from any thread.
void postToMainThread(Task task);

/// Runs the tasks posted so far. The director does this at the start of every frame.
void runPostedTasks();

/// Runs `work` on the loader thread and then `done` on the main thread, in the order of the requests.
/// `done` never leaves the main thread, so it may hold handles; `work` may not.
void runInBackground(Task work, Task done);

/// Blocks until the loader thread is idle. With this before each frame, loads end in the same frame every
/// run.
void waitForBackgroundWork();

/// Drops the work that has not begun, and waits for the loader thread to end.
void stopBackgroundWork();

}  // namespace engine
