#include "app/App.h"

#include "app/ReplayRecorder.h"
#include "platform/Audio.h"
#include "platform/Fields.h"
#include "platform/Input.h"
#include "platform/Storage.h"
#include "platform/sdk/AdEvents.h"
#include "progress/GameController.h"
#include "progress/SaveSystem.h"
#include "scenes/GameScenes.h"
#include "scenes/sounds/ClipCatalog.h"

#include <optional>
#include <string>

namespace app {
namespace {

/// What the SDKs show and whether the player is signed in, for scripts as "Sdk.<name>"; read-only.
/// Without SDKs (the app is gone) they have no value.
void registerSdkFields(const engine::LocalSdks* sdks) {
    using Fields = engine::Fields;
    const auto add = [sdks](const char* name, bool (*read)(const engine::LocalSdks&)) {
        Fields::add({name, Fields::Kind::Bool,
                     [sdks, read]() -> std::optional<double> {
                         if (!sdks) return std::nullopt;
                         return read(*sdks) ? 1.0 : 0.0;
                     },
                     [](double) { return false; }});
    };
    add("Sdk.signedIn", [](const engine::LocalSdks& s) { return s.services.isAuthenticated(); });
    add("Sdk.signInDialog", [](const engine::LocalSdks& s) { return s.services.pendingSignInDialog(); });
    add("Sdk.leaderboard", [](const engine::LocalSdks& s) { return s.services.leaderboardShowing(); });
    add("Sdk.advertisement", [](const engine::LocalSdks& s) { return s.ads.overlay().has_value(); });
}

} // namespace

App::App()
    : sdks_(engine::Settings::load(engine::Storage::persistentDataPath()), engine::Storage::persistentDataPath()) {
    sdks_.install();
    engine::Resources::setClipLibrary(sounds::clipLength);
    sdks_.ads.setEventDelivery(
        [this](const std::string& objectName, const std::string& event) { deliverAdEvent(objectName, event); });
    scenes::registerGameFields();
    registerSdkFields(&sdks_);
    scenes::addGameScenes(engine_);
}

App::~App() {
    // Both programs end through here (the window closed, the script or the time up): the saves that
    // the writer thread still holds reach the disk first.
    SaveSystem::waitForWrites();
    registerSdkFields(nullptr);
}

void App::start(int scene, bool tutorialDone) {
    if (scene != scenes::kStartup) scenes::createProgressState(engine_);
    if (scene == scenes::kRun) scenes::leaveHubForRun();
    // A hub copies the progress as its objects are created: the flag must be in before the scene loads.
    if (tutorialDone && GameController::Instance) GameController::Instance->CompletedTutorial = true;
    engine_.loadSceneNow(scene);
    // The scene's components have been created but not started: a run reads the flag when it starts.
    if (tutorialDone && GameController::Instance) GameController::Instance->CompletedTutorial = true;
}

void App::frame(float realSeconds) {
    if (beforeFrame_) beforeFrame_();
    if (recorder_) recorder_->frameBegins();
    // While an advertisement or a dialog covers the game, touches belong to it, not to the game:
    // the fingers the game held when it came up end, and what arrived since is dropped.
    if (sdks_.blocksInput()) engine::Input::discardPending();
    sdks_.update(realSeconds);
    engine_.frame(realSeconds);
    if (recorder_) recorder_->frameEnded(realSeconds, engine_);
}

void App::deliverAdEvent(const std::string& objectName, const std::string& event) {
    // A scene without the listener lets the event pass by; one with it must have its operation.
    if (engine::GameObject* listener = engine_.find(objectName))
        listener->sendMessage(engine::AdEvent::ListenerOperation, event);
}

} // namespace app
