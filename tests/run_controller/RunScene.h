#pragma once
// A small run scene built in code, with SDK fakes, for driving RunnerController frame by frame.
#include "platform/Animator.h"
#include "platform/Audio.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "platform/sdk/Sdk.h"
#include "progress/GameController.h"
#include "progress/SceneIndex.h"
#include "run/Pets.h"
#include "run/RunnerController.h"
#include "support/TestReset.h"
#include "tutorial/TutorialFlags.h"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace runtest {

/// An ad SDK whose readiness the test sets and whose requests it counts.
struct FakeAds final : engine::Advertising {
    bool rewardedReady = true;
    bool interstitialReady = true;
    int rewardedLoads = 0, rewardedShows = 0, interstitialPreloads = 0, interstitialShows = 0;
    std::string listener;

    void setKey(std::string_view) override {}
    void initialise() override {}
    void setUserConsent(std::string_view) override {}
    void setListenerObject(std::string_view name) override { listener = name; }
    bool isInterstitialPreloaded() const override { return interstitialReady; }
    void preloadInterstitial() override { ++interstitialPreloads; }
    void showInterstitial() override {
        if (interstitialReady) ++interstitialShows;
    }
    bool isRewardedReady() const override { return rewardedReady; }
    void loadRewarded() override { ++rewardedLoads; }
    void showRewarded() override {
        if (rewardedReady) ++rewardedShows;
    }
};

/// Game services that keep the reported scores and hold their callbacks until the test answers them.
struct FakeServices final : engine::GameServices {
    bool signedIn = false;
    std::vector<std::int64_t> reported;
    std::vector<ScoreCallback> pending;

    void setDebugLogging(bool) override {}
    void initialise(const engine::GameServicesConfiguration&) override {}
    void activate() override {}
    void authenticate(SignInCallback, bool) override {}
    bool isAuthenticated() const override { return signedIn; }
    void signOut() override { signedIn = false; }
    void reportScore(std::int64_t score, std::string_view, ScoreCallback callback) override {
        reported.push_back(score);
        pending.push_back(std::move(callback));
    }
    void showLeaderboard() override {}
};

struct FakeSocial final : engine::Social {
    bool isInitialised() const override { return true; }
    void activateApp() override {}
    void initialise(InitCallback, VisibilityCallback) override {}
};

/// Names a parameterised case after its `name` field.
struct CaseName {
    template <class Case> std::string operator()(const testing::TestParamInfo<Case>& tested) const {
        return tested.param.name;
    }
};

/// Every wave spawn the scene's templates made: template slot and spawn point.
struct Spawned {
    int object;
    int point;
    double time;
};

/// Notes where a wave template's copy came into the scene: awoken once it stands at its spawn point.
struct WaveProbe final : engine::Component {
    ENGINE_COMPONENT(WaveProbe)
    WaveProbe(int objectSlot, std::vector<Spawned>& into) : slot(objectSlot), log(&into) {}
    void awake() override { log->push_back({slot, int(gameObject().position().y + 0.5f), engine::Time::time}); }
    int slot;
    std::vector<Spawned>* log;
};

/// The run scene's references, rebuilt with the scene on every load.
struct RunRefs {
    RunnerController* rc = nullptr;
    std::vector<engine::GameObject*> ui;
    engine::GameObject* pauseMenu = nullptr;
    engine::GameObject* pauseButton = nullptr;
    engine::GameObject* portal = nullptr;
    engine::GameObject* clockNotice = nullptr;
    engine::Animator* fuelLow = nullptr;
    engine::Text* yourRecord = nullptr;
    engine::Text* distanceText = nullptr;
};

class RunFixture : public EngineTest {
protected:
    static constexpr float Step = engine::Time::fixedDeltaTime;
    static constexpr int RunScene = scenes::kRun;
    static constexpr int HubScene = scenes::kHub;

    engine::Engine e;
    FakeAds ads;
    FakeServices services;
    FakeSocial social;
    GameController* game = nullptr;
    RunRefs refs;
    std::vector<Spawned> spawned;
    int sceneLoads = 0;

    RunFixture() {
        engine::Sdk::install(ads, services, social);
        RunnerController::resetClassFields();
        ZizeL::CanContinue = true;
        ZizeR::handHubReturn = true;
        DullahanHead::slowTime = false;
        game = &e.create("Progress").add<GameController>();
        game->CompletedTutorial = true;
        game->sfx = true;
        game->inGame = true;
        game->skin1E = game->scythe1E = game->pet3E = game->theme1E = true;
        e.addScene(RunScene, [this](engine::Engine& engine) { buildRun(engine); });
        e.addScene(HubScene, [](engine::Engine& engine) { engine.create("Hub"); });
    }
    ~RunFixture() override { engine::Sdk::reset(); }

