#pragma once
#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

class Component;
struct RoutineSlot;

/// A timed routine: a coroutine that a component starts and the engine resumes after its waits.
/// Write `co_await WaitSeconds{2};` or `co_await NextFrame{};`. Started with
/// `Component::startRoutine`, it runs at once in the caller's call up to its first wait.
class Routine {
public:
    struct promise_type {
        RoutineSlot* slot = nullptr;

        Routine get_return_object() { return Routine{Handle::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    /// Gives up ownership of the coroutine (the scheduler takes it).
    Handle release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

/// Waits the given seconds of scaled time: longer at time scale below 1, forever at 0.
struct WaitSeconds {
    float seconds = 0;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const noexcept;
    void await_resume() const noexcept {}
};

/// Waits until the next frame's routine pass.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const noexcept;
    void await_resume() const noexcept {}
};

} // namespace engine
