#pragma once
#include <cstdint>

namespace engine {
class Engine;
}

namespace app {

/// A small hash of what a replay must reproduce: the scene, the scaled clock, the progress as the
/// save would write it, the run's class-wide state and where every active object is. Cheap enough
/// for once a second; two states that hash alike are taken to be the same.
uint32_t stateChecksum(const engine::Engine& engine);

} // namespace app
