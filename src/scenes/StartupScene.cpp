#include "scenes/StartupScene.h"

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "progress/GameController.h"
#include "progress/Load.h"
#include "scenes/StartupSceneTitle.h"
#include "startup/AdEventListener.h"
#include "startup/Intro.h"

namespace scenes {
namespace {

/// A new player: the intro to play, item 1 of every family equipped, music and effects on.
void setNewPlayerValues(GameController& state) {
    state.PlayIntro = true;
    state.music = true;
    state.sfx = true;
    state.skin1E = true;
    state.scythe1E = true;
    state.pet1E = true;
    state.theme1E = true;
    state.furniture1E = true;
}

} // namespace

void buildProgressState(engine::Engine& engine) {
    engine::GameObject& progress = engine.create("GameController");
    setNewPlayerValues(progress.add<GameController>());
    // Created after the progress state and before anything reads it: the saved record goes in first.
    engine.create("Load").add<Load>();
}

void buildStartupScene(engine::Engine& engine) {
    buildProgressState(engine);
    engine.create("Intro").add<Intro>();
    engine.create(AdEventListener::objectName).add<AdEventListener>();
    engine::GameObject& camera = engine.create("Main Camera");
    camera.setTag("MainCamera");
    camera.localPosition = {0, 0, -10};
    camera.add<engine::Camera>().orthographicSize = 5;
    buildTitleCard(engine);
}

} // namespace scenes
