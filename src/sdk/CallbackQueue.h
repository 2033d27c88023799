#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace engine {

/// Work a request leaves for the next update, so that SDK callbacks never run inside the game's call
/// that asked for them, and arrive in the order they were posted.
class CallbackQueue {
public:
    /// Adds work to run at the next runAll.
    void post(std::function<void()> work) { pending_.push_back(std::move(work)); }

    /// Runs the work posted so far, oldest first; work posted meanwhile waits for the next call.
    void runAll() {
        std::vector<std::function<void()>> due;
        due.swap(pending_);
        for (std::function<void()>& work : due)
            work();
    }

    /// True when nothing is waiting.
    bool empty() const { return pending_.empty(); }

private:
    std::vector<std::function<void()>> pending_;
};

} // namespace engine
