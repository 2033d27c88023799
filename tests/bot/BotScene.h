#pragma once
// A small run scene built in code: the real run controller, reaper, souls and obstacles, the run's
// buttons on a canvas, and the local advertising SDK, for the autopilot to play frame by frame.
#include "audio/SoundSFX.h"
#include "platform/Body.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Collider.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Time.h"
#include "platform/sdk/Sdk.h"
#include "progress/GameController.h"
#include "progress/SceneIndex.h"
#include "run/Hazards.h"
#include "run/Pets.h"
#include "run/RunTags.h"
#include "run/RunnerController.h"
#include "run/Souls.h"
#include "run/Zize.h"
#include "sdk/LocalAdvertising.h"
#include "support/TestReset.h"
#include "tools/sim/Bot.h"
#include "tutorial/TutorialFlags.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace bottest {

// Signed out for good: the requests do nothing and their callbacks are never called, so nothing
// may wait for an answer from them.
struct NoServices final : engine::GameServices {
    void setDebugLogging(bool) override {}
    void initialise(const engine::GameServicesConfiguration&) override {}
    void activate() override {}
    void authenticate(SignInCallback, bool) override {}
    bool isAuthenticated() const override { return false; }
    void signOut() override {}
    void reportScore(std::int64_t, std::string_view, ScoreCallback) override {}
    void showLeaderboard() override {}
};

// Reports itself as initialised from the start, since its initialise() never calls back.
struct NoSocial final : engine::Social {
    bool isInitialised() const override { return true; }
    void activateApp() override {}
    void initialise(InitCallback, VisibilityCallback) override {}
};

/// A drifting object of the run: a body, a trigger circle, the component and the tag.
template <class C> engine::Template drifter(const std::string& tag, float radius) {
    // The lambda copies the tag and radius because the template is used after this call returns,
    // when a temporary string such as the one obstacle() passes is gone.
    return {tag, [tag, radius](engine::GameObject& root) {
                root.setTag(tag);
                root.add<engine::Body>();
                root.add<engine::Collider>(radius);
                root.add<C>();
            }};
}

// Each test gets its own engine, advertising and bot, but the SDK installation and the static run
// fields outlive a test, so the constructor sets them up and the destructor removes the
// installation.
class BotScene : public EngineTest {
protected:
    static constexpr float Frame = 1.0f / 60.0f;
    static constexpr int RunScene = scenes::kRun;

    engine::Engine e;
    engine::LocalAdvertising ads{engine::AdTimings{0.1, 3.0}};
    NoServices services;
    NoSocial social;
    GameController* game = nullptr;
    // Null until play() makes it; frame() uses it without a check.
    std::unique_ptr<sim::Bot> bot;

    BotScene() {
        engine::Sdk::install(ads, services, social);
        ads.setKey("test");
        ads.initialise();
        ads.loadRewarded();
        // These fields belong to classes, not to the engine, so a value left by an earlier test
        // would otherwise carry over into this one.
        ZizeL::CanContinue = true;
        RunnerController::resetClassFields();
        DullahanHead::slowTime = false;
        game = &e.create("Progress").add<GameController>();
        game->CompletedTutorial = game->sfx = game->inGame = true;
        // One item of each kind is equipped, so the run has a skin, scythe, pet and theme to start
        // with.
        game->skin1E = game->scythe1E = game->pet1E = game->theme1E = true;
        // Only registers the builder; the scene's objects appear when play() loads it.
        e.addScene(RunScene, [](engine::Engine& engine) { buildRun(engine); });
    }
    ~BotScene() override {
        // The bot was given the engine and the advertising, so it goes first, and the SDK is reset
        // while the members installed in it still exist.
        bot.reset();
        engine::Sdk::reset();
    }

    void play(sim::BotSettings settings) {
        bot = std::make_unique<sim::Bot>(e, ads, settings, nullptr);
        e.loadSceneNow(RunScene);
    }
    /// Frames as the app runs them: the autopilot, the SDK, then the engine.
    void seconds(float s) {
        // Adding 0.5 rounds to the nearest frame, so a quotient just under a whole number loses
        // none: 1.5 s gives 90 frames and 0.2 s gives 12.
        for (int i = 0; i < int(s / Frame + 0.5f); ++i)
            frame();
    }
    void frame() {
        // The bot goes first so that its input is ready for this frame's engine update. While an
        // advertisement blocks input, whatever is pending is dropped before the engine can see it.
        bot->act();
        if (ads.blocksInput()) engine::Input::discardPending();
        ads.update(Frame);
        e.frame(Frame);
    }
    /// Until the run moves, then a little more so that the finger is down.
    void untilRunning() {
        frame(); // the run start resets what an earlier run left in the class-wide state
        // Gives the start at most 600 frames, about 10 s, and the assertion below reports a run
        // that never began.
        for (int i = 0; i < 600 && !RunnerController::start; ++i)
            frame();
        ASSERT_TRUE(RunnerController::start);
        seconds(0.2f);
    }
    void untilDone(float limit) {
        // Stops at the limit without failing, so a test checks done() or the run records itself.
        for (int i = 0; i < int(limit / Frame) && !bot->done(); ++i)
            frame();
    }
    // Dereferences the search result directly, so the reaper has to be in the scene already.
    engine::GameObject& reaper() { return *e.findWithTag(tags::Player); }
    engine::GameObject& spawn(const engine::Template& t, float x, float y) { return e.instantiate(t, {x, y, 0}); }

