#include "tools/sim/App.h"

#include "platform/Audio.h"
#include "platform/Input.h"
#include "progress/GameController.h"
#include "platform/Storage.h"
#include "scenes/GameScenes.h"
#include "scenes/sounds/ClipStore.h"
#include "tools/sim/ScriptRunner.h"

#include <cstdlib>
#include <string>

namespace sim {

App::App()
    : sdks_(engine::Settings::load(engine::Storage::persistentDataPath()), engine::Storage::persistentDataPath()) {
    sdks_.install();
    engine::Resources::setClipLibrary(sounds::ClipStore::length);
    sdks_.ads.setEventDelivery(
        [this](const std::string& objectName, const std::string& event) { deliverAdEvent(objectName, event); });
    scenes::registerGameFields();
    scenes::addGameScenes(engine_);
}

void App::start(int scene, bool tutorialDone) {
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
    if (bot_) bot_->act();
    // While an advertisement or a dialog covers the game, touches belong to it, not to the game:
    // the fingers the game held when it came up end, and what arrived since is dropped.
    if (sdks_.blocksInput()) engine::Input::discardPending();
    sdks_.update(realSeconds);
    engine_.frame(realSeconds);
}

void App::deliverAdEvent(const std::string& objectName, const std::string& event) {
    engine::GameObject* listener = engine_.find(objectName);
    if (!listener) return;
    for (size_t i = 0; i < listener->components().size(); ++i)
        listener->components()[i]->call("onAdEventReceived", event);
}

void App::addCommands(ScriptRunner& runner) {
    using Outcome = ScriptRunner::Outcome;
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
        if (c.args[0] == "off") setBot(nullptr);
        else if (!bot_) setBot(std::make_unique<Bot>(engine_, sdks_.ads, BotSettings{}, &engine::Audio::backend()));
        return Outcome::pass();
    });
    runner.addCommand("load-scene", [this, &runner](const Command& c) {
        const int scene = c.args.size() == 1 ? std::atoi(c.args[0].c_str()) : -1;
        if (c.args.size() != 1 || scene < 0 || c.args[0] != std::to_string(scene))
            return Outcome::malformed("expected 'load-scene INDEX'");
        engine_.loadScene(scene);
        if (!runner.waitSeconds(1.0 / 60.0)) return Outcome::fail("the run's time limit was reached");
        return Outcome::pass();
    });
    runner.addCommand("signin", [this](const Command& c) {
        if (c.args.size() != 1 || (c.args[0] != "accept" && c.args[0] != "decline"))
            return Outcome::malformed("expected 'signin accept|decline'");
        sdks_.services.presetSignInAnswer(c.args[0] == "accept");
        return Outcome::pass();
    });
}

} // namespace sim
