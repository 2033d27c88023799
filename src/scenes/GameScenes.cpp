/*
 * Connects the game to the engine and the script runner: scene builders, the state a later scene
 * expects when an app skips the earlier ones, and the fields scripts can use. An app starting in
 * the run needs createProgressState before leaveHubForRun, which edits the progress state and does
 * nothing without one.
 */
#include "scenes/GameScenes.h"

#include "audio/HubMusic.h"
#include "audio/RunnerMusic.h"
#include "hub/Furniture.h"
#include "hub/HubController.h"
#include "hub/StartReapingScroll.h"
#include "hub/Store.h"
#include "platform/Engine.h"
#include "platform/Fields.h"
#include "progress/GameController.h"
#include "run/Pets.h"
#include "run/RunnerController.h"
#include "run/Zize.h"
#include "scenes/StartupScene.h"
#include "scenes/hub/HubScene.h"
#include "scenes/run/RunScene.h"
#include "startup/Intro.h"
#include "tutorial/TutorialController.h"

#include <optional>

namespace scenes {
namespace {

/// The reaper's world position, read-only, so that scripts can watch him follow the finger.
void addReaperPosition(const char* name, float engine::Vec3::*axis) {
    engine::Fields::add({name, engine::Fields::Kind::Float,
                         [axis]() -> std::optional<double> {
                             // Looked up afresh on every read, so no pointer outlives its scene.
                             // Without an engine or a reaper the field has no value, which a
                             // script can tell apart from position 0.
                             const Zize* z =
                                 engine::Engine::exists() ? engine::Engine::current().findComponent<Zize>() : nullptr;
                             if (!z) return std::nullopt;
                             return double(z->gameObject().position().*axis);
                         },
                         [](double) { return false; }});
}

} // namespace

void addGameScenes(engine::Engine& engine) {
    engine.addScene(kStartup, buildStartupScene);
    engine.addScene(kHub, buildHubScene);
    engine.addScene(kRun, buildRunScene);
}

// The two set-up calls are static, so this adds no Intro component, unlike the start-up scene.
void createProgressState(engine::Engine& engine) {
    buildProgressState(engine);
    Intro::SetUpSocial();
    Intro::SetUpAdvertising();
}

void leaveHubForRun() {
    GameController* game = GameController::Instance;
    if (!game) return;
    game->inGame = true;
    // A chosen theme is kept: with theme 3 equipped nothing changes, and only four false flags
    // turn theme 1 on.
    if (!game->theme1E && !game->theme2E && !game->theme3E && !game->theme4E) game->theme1E = true;
}

void registerGameFields() {
    GameController::registerFields();
    RunnerController::registerFields();
    RunnerMusic::registerFields();
    HubMusic::registerFields();
    HubController::registerFields();
    StartReapingScroll::registerFields();
    Furniture::registerFields();
    Store::registerFields();
    TutorialController::registerFields();
    engine::Fields::addStatic("Cerberus.Fetch", &Cerberus::Fetch);
    engine::Fields::addStatic("Cerberus.CanMove", &Cerberus::CanMove);
    engine::Fields::addStatic("DullahanHead.slowTime", &DullahanHead::slowTime);
    // The member pointer picks the coordinate, letting one function serve both axes.
    addReaperPosition("Zize.x", &engine::Vec3::x);
    addReaperPosition("Zize.y", &engine::Vec3::y);
}

} // namespace scenes