    RunnerController& rc() { return *refs.rc; }

    /// Loads the run scene and lets the controller start (its first frame).
    void begin() {
        e.loadSceneNow(RunScene);
        frames(1);
    }
    /// Loads the run, waits out the portal and presses the start prompt.
    void beginRunning() {
        begin();
        seconds(1.0f);
        rc().Play();
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i)
            e.frame(Step);
    }
    /// Runs frames of one step length each for the given real seconds.
    void seconds(float s) { frames(int(s / Step + 0.5f)); }
    /// Runs frames until done holds, at most limit of them: false if it never did, so that a fault
    /// fails the test instead of hanging it.
    bool framesUntil(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit && !done(); ++i)
            frames(1);
        return done();
    }

    /// Empty health, as the drain or an obstacle leaves it, then the step that handles it.
    void die() {
        RunnerController::health = 0;
        frames(1);
    }

    bool shown(size_t uiSlot) const { return refs.ui[uiSlot]->activeSelf(); }

    int countTagged(const std::string& tag) const { return e.countWithTag(tag); }

private:
    static engine::GameObject& inactive(engine::Engine& engine, const std::string& name) {
        engine::GameObject& o = engine.create(name);
        o.setActive(false);
        return o;
    }
    static engine::Template tagged(const std::string& name, const std::string& tag) {
        return {name, [tag](engine::GameObject& root) { root.setTag(tag); }};
    }

    void buildRun(engine::Engine& engine);
};

inline void RunFixture::buildRun(engine::Engine& engine) {
    ++sceneLoads;
    refs = {};
    engine::GameObject& runner = engine.create("Runner");
    runner.add<engine::AudioSource>();
    RunnerController& c = runner.add<RunnerController>();
    refs.rc = &c;

    for (const char* name : {"Prompt", "Results", "Offer"})
        c.ui.push_back(&engine.create(name));
    c.ui[slot(RunUi::Results)]->setActive(false);
    c.ui[slot(RunUi::ReviveOffer)]->setActive(false);
    refs.ui = c.ui;
    c.PauseMenu = refs.pauseMenu = &inactive(engine, "PauseMenu");
    c.PauseButton = refs.pauseButton = &engine.create("PauseButton");
    c.portal = refs.portal = &engine.create("Portal");
    c.Portal = &c.portal->add<engine::Animator>();
    c.AdMenu = &c.ui[slot(RunUi::ReviveOffer)]->add<engine::Animator>();
    c.Clock = refs.clockNotice = &inactive(engine, "Clock");
    c.Special = &inactive(engine, "Special");
    c.PetReady = &inactive(engine, "PetReady");
    c.ObstacleDestroyer = &inactive(engine, "Sweeper");
    c.BuffEffects = {{&inactive(engine, "ClearEffect"), {}},
                     {nullptr, tagged("Shield", "Shield")},
                     {&inactive(engine, "DoubleEffect"), {}}};
    c.HealthBar = &engine.create("HealthBar");
    c.PetChargeBar = &engine.create("PetChargeBar");
    c.PetLocation = &engine.create("PetLocation");
    c.ZizeSpawnLocation = &engine.create("ZizeSpawn");
    engine::GameObject& hud = engine.create("Hud");
    c.fuelLow = refs.fuelLow = &hud.add<engine::Animator>();
    c.PetChargeFull = &engine.create("PetFull").add<engine::Animator>();
    engine::Text** texts[] = {&c.text,       &c.scoreEnd,        &c.distanceText,   &c.distanceEnd,
                              &c.YourRecord, &c.ClearScreenBuff, &c.InvincibleBuff, &c.DoublePointsBuff};
    for (engine::Text** t : texts)
        *t = &engine.create("Text").add<engine::Text>();
    refs.yourRecord = c.YourRecord;
    refs.distanceText = c.distanceText;

    for (int n = 1; n <= 7; ++n) {
        c.Skins.push_back(tagged("Skin" + std::to_string(n), "Player"));
        c.Pets.push_back(tagged("Pet" + std::to_string(n), "PetOf"));
    }
    for (int n = 1; n <= 4; ++n)
        c.BackGroundElements.push_back(&inactive(engine, "Theme" + std::to_string(n)));
    for (int point = 0; point < 5; ++point) {
        engine::GameObject& p = engine.create("Spawn");
        p.localPosition = {12, float(point), 0};
        c.SpawnPoints.push_back(&p);
    }
    for (int slot = 0; slot < 4; ++slot)
        c.Objects.push_back({"Wave", [this, slot](engine::GameObject& root) {
                                 root.setTag("Wave");
                                 root.add<WaveProbe>(slot, spawned);
                             }});
}

} // namespace runtest
