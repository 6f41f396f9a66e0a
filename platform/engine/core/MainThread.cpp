/*
 * Collects tasks under a mutex and runs them in the order they were posted.
 */
#include "engine/core/MainThread.h"

namespace engine {

void MainThread::post(std::function<void()> task) {
    const std::scoped_lock lock{mutex_};
    tasks_.push_back(std::move(task));
}

void MainThread::runPosted() {
    std::vector<std::function<void()>> due;
    {
        const std::scoped_lock lock{mutex_};
        // The tasks run after the lock is released, so one may post another, which waits for the
        // next call.
        due.swap(tasks_);
    }
    for (const auto& task : due) task();
}

}  // namespace engine
