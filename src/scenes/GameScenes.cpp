#include "scenes/GameScenes.h"

#include "platform/Engine.h"
#include "progress/GameController.h"
#include "scenes/StartupScene.h"

namespace scenes {

void addGameScenes(engine::Engine& engine) { engine.addScene(kStartup, buildStartupScene); }

void createProgressState(engine::Engine& engine) { buildProgressState(engine); }

void registerGameFields() { GameController::registerFields(); }

} // namespace scenes
