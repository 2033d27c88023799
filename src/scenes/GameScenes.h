#pragma once

namespace engine {
class Engine;
}

namespace scenes {

/// Build indices of the game's scenes.
enum SceneIndex { kStartup = 0, kHub = 1, kRun = 2 };

/// Registers the builders of every scene with the engine.
void addGameScenes(engine::Engine& engine);
/// What the start-up scene does before a later scene can run, for apps that start at one: the progress
/// state (with the saved record loaded) and the advertising SDK's set-up.
void createProgressState(engine::Engine& engine);
/// Registers the game's fields with the script runner.
void registerGameFields();

} // namespace scenes
