/*
 * Runs coroutines and named operations over time. Starting a routine gives it a slot and runs it
 * to its first wait, where the awaiter writes into that slot when to go on; run() later resumes
 * the slots that are due, then calls the due operations. Stopping and cancelling only mark
 * entries, and compact() erases them, so that indexes stay valid during a pass.
 */
#include "platform/Scheduler.h"

#include "platform/Time.h"

#include <algorithm>

namespace engine {

void WaitSeconds::await_suspend(Routine::Handle handle) const noexcept {
    RoutineSlot* slot = handle.promise().slot;
    slot->waitsFrame = false;
    // Two seconds awaited at time 10 give 12: the routine resumes in the first pass of a later
    // frame whose time has reached 12.
    slot->wakeTime = Time::time + double(seconds);
    slot->suspendedInFrame = Time::frameCount;
}

void NextFrame::await_suspend(Routine::Handle handle) const noexcept {
    RoutineSlot* slot = handle.promise().slot;
    slot->waitsFrame = true;
    slot->suspendedInFrame = Time::frameCount;
}

Scheduler::~Scheduler() {
    for (auto& slot : slots_)
        if (slot->handle) slot->handle.destroy();
}

RoutineId Scheduler::start(Component& owner, Routine routine, long long frame) {
    auto slot = std::make_unique<RoutineSlot>();
    slot->handle = routine.release();
    slot->owner = &owner;
    slot->id = nextId_++;
    // Must be set before the first resume, because the awaiters find the slot through the promise.
    slot->handle.promise().slot = slot.get();
    slot->suspendedInFrame = frame;
    // The slot lives on the heap, so this reference survives the vector growing if the routine
    // starts others.
    RoutineSlot& ref = *slot;
    slots_.push_back(std::move(slot));
    resume(ref);
    return ref.id;
}

void Scheduler::resume(RoutineSlot& slot) {
    slot.running = true;
    slot.handle.resume();
    slot.running = false;
    // The coroutine also suspends at its end, so its handle can still be asked and must be
    // destroyed here.
    if (slot.handle.done()) slot.finished = true;
    // A routine that was stopped from inside its own body ends here, at its first wait.
    if (slot.finished && slot.handle) {
        slot.handle.destroy();
        slot.handle = {};
    }
}

void Scheduler::stopAll(const Component& owner) {
    for (auto& slot : slots_)
        if (slot->owner == &owner && !slot->finished) {
            slot->finished = true;
            // A routine stopping itself is still executing, so its coroutine is left for resume()
            // to destroy.
            if (!slot->running && slot->handle) {
                slot->handle.destroy();
                slot->handle = {};
            }
        }
    // Erasing during a pass would shift the slots under the loop in run(), which compacts when it
    // ends.
    if (!inRun_) compact();
}

void Scheduler::stop(RoutineId id) {
    for (auto& slot : slots_)
        if (slot->id == id && !slot->finished) {
            slot->finished = true;
            if (!slot->running && slot->handle) {
                slot->handle.destroy();
                slot->handle = {};
            }
        }
}

void Scheduler::invoke(Component& owner, std::string operation, double dueTime) {
    invocations_.push_back({&owner, std::move(operation), dueTime});
}

void Scheduler::cancelInvoke(const Component& owner, std::string_view operation) {
    for (Invocation& inv : invocations_)
        if (inv.owner == &owner && inv.operation == operation) inv.cancelled = true;
}

bool Scheduler::isInvoking(const Component& owner, std::string_view operation) const {
    return std::any_of(invocations_.begin(), invocations_.end(), [&](const Invocation& inv) {
        return !inv.cancelled && inv.owner == &owner && inv.operation == operation;
    });
}

void Scheduler::forget(const Component& owner) {
    stopAll(owner);
    // Marked entries are skipped by run(), so the owner is not called through them again.
    for (Invocation& inv : invocations_)
        if (inv.owner == &owner) inv.cancelled = true;
}

void Scheduler::run(double now, long long frame) {
    inRun_ = true;
    // Index loops: routines and invokes may start more of both while they run.
    for (size_t i = 0; i < slots_.size(); ++i) {
        RoutineSlot& slot = *slots_[i];
        // A routine that started or began its wait in this frame is left for a later one, so even
        // a zero wait takes a frame.
        if (slot.finished || slot.running || slot.suspendedInFrame >= frame) continue;
        const bool due = slot.waitsFrame || slot.wakeTime <= now;
        if (due) resume(slot);
    }
    for (size_t i = 0; i < invocations_.size(); ++i) {
        if (invocations_[i].cancelled || invocations_[i].dueTime > now) continue;
        // Marked before the call, so the operation can schedule itself again and isInvoking() no
        // longer counts this entry.
        invocations_[i].cancelled = true;
        Component* owner = invocations_[i].owner;
        // Copied because the call may add invocations and reallocate the vector.
        const std::string operation = invocations_[i].operation;
        owner->call(operation);
    }
    inRun_ = false;
    compact();
}

void Scheduler::compact() {
    std::erase_if(slots_, [](const std::unique_ptr<RoutineSlot>& s) { return s->finished && !s->running; });
    std::erase_if(invocations_, [](const Invocation& inv) { return inv.cancelled; });
}

size_t Scheduler::routineCount() const {
    return size_t(std::count_if(slots_.begin(), slots_.end(), [](const auto& s) { return !s->finished; }));
}

} // namespace engine
