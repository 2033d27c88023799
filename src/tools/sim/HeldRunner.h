#pragma once
#include <cstdint>

namespace engine {
class Engine;
}

class RunnerController;

namespace sim {

/// The run scene's controller as those who watch a run find it every frame: searched for once, then
/// held by its object's serial, as a search of every component costs more than the engine's own frame.
/// A scene load or a new run takes it away, and the next call searches again.
class HeldRunner {
public:
    explicit HeldRunner(engine::Engine& engine) : engine_(engine) {}

    /// The live controller, or none outside a run.
    const RunnerController* get();

private:
    engine::Engine& engine_;
    const RunnerController* controller_ = nullptr;
    uint64_t serial_ = 0; ///< its object's
};

} // namespace sim
