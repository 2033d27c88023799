/*
 * Finds the run's controller cheaply by checking a remembered serial before searching again.
 */
#include "tools/sim/HeldRunner.h"

#include "platform/Engine.h"
#include "run/RunnerController.h"

namespace sim {

const RunnerController* HeldRunner::get() {
    if (controller_) {
        // The held pointer may dangle, so the serial is looked up before it is handed out.
        const engine::GameObject* object = engine_.findBySerial(serial_);
        if (object && object->activeInHierarchy() && !object->destroyed()) return controller_;
    }
    controller_ = engine_.findComponent<RunnerController>();
    if (controller_) serial_ = controller_->gameObject().serial();
    return controller_;
}

} // namespace sim
