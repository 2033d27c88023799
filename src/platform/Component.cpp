/*
 * Runs a component's operations by name and passes its timed work to the engine's scheduler. A
 * class fills operations_ through expose; call runs an entry at once, while invoke checks the name
 * now and leaves the run to the scheduler.
 */
#include "platform/Component.h"

#include "platform/Engine.h"
#include "platform/NameCheck.h"
#include "platform/Time.h"

#include <string>

namespace engine {

Engine& Component::engine() const { return object_->engine(); }

RoutineId Component::startRoutine(Routine routine) {
    // The id 0 tells the caller that nothing was started.
    if (!object_->activeInHierarchy() || object_->destroyed()) return 0;
    return engine().scheduler_.start(*this, std::move(routine), Time::frameCount);
}

void Component::stopAllRoutines() { engine().scheduler_.stopAll(*this); }

void Component::stopRoutine(RoutineId id) { engine().scheduler_.stop(id); }

bool Component::knowsOperation(std::string_view operation, std::string_view use) const {
    if (hasOperation(operation)) return true;
    NameCheck::unknown(std::string(use) + ": " + typeName() + " has no operation \"" + std::string(operation) + "\"");
    return false;
}

void Component::invoke(std::string_view operation, float delaySeconds) {
    if (!knowsOperation(operation, "invoke")) return;
    // The scheduler gets a point in time, not a delay: 1.5 seconds asked for at time 10 come due
    // at 11.5.
    engine().scheduler_.invoke(*this, std::string(operation), Time::time + double(delaySeconds));
}

void Component::cancelInvoke(std::string_view operation) {
    if (knowsOperation(operation, "cancelInvoke")) engine().scheduler_.cancelInvoke(*this, operation);
}

bool Component::isInvoking(std::string_view operation) const {
    return knowsOperation(operation, "isInvoking") && engine().scheduler_.isInvoking(*this, operation);
}

const Component::Operation* Component::findOperation(std::string_view name) const {
    for (const Operation& op : operations_)
        if (op.name == name) return &op;
    return nullptr;
}

bool Component::call(std::string_view operation) {
    const Operation* op = findOperation(operation);
    // An entry holds either the plain or the text form. Calling a text-taking operation without
    // its argument is refused here, since running the empty std::function would throw.
    if (!op || !op->plain) return false;
    op->plain();
    return true;
}

bool Component::call(std::string_view operation, const std::string& argument) {
    const Operation* op = findOperation(operation);
    if (!op || !op->withText) return false;
    op->withText(argument);
    return true;
}

bool Component::hasOperation(std::string_view operation) const {
    const Operation* op = findOperation(operation);
    return op && op->plain;
}

} // namespace engine
