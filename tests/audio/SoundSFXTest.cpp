/*
 * Drives the sound-effect player through real engine frames and reads what reached a recording
 * mixer. The fixture creates the progress flags and the player; a frame starts the player, and
 * physics steps then bring its volume in line with the flags. PlaySound is static and works
 * through the class-wide audioSrc, so the tests also cover the time before the player starts and
 * after its object is destroyed. A test that changes a flag has to run a step before it expects
 * the new volume.
 */
#include "audio/SoundSFX.h"

#include "platform/Audio.h"
#include "platform/Engine.h"
#include "platform/Time.h"
#include "progress/GameController.h"
#include "support/TestReset.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

/// The progress state and a scene's sound-effect player on a recorded mixer whose every clip exists.
struct SoundSFXTest : EngineTest {
    engine::RecordingAudioBackend mixer;
    engine::Engine e;
    GameController* progress = nullptr;

    // The mixer and the clip library are in place before the player is created. The library
    // answers with a length for a clip name, here 1 second for any name, while a negative length
    // stands for a missing clip. The player is only created here; it starts in the first frame a
    // test runs.
    SoundSFXTest() {
        engine::Audio::setBackend(&mixer);
        engine::Resources::setClipLibrary([](const std::string&) { return 1.0f; });
        progress = &e.create("GameController").add<GameController>();
        progress->sfx = true;
        engine::GameObject& player = e.create("SoundSFX");
        player.add<engine::AudioSource>();
        player.add<SoundSFX>();
    }
    /// Runs frames until a physics step has run (a 1/60 s frame does not always hold one); a game whose
    /// steps have stopped fails the test instead of hanging it.
    void step() {
        const long long before = engine::Time::stepCount;
        // Ten frames last about 167 ms, far more than one 20 ms step, so the limit is reached only
        // when steps no longer run.
        for (int frame = 0; frame < 10 && engine::Time::stepCount == before; ++frame)
            e.frame(kFrame);
        EXPECT_NE(engine::Time::stepCount, before) << "no physics step in 10 frames";
    }

    /// How many times a clip resource was played as an effect.
    int played(std::string_view resource) const {
        // Counts one-shot events alone, so a clip started in another way does not add to the
        // result.
        return int(std::count_if(mixer.events.begin(), mixer.events.end(), [&](const auto& ev) {
            return ev.kind == engine::RecordingAudioBackend::Event::PlayOneShot && ev.clip == resource;
        }));
    }
    int oneShots() const {
        return int(std::count_if(mixer.events.begin(), mixer.events.end(), [](const auto& ev) {
            return ev.kind == engine::RecordingAudioBackend::Event::PlayOneShot;
        }));
    }
};

