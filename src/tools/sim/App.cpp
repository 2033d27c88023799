/*
 * Joins the simulated SDKs, the game's scenes and an optional bot into one application that a
 * caller steps frame by frame. The constructor installs the SDKs, then registers readable fields
 * and adds the scenes; start picks the first scene, and frame drives bot, SDKs and engine in a
 * fixed order. Script commands act on the same SDKs, engine and bot. Callbacks and fields
 * registered here point back into this object.
 */
#include "tools/sim/App.h"

#include "platform/Audio.h"
#include "platform/Fields.h"
#include "platform/Input.h"
#include "platform/sdk/AdEvents.h"
#include "progress/GameController.h"
#include "platform/Storage.h"
#include "scenes/GameScenes.h"
#include "scenes/sounds/ClipStore.h"
#include "tools/sim/ScriptRunner.h"

#include <cstdlib>
#include <optional>
#include <string>

namespace sim {
namespace {

/// What the SDKs show and whether the player is signed in, for scripts as "Sdk.<name>"; read-only.
/// Without SDKs (the app is gone) they have no value.
void registerSdkFields(const engine::LocalSdks* sdks) {
    using Fields = engine::Fields;
    // A lambda without captures turns into a plain function pointer, so each field's reader holds
    // just that and the sdks pointer.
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
    engine::Resources::setClipLibrary(sounds::ClipStore::length);
    // The callback captures this, so the app must stay at the same address while advertisements
    // can send events.
    sdks_.ads.setEventDelivery(
        [this](const std::string& objectName, const std::string& event) { deliverAdEvent(objectName, event); });
    scenes::registerGameFields();
    registerSdkFields(&sdks_);
    scenes::addGameScenes(engine_);
}

// The readers added by the constructor point at sdks_, which dies with this object, so the same
// names are registered again with a null pointer.
App::~App() { registerSdkFields(nullptr); }

void App::start(int scene, bool tutorialDone) {
    // Scenes other than startup get their progress state made here, before they load. tutorialDone
    // has no effect when no GameController exists after the load.
    if (scene != scenes::kStartup) scenes::createProgressState(engine_);
    if (scene == scenes::kRun) scenes::leaveHubForRun();
    engine_.loadSceneNow(scene);
    // The scene's components have been created but not started: a run reads the flag when it starts.
    if (tutorialDone && GameController::Instance) GameController::Instance->CompletedTutorial = true;
}

void App::setBot(std::unique_ptr<Bot> bot) {
    bot_.reset();  // the old one puts the mixer back before the new one takes it
    bot_ = std::move(bot);
}

void App::frame(float realSeconds) {
    // The bot goes first, so a touch it queues is subject to the check below like the player's.
    if (bot_) bot_->act();
    // While an advertisement or a dialog covers the game, touches belong to it, not to the game:
    // the fingers the game held when it came up end, and what arrived since is dropped.
    if (sdks_.blocksInput()) engine::Input::discardPending();
    // Runs after the check above, so input that came in under an overlay is dropped even if this
    // update takes the overlay down.
    sdks_.update(realSeconds);
    engine_.frame(realSeconds);
}

// The listener is looked up by name at each delivery, so no pointer to it is kept across a scene
// change.
void App::deliverAdEvent(const std::string& objectName, const std::string& event) {
    // A scene without the listener lets the event pass by; one with it must have its operation.
    if (engine::GameObject* listener = engine_.find(objectName))
        listener->sendMessage(engine::AdEvent::ListenerOperation, event);
}

// Wrong wording gives malformed; a well-formed command that the present state cannot carry out
// gives fail. Arguments exclude the command's name, and their number is tested before they are
// indexed. The handlers capture this, and load-scene the runner too, so both must be alive
// whenever a command runs.
void App::addCommands(ScriptRunner& runner) {
    using Outcome = ScriptRunner::Outcome;
    runner.setOverlayShown([this] { return std::string(sdks_.overlayShown()); });
    runner.addCommand("ads", [this](const Command& c) {
        const bool toggle = c.args.size() == 2 && (c.args[1] == "on" || c.args[1] == "off");
        if (toggle && c.args[0] == "interstitial") {
            sdks_.ads.setInterstitialFill(c.args[1] == "on");
        } else if (toggle && c.args[0] == "rewarded") {
            sdks_.ads.setRewardedFill(c.args[1] == "on");
        } else if (c.args.size() == 1 && c.args[0] == "close") {
            if (!sdks_.ads.overlay()) return Outcome::fail("no advertisement is on screen");
            if (!sdks_.ads.close()) return Outcome::fail("the advertisement cannot be closed yet");
        } else {
            return Outcome::malformed("expected 'ads interstitial on|off', 'ads rewarded on|off' or 'ads close'");
        }
        return Outcome::pass();
    });
    runner.addCommand("window", [this](const Command& c) {
        if (c.args.size() != 1 || (c.args[0] != "hide" && c.args[0] != "show"))
            return Outcome::malformed("expected 'window hide|show'");
        sdks_.social.setWindowVisible(c.args[0] == "show");
        return Outcome::pass();
    });
    runner.addCommand("bot", [this](const Command& c) {
        if (c.args.size() != 1 || (c.args[0] != "on" && c.args[0] != "off"))
            return Outcome::malformed("expected 'bot on|off'");
        // Turning on a bot that already runs keeps it and its state; turning off with none set
        // changes nothing.
        if (c.args[0] == "off") setBot(nullptr);
        else if (!bot_) setBot(std::make_unique<Bot>(engine_, sdks_.ads, BotSettings{}, &engine::Audio::backend()));
        return Outcome::pass();
    });
    runner.addCommand("load-scene", [this, &runner](const Command& c) {
        const int scene = c.args.size() == 1 ? std::atoi(c.args[0].c_str()) : -1;
        // atoi gives 0 for text that is no number, so comparing the printed number with the
        // argument rejects "abc" and also "07".
        if (c.args.size() != 1 || scene < 0 || c.args[0] != std::to_string(scene))
            return Outcome::malformed("expected 'load-scene INDEX'");
        engine_.loadScene(scene);
        // Holds the script for one sixtieth of a second after the request, so the next command
        // does not follow at once.
        if (!runner.waitSeconds(1.0 / 60.0)) return Outcome::fail("the run's time limit was reached");
        return Outcome::pass();
    });
    runner.addCommand("signin", [this](const Command& c) {
        if (c.args.size() != 1 || (c.args[0] != "accept" && c.args[0] != "decline"))
            return Outcome::malformed("expected 'signin accept|decline'");
        // Needs no dialog on screen, unlike the dialog command, which answers a pending one and
        // fails without it.
        sdks_.services.presetSignInAnswer(c.args[0] == "accept");
        return Outcome::pass();
    });
    runner.addCommand("dialog", [this](const Command& c) {
        if (c.args.size() != 1 || (c.args[0] != "accept" && c.args[0] != "decline"))
            return Outcome::malformed("expected 'dialog accept|decline'");
        if (!sdks_.services.pendingSignInDialog()) return Outcome::fail("no sign-in dialog is on screen");
        sdks_.services.answerSignIn(c.args[0] == "accept");
        return Outcome::pass();
    });
    runner.addCommand("leaderboard", [this](const Command& c) {
        if (c.args.size() != 1 || c.args[0] != "close") return Outcome::malformed("expected 'leaderboard close'");
        if (!sdks_.services.leaderboardShowing()) return Outcome::fail("no leaderboard is on screen");
        sdks_.services.closeLeaderboard();
        return Outcome::pass();
    });
}

} // namespace sim
