#pragma once

namespace engine {
class Engine;
}

namespace scenes {

/// Build indices of the game's scenes.
enum SceneIndex { kStartup = 0, kHub = 1, kRun = 2 };

/// Registers the builders of every scene with the engine.
void addGameScenes(engine::Engine& engine);
/// Creates the progress state the way the start-up scene does, for apps that start at a later scene.
void createProgressState(engine::Engine& engine);
/// Registers the game's fields with the script runner.
void registerGameFields();

} // namespace scenes
