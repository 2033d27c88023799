#pragma once
// A run in miniature: the progress state, the sound-effect player on a recorded mixer, and helpers that
// put drifting objects in touch with tagged colliders.
#include "audio/SoundSFX.h"
#include "platform/Audio.h"
#include "platform/Body.h"
#include "platform/Collider.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "progress/GameController.h"
#include "run/RunnerController.h"
#include "run/Souls.h"
#include "support/TestReset.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace drifters {

constexpr float kFrame = 1.0f / 60.0f;
/// The tag the collection effect's copies carry, so a test can count them.
inline const std::string kEffectTag = "Effect";

/// Seeds the app's generator so that its next draw from [0, max) is t.
inline void seedNextDraw(int t, int max = 100) {
    for (uint64_t seed = 1; seed < 1'000'000; ++seed) {
        engine::Random::seed(seed);
        if (engine::Random::range(0, max) == t) {
            engine::Random::seed(seed);
            return;
        }
    }
    FAIL() << "no seed gives " << t;
}

struct Drifters : EngineTest {
    engine::RecordingAudioBackend mixer;
    engine::Engine e;
    GameController* progress = nullptr;
    engine::Template effect{"Effect", [](engine::GameObject& root) { root.setTag(kEffectTag); }};
    /// Parent of everything a case puts in touch, so that the next case starts on an empty stage.
    engine::GameObject* stage = nullptr;

    Drifters() {
        engine::Audio::setBackend(&mixer);
        engine::Resources::setClipLibrary([](const std::string&) { return 1.0f; });
        progress = &e.create("GameController").add<GameController>();
        progress->sfx = true;
        engine::GameObject& player = e.create("SoundSFX");
        player.add<engine::AudioSource>();
        player.add<SoundSFX>();
        stage = &e.create("Stage");
        resetRun();
    }
    static void resetRun() {
        using Run = RunnerController;
        Run::health = 0.5f;
        Run::Score = 0;
        Run::PointsCalc = 1;
        Run::PetCharge = 0;
        Run::PlayerDead = Run::justDied = Run::Invincible = Run::specialSoul = false;
        Run::SpeedUp = Run::justHitClock = false;
        Run::speedUpAgain = 0;
        Run::healthGain = 0.3f;
        Run::distance = 0;
        Run::jesterCount = 0;
        Souls::speed = {-10, 0};
    }

    /// Removes the stage and the effects, for the next case of a table.
    void clearStage() {
        e.destroy(*stage);
        for (engine::GameObject* o : e.findAllWithTag(kEffectTag))
            e.destroy(*o);
        frames(1);
        stage = &e.create("Stage");
        resetRun();
        mixer.events.clear();
    }

    /// A drifting object with a body and a trigger, carrying component C.
    template <class C> C& drifter(engine::Vec3 at = {}) {
        engine::GameObject& o = e.create(C::kTypeName, stage);
        o.localPosition = at;
        o.add<engine::Body>();
        o.add<engine::Collider>(0.5f);
        return o.add<C>();
    }
    /// A still collider with a tag, overlapping whatever sits at its position.
    engine::GameObject& toucher(std::string tag, engine::Vec3 at = {}) {
        engine::GameObject& o = e.create(tag, stage);
        o.setTag(std::move(tag));
        o.localPosition = at;
        o.add<engine::Collider>(0.5f);
        return o;
    }

    /// Runs frames until at least one physics step has run (a 1/60 s frame does not always hold one);
    /// a game whose steps have stopped fails the test instead of hanging it.
    void step() {
        const long long before = engine::Time::stepCount;
        for (int frame = 0; frame < 10 && engine::Time::stepCount == before; ++frame)
            e.frame(kFrame);
        EXPECT_NE(engine::Time::stepCount, before) << "no physics step in 10 frames";
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            e.frame(kFrame);
    }
    /// Runs frames until seconds of game time have passed.
    void seconds(float s) { frames(int(s / kFrame + 0.5f)); }

    /// How many times a clip resource was played as an effect.
    int played(std::string_view resource) const {
        return int(std::count_if(mixer.events.begin(), mixer.events.end(), [&](const auto& ev) {
            return ev.kind == engine::RecordingAudioBackend::Event::PlayOneShot && ev.clip == resource;
        }));
    }
    int oneShots() const {
        return int(std::count_if(mixer.events.begin(), mixer.events.end(), [](const auto& ev) {
            return ev.kind == engine::RecordingAudioBackend::Event::PlayOneShot;
        }));
    }
    int effects() const { return e.countWithTag(kEffectTag); }
};

} // namespace drifters