TEST_F(SoundSFXTest, KeysMatchExactlyAndCaseSensitively) {
    step(); // the player starts
    struct Case {
        const char* key;
        const char* resource; // nullptr: nothing plays
    };
    // Keys and clip names are separate: Break plays ObstacleBreak, while BreakObstacle is no key.
    // The near misses differ by case or by one trailing space, so a lookup that trimmed or folded
    // case would fail here.
    const Case cases[] = {
        {"SoulCollect", "SoulCollect"},
        {"Break", "ObstacleBreak"},
        {"Cerberus", "Cerberus_mixdown"},
        {"Dullahan", "HeadlessHorseman_mixdown"},
        {"Rats", "Rats_mixdown"},
        {"Ravens", "RavensV1_mixdown"},
        {"Samurai", "Karate"},
        {"FarmDoor", "FarmDoor"},
        {"BreakObstacle", nullptr},
        {"break", nullptr},
        {"soulcollect", nullptr},
        {"SoulCollect ", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Emptying the record lets each case demand exactly one event, or none for an unknown key.
        mixer.events.clear();
        SoundSFX::PlaySound(std::string(c.key));
        if (!c.resource) {
            EXPECT_TRUE(mixer.events.empty());
            continue;
        }
        // Fatal on purpose, because the next lines index the first event.
        ASSERT_EQ(mixer.events.size(), 1u);
        EXPECT_EQ(mixer.events[0].kind, engine::RecordingAudioBackend::Event::PlayOneShot);
        EXPECT_EQ(mixer.events[0].clip, c.resource);
    }
}

TEST_F(SoundSFXTest, EffectsOverlapAndAMissingClipStillPlaysAsSilence) {
    // Replaces the fixture's library before the player's first frame: Crash has a length of 1
    // second and other names count as missing.
    engine::Resources::setClipLibrary([](const std::string& name) { return name == "Crash" ? 1.0f : -1.0f; });
    step();
    SoundSFX::PlaySound("Crash");
    SoundSFX::PlaySound("Crash");
    SoundSFX::PlaySound("Jester");
    // Two calls in the same frame give two events, so the second does not replace the first.
    EXPECT_EQ(played("Crash"), 2);
    EXPECT_TRUE(SoundSFX::Jester.empty);
    EXPECT_FALSE(SoundSFX::Crash.empty);
}

TEST_F(SoundSFXTest, VolumeFollowsTheEffectsFlagTheAdAndTheScene) {
    struct Case {
        bool sfx, adShowing, inGame;
        float volume;
    };
    // The two zero conditions win over the scene: with effects off or an advertisement showing the
    // volume is 0 in the hub and in the run alike. Otherwise inGame chooses 0.3 over 0.65.
    const Case cases[] = {
        {true, false, false, 0.65f}, {true, false, true, 0.3f}, {false, false, false, 0},
        {false, false, true, 0},     {true, true, false, 0},    {true, true, true, 0},
    };
    step();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sfx << c.adShowing << c.inGame);
        progress->sfx = c.sfx;
        progress->adShowing = c.adShowing;
        progress->inGame = c.inGame;
        mixer.events.clear();
        // The flags act on the volume in a physics step, so one has to pass between setting them
        // and playing.
        step();
        // Muted is still played: silence comes from the volume alone.
        SoundSFX::PlaySound("Health");
        ASSERT_EQ(played("Health"), 1);
        EXPECT_FLOAT_EQ(mixer.events.back().volume, c.volume);
    }
}

struct OpeningCase {
    const char* name;
    bool sfx, adShowing, inGame;
    float volume;
};

// Joins the fixture with a parameter, so each opening case gets a fresh engine whose player has
// not started. A loop in one test could not give that, as the first case would already have
// started it.
class SoundSFXOpening : public SoundSFXTest, public testing::WithParamInterface<OpeningCase> {};

// A scene's first effects can come before its first physics step: the source starts at full volume.
TEST_P(SoundSFXOpening, EffectsBeforeTheFirstStepAlreadyPlayAtTheRulesVolume) {
    progress->sfx = GetParam().sfx;
    progress->adShowing = GetParam().adShowing;
    progress->inGame = GetParam().inGame;
    e.frame(kFrame); // the player starts; a 1/60 s frame holds no 20 ms step
    // Guards the premise: had a step run, it could have set the volume and the test would prove
    // nothing about the start.
    ASSERT_EQ(engine::Time::stepCount, 0);
    SoundSFX::PlaySound("Health");
    ASSERT_EQ(played("Health"), 1);
    EXPECT_FLOAT_EQ(mixer.events.back().volume, GetParam().volume);
}

// The name of each case becomes part of the test's name, so it has to be unique and made of plain
// letters or digits.
INSTANTIATE_TEST_SUITE_P(Scenes, SoundSFXOpening,
                         testing::Values(OpeningCase{"Hub", true, false, false, 0.65f},
                                         OpeningCase{"Run", true, false, true, 0.3f},
                                         OpeningCase{"EffectsOff", false, false, true, 0},
                                         OpeningCase{"AdShowing", true, true, false, 0}),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(SoundSFXTest, NothingPlaysBeforeThePlayerStartsOrAfterItsSceneIsGone) {
    SoundSFX::PlaySound("Crash"); // created, not yet started
    EXPECT_EQ(oneShots(), 0);
    step();
    SoundSFX::PlaySound("Crash");
    EXPECT_EQ(oneShots(), 1);
    e.destroy(*e.find("SoundSFX"));
    // A step runs between the destruction and the check that the class-wide source has been
    // cleared.
    step();
    EXPECT_EQ(SoundSFX::audioSrc, nullptr);
    SoundSFX::PlaySound("Crash");
    EXPECT_EQ(oneShots(), 1);
}

} // namespace
