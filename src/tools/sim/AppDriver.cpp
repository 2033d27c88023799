/*
 * Connects a script runner to a running app: each command checks its words, then calls the app's
 * SDKs or engine, or changes the autopilot. Words that don't fit a command come back as malformed,
 * while a well-formed request that the app's state rules out comes back as a failure. The frame
 * hook and the commands all capture the driver, so it must outlive their use.
 */
#include "tools/sim/AppDriver.h"

#include "app/App.h"
#include "platform/Audio.h"
#include "tools/sim/ScriptRunner.h"

#include <cstdlib>
#include <string>

namespace sim {

AppDriver::AppDriver(app::App& app) : app_(app) {
    // The hook looks at bot_ anew on every call, so seating or removing an autopilot needs no new
    // hook.
    app_.setBeforeFrame([this] {
        if (bot_) bot_->act();
    });
}

AppDriver::~AppDriver() {
    // Goes first because the autopilot's destructor still lifts its touches and restores the
    // mixer.
    bot_.reset();
    app_.setBeforeFrame({});
}

void AppDriver::setBot(std::unique_ptr<Bot> bot) {
    bot_.reset(); // the old one puts the mixer back before the new one takes it
    bot_ = std::move(bot);
}

void AppDriver::addCommands(ScriptRunner& runner) {
    using Outcome = ScriptRunner::Outcome;
    runner.setOverlayShown([this] { return std::string(app_.sdks().overlayShown()); });
    runner.addCommand("ads", [this](const Command& c) {
        const bool toggle = c.args.size() == 2 && (c.args[1] == "on" || c.args[1] == "off");
        if (toggle && c.args[0] == "interstitial") {
            app_.sdks().ads.setInterstitialFill(c.args[1] == "on");
        } else if (toggle && c.args[0] == "rewarded") {
            app_.sdks().ads.setRewardedFill(c.args[1] == "on");
        } else if (c.args.size() == 1 && c.args[0] == "close") {
            // Two separate checks, so that a script can tell a missing advertisement from one that
            // refuses to close yet.
            if (!app_.sdks().ads.overlay()) return Outcome::fail("no advertisement is on screen");
            if (!app_.sdks().ads.close()) return Outcome::fail("the advertisement cannot be closed yet");
        } else {
            return Outcome::malformed("expected 'ads interstitial on|off', 'ads rewarded on|off' or 'ads close'");
        }
        return Outcome::pass();
    });
    runner.addCommand("window", [this](const Command& c) {
        if (c.args.size() != 1 || (c.args[0] != "hide" && c.args[0] != "show"))
            return Outcome::malformed("expected 'window hide|show'");
        app_.sdks().social.setWindowVisible(c.args[0] == "show");
        return Outcome::pass();
    });
    runner.addCommand("bot", [this](const Command& c) {
        if (c.args.size() != 1 || (c.args[0] != "on" && c.args[0] != "off"))
            return Outcome::malformed("expected 'bot on|off'");
        // "on" while an autopilot plays changes nothing, so its run count and state survive. The
        // default settings have no run limit, and sounds still pass on to the mixer in use before
        // the tap took over.
        if (c.args[0] == "off")
            setBot(nullptr);
        else if (!bot_)
            setBot(std::make_unique<Bot>(app_.engine(), app_.sdks().ads, BotSettings{}, &engine::Audio::backend()));
        return Outcome::pass();
    });
    runner.addCommand("load-scene", [this, &runner](const Command& c) {
        const int scene = c.args.size() == 1 ? std::atoi(c.args[0].c_str()) : -1;
        // Converting back to text rejects what atoi lets through: "3x" and "03" both give 3, but
        // neither equals "3".
        if (c.args.size() != 1 || scene < 0 || c.args[0] != std::to_string(scene))
            return Outcome::malformed("expected 'load-scene INDEX'");
        app_.engine().loadScene(scene);
        // Lets one frame's time pass before the script's next command.
        if (!runner.waitSeconds(1.0 / 60.0)) return Outcome::fail("the run's time limit was reached");
        return Outcome::pass();
    });
    runner.addCommand("signin", [this](const Command& c) {
        if (c.args.size() != 1 || (c.args[0] != "accept" && c.args[0] != "decline"))
            return Outcome::malformed("expected 'signin accept|decline'");
        // Needs no open dialog, unlike the dialog command, which answers one that is already
        // pending.
        app_.sdks().services.presetSignInAnswer(c.args[0] == "accept");
        return Outcome::pass();
    });
    runner.addCommand("dialog", [this](const Command& c) {
        if (c.args.size() != 1 || (c.args[0] != "accept" && c.args[0] != "decline"))
            return Outcome::malformed("expected 'dialog accept|decline'");
        if (!app_.sdks().services.pendingSignInDialog()) return Outcome::fail("no sign-in dialog is on screen");
        app_.sdks().services.answerSignIn(c.args[0] == "accept");
        return Outcome::pass();
    });
    runner.addCommand("leaderboard", [this](const Command& c) {
        if (c.args.size() != 1 || c.args[0] != "close") return Outcome::malformed("expected 'leaderboard close'");
        if (!app_.sdks().services.leaderboardShowing()) return Outcome::fail("no leaderboard is on screen");
        app_.sdks().services.closeLeaderboard();
        return Outcome::pass();
    });
}

} // namespace sim
