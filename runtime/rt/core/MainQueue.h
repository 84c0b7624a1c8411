#pragma once
#include <functional>

namespace rt {

// Results of other threads and of asynchronous work are posted here and run
// on the main thread between frames, in arrival order.
class MainQueue {
public:
    static void post(std::function<void()> fn);  // thread-safe
    // Runs what was queued before this call; work posted meanwhile waits for
    // the next drain.
    static void drain();
    static bool empty();
};

}  // namespace rt
