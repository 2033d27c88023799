#pragma once

namespace engine {
class Engine;
}

namespace scenes {

/// The hub scene (build index 1): the room with the reaper, his furniture and the portal, the hub
/// controller with every reference filled, and the interface.
void buildHubScene(engine::Engine& engine);

} // namespace scenes