    static engine::Template obstacle(float radius = 0.4f) {
        return drifter<Obstacle>(std::string(tags::Obstacles), radius);
    }
    static engine::Template soul() { return drifter<Souls>(std::string(tags::Soul), 0.3f); }

private:
    // The operation doubles as the object's name and as what the button asks of its target, so it
    // has to match an operation of the controller exactly.
    static engine::Button& button(engine::Engine& engine, engine::GameObject& parent, RunnerController& c,
                                  const char* operation, float x, float y) {
        engine::GameObject& o = engine.create(operation, &parent);
        o.localPosition = {x, y, 0};
        engine::Button& b = o.add<engine::Button>();
        b.target = &c;
        b.operation = operation;
        b.size = {120, 80};
        return b;
    }

    static void buildRun(engine::Engine& engine) {
        engine::GameObject& camera = engine.create("Main Camera");
        camera.localPosition = {0, 0, -10};
        camera.add<engine::Camera>().orthographicSize = 5;
        engine::GameObject& sfx = engine.create("SFX");
        sfx.add<engine::AudioSource>();
        sfx.add<SoundSFX>();
        engine::GameObject& death = engine.create("Death");
        death.setTag(std::string(tags::Death));
        death.localPosition = {-11, 0, 0};
        death.add<engine::Collider>(engine::Vec2{1, 20});

        engine::GameObject& runner = engine.create("Runner");
        runner.add<engine::AudioSource>();
        RunnerController& c = runner.add<RunnerController>();
        engine::GameObject& canvas = engine.create("Canvas");
        canvas.setTag(std::string(tags::Canvas));
        canvas.add<engine::Canvas>();
        // The controller finds these by slot number, so the order here has to follow RunUi: start
        // prompt, results, revive offer.
        for (const char* name : {"Prompt", "Results", "Offer"})
            c.ui.push_back(&engine.create(name, &canvas));
        // Only the start prompt shows at first; the results and the offer share the middle of the
        // canvas with it.
        c.ui[slot(RunUi::Results)]->setActive(false);
        c.ui[slot(RunUi::ReviveOffer)]->setActive(false);
        // The prompt, results and offer in the middle; the buffs and the pet along the bottom edge.
        button(engine, *c.ui[slot(RunUi::StartPrompt)], c, "Play", 0, 0);
        button(engine, *c.ui[slot(RunUi::Results)], c, "TryAgain", 0, 0);
        // The two answers sit 300 apart at a size of 120, so a press on one cannot land on the
        // other.
        button(engine, *c.ui[slot(RunUi::ReviveOffer)], c, "Ad", -150, 0);
        button(engine, *c.ui[slot(RunUi::ReviveOffer)], c, "NoAd", 150, 0);
        engine::GameObject& hud = engine.create("Hud", &canvas);
        // The step is added before each use, so the four buttons stand at x -500, -300, -100 and
        // 100.
        float x = -700;
        for (const char* op : {"ClearScreen", "Invincibility", "DoubleSouls", "PetAbility"})
            button(engine, hud, c, op, x += 200, -480);
        c.ZizeSpawnLocation = &engine.create("ZizeSpawn");
        c.ZizeSpawnLocation->localPosition = {-5, 0, 0};
        c.BuffEffects = {{nullptr, {}}, {nullptr, {}}, {nullptr, {}}};
        // Seven equal templates, so the choice of skin makes no difference to how the reaper is
        // built.
        for (int n = 1; n <= 7; ++n)
            c.Skins.push_back(reaperTemplate());
    }

    // The root carries the Player tag and the moving body, while two children hold the colliders
    // under tags of their own, so a hit on the body can be told from one on the scythe. Zize is
    // added last, when both children are in place.
    static engine::Template reaperTemplate() {
        return {"Reaper", [](engine::GameObject& root) {
                    root.setTag(std::string(tags::Player));
                    root.add<engine::Body>();
                    engine::GameObject& body = root.engine().create("Body", &root);
                    body.setTag(std::string(tags::ReaperBody));
                    body.add<engine::Collider>(0.4f);
                    engine::GameObject& scythe = root.engine().create("Scythe", &root);
                    scythe.setTag(std::string(tags::Scythe));
                    scythe.add<engine::Collider>(0.4f, engine::Vec2{0.5f, 0});
                    root.add<Zize>();
                }};
    }
};

} // namespace bottest
