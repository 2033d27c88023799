#pragma once
#include "platform/Component.h"
#include "platform/Routine.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

/// One started routine, as the scheduler keeps it between its waits.
struct RoutineSlot {
    Routine::Handle handle;
    Component* owner = nullptr;
    RoutineId id = 0;
    double wakeTime = 0;     ///< scaled time at which a timed wait is over
    bool waitsFrame = false; ///< waits for the next frame's pass instead of a time
    long long suspendedInFrame = -1;
    bool running = false;  ///< inside its resume: it may not be destroyed yet
    bool finished = false; ///< ended, stopped, or its owner is gone
};

/// Keeps the timed routines and the operations scheduled by name, and resumes them in the frame's
/// routine pass. Routines resume in the order they were started. Game code reaches it only through
/// its component (startRoutine, invoke, ...); the frame's pass is the engine's alone.
class Scheduler {
public:
    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    /// Routines started and not yet ended, of every component.
    size_t routineCount() const;

private:
    friend class Component;
    friend class Engine;

    RoutineId start(Component& owner, Routine routine, long long frame);
    void stopAll(const Component& owner);
    void stop(RoutineId id);
    void invoke(Component& owner, std::string operation, double dueTime);
    void cancelInvoke(const Component& owner, std::string_view operation);
    bool isInvoking(const Component& owner, std::string_view operation) const;
    /// Forgets everything of a component that is being destroyed.
    void forget(const Component& owner);

    /// Resumes routines whose wait is over and runs due operations.
    void run(double now, long long frame);

    struct Invocation {
        Component* owner;
        std::string operation;
        double dueTime;
        bool cancelled = false;
    };

    void resume(RoutineSlot& slot);
    void compact();

    std::vector<std::unique_ptr<RoutineSlot>> slots_;
    std::vector<Invocation> invocations_;
    RoutineId nextId_ = 1;
    bool inRun_ = false;
};

} // namespace engine
