#pragma once

namespace engine {
class Engine;
}

namespace scenes {

/// The progress state with a new player's values, and the loading of the saved record into it.
void buildProgressState(engine::Engine& engine);
/// The start-up scene: the progress state, the saved record, the SDKs' set-up and the listener of
/// the advertising SDK's events.
void buildStartupScene(engine::Engine& engine);

} // namespace scenes
