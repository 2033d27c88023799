#pragma once

namespace engine {
class Engine;
}

namespace scenes {

/// The run scene (build index 2): the run controller with every reference filled, the reapers, pets,
/// drifting objects, scenery, play-area zones and the interface.
void buildRunScene(engine::Engine& engine);

} // namespace scenes
