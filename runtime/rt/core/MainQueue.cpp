/*
 * Keeps posted callbacks in one list behind a mutex until drain() takes and runs them.
 */
#include "rt/core/MainQueue.h"

#include <mutex>
#include <vector>

namespace rt {
namespace {
std::mutex& mutex() {
    static std::mutex m;
    return m;
}
std::vector<std::function<void()>>& queue() {
    static std::vector<std::function<void()>> q;
    return q;
}
}  // namespace

void MainQueue::post(std::function<void()> fn) {
    std::lock_guard<std::mutex> lock(mutex());
    queue().push_back(std::move(fn));
}

void MainQueue::drain() {
    std::vector<std::function<void()>> batch;
    {
        // The lock covers only the swap. Callbacks run without it, so one that calls post() does
        // not deadlock on this non-recursive mutex.
        std::lock_guard<std::mutex> lock(mutex());
        batch.swap(queue());
    }
    for (auto& fn : batch) fn();
}

bool MainQueue::empty() {
    std::lock_guard<std::mutex> lock(mutex());
    return queue().empty();
}

}  // namespace rt
