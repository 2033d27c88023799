#pragma once
#include "progress/SceneIndex.h"

namespace engine {
class Engine;
}

namespace scenes {

/// Registers the builders of every scene with the engine.
void addGameScenes(engine::Engine& engine);
/// What the start-up scene does before a later scene can run, for apps that start at one: the progress
/// state (with the saved record loaded) and the social and advertising SDKs' set-up.
void createProgressState(engine::Engine& engine);
/// The progress as a hub play button leaves it, for apps that start in the run: a run under way
/// (`inGame`, by which the sound effects take the run's volume) and theme 1 unless one is chosen.
void leaveHubForRun();
/// Registers the game's fields with the script runner.
void registerGameFields();

} // namespace scenes
