#include "audio/HubMusic.h"
#include "audio/RunnerMusic.h"
#include "platform/Audio.h"
#include "platform/Engine.h"
#include "platform/Time.h"
#include "progress/GameController.h"
#include "support/TestReset.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Event = engine::RecordingAudioBackend::Event;

constexpr float kFrame = 1.0f / 60.0f;

/// The hub's working copy as far as the music reads it.
struct WorkingCopy {
    bool music = true;
    bool furniture1E = false;
    bool furniture2E = false;
    bool furniture3E = false;
};

/// The progress state on a recorded mixer whose every clip exists; each test adds its music player.
struct MusicTest : EngineTest {
    engine::RecordingAudioBackend mixer;
    engine::Engine e;
    GameController* progress = nullptr;

    MusicTest() {
        engine::Audio::setBackend(&mixer);
        engine::Resources::setClipLibrary([](const std::string&) { return 20.0f; });
        progress = &e.create("GameController").add<GameController>();
        progress->music = true;
    }
    /// Runs frames until a physics step has run; a game whose steps have stopped fails the test.
    void step() {
        const long long before = engine::Time::stepCount;
        for (int frame = 0; frame < 10 && engine::Time::stepCount == before; ++frame)
            e.frame(kFrame);
        EXPECT_NE(engine::Time::stepCount, before) << "no physics step in 10 frames";
    }
    /// The clips started from their beginning, in order.
    std::vector<std::string> plays() const {
        std::vector<std::string> clips;
        for (const Event& ev : mixer.events)
            if (ev.kind == Event::Play) clips.push_back(ev.clip);
        return clips;
    }
};

TEST_F(MusicTest, TheHubStartsTheLastEquippedSetsLoopAndNoneWithoutASet) {
    struct Case {
        WorkingCopy copy;
        std::vector<std::string> plays;
    };
    const Case cases[] = {
        {{true, true, false, false}, {"ZizeHome"}},
        {{true, false, true, false}, {"JapanHUB"}},
        {{true, false, false, true}, {"ValhalaHUB"}},
        {{true, false, true, true}, {"JapanHUB", "ValhalaHUB"}},
        {{true, true, true, false}, {"ZizeHome", "JapanHUB"}},
        {{true, false, false, false}, {}},
        // Music off still plays the loop: silence is the volume's alone.
        {{false, true, false, false}, {"ZizeHome"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.copy.music << c.copy.furniture1E << c.copy.furniture2E
                                        << c.copy.furniture3E);
        mixer.events.clear();
        HubMusic& music = addHubMusic(e, c.copy);
        e.frame(kFrame);
        EXPECT_EQ(plays(), c.plays);
        for (const Event& ev : mixer.events) {
            if (ev.kind != Event::Play) continue;
            EXPECT_TRUE(ev.loop);
            // The first notes already have the level of the physics steps' rule.
            EXPECT_FLOAT_EQ(ev.volume, c.copy.music ? 0.8f : 0.0f);
        }
        e.destroy(music.gameObject());
        e.frame(kFrame);
        EXPECT_EQ(HubMusic::audioSrc, nullptr);
    }
}

TEST_F(MusicTest, HubVolumeFollowsTheWorkingCopysMusicAndTheAdvertisement) {
    WorkingCopy copy{true, true, false, false};
    addHubMusic(e, copy);
    step();
    struct Case {
        bool workingMusic, progressMusic, adShowing;
        float volume;
    };
    // The hub's own flag decides; the progress state's lags behind it until the hub copies back.
    const Case cases[] = {
        {true, false, false, 0.8f}, {false, true, false, 0},   {true, true, true, 0},
        {false, false, true, 0},    {true, true, false, 0.8f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.workingMusic << c.progressMusic << c.adShowing);
        copy.music = c.workingMusic;
        progress->music = c.progressMusic;
        progress->adShowing = c.adShowing;
        step();
        ASSERT_NE(HubMusic::audioSrc, nullptr);
        EXPECT_FLOAT_EQ(HubMusic::audioSrc->volume, c.volume);
    }
}

TEST_F(MusicTest, SwitchesRestartTheLoopAndFurnitureSetsMapToTheirClips) {
    // Before the player starts there is no source to switch.
    HubMusic::Switch(HubMusic::Farm);
    WorkingCopy copy{true, true, false, false};
    addHubMusic(e, copy);
    step();
    mixer.events.clear();
    HubMusic::Switch(HubMusic::Farm);
    HubMusic::SwitchToFurnitureSet(0);
    HubMusic::SwitchToFurnitureSet(1);
    HubMusic::SwitchToFurnitureSet(2);
    HubMusic::SwitchToFurnitureSet(3);
    HubMusic::SwitchToFurnitureSet(-1);
    HubMusic::Switch(HubMusic::Basic); // the same loop again starts from its beginning
    EXPECT_EQ(plays(), (std::vector<std::string>{"Farm", "ZizeHome", "JapanHUB", "ValhalaHUB", "ZizeHome"}));
}

TEST_F(MusicTest, ARunPlaysTheLastEquippedThemesLoopOnce) {
    struct Case {
        bool theme1E, theme2E, theme3E, theme4E;
        std::vector<std::string> plays;
    };
    const Case cases[] = {
        {true, false, false, false, {"MainTheme"}},
        {false, true, false, false, {"Japanese Theme_mixdown"}},
        {false, false, true, false, {"Valhalla_mixdown"}},
        {false, false, false, true, {"Stonewall"}},
        {true, false, false, true, {"MainTheme", "Stonewall"}},
        {false, false, false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.theme1E << c.theme2E << c.theme3E << c.theme4E);
        progress->theme1E = c.theme1E;
        progress->theme2E = c.theme2E;
        progress->theme3E = c.theme3E;
        progress->theme4E = c.theme4E;
        mixer.events.clear();
        RunnerMusic& music = addRunnerMusic(e);
        for (int frame = 0; frame < 30; ++frame)
            e.frame(kFrame);
        EXPECT_EQ(plays(), c.plays);
        e.destroy(music.gameObject());
        e.frame(kFrame);
        EXPECT_EQ(RunnerMusic::audioSrc, nullptr);
    }
}

TEST_F(MusicTest, RunVolumeSilencesForAdsAndWithMusicOffLeavesTheLevelAlone) {
    progress->theme1E = true;
    struct Case {
        bool music, adShowing;
        float volume;
    };
    // One run, step after step: the rule's memory is the volume itself.
    const Case sequence[] = {
        {true, false, 0.8f},
        {true, true, 0},
        {true, false, 0.8f},
        // Music off mid-run (the hub alone can switch it): the level stays, until an ad takes it to 0...
        {false, false, 0.8f},
        {false, true, 0},
        // ...and there it stays after the ad.
        {false, false, 0},
        {true, false, 0.8f},
    };
    addRunnerMusic(e);
    step();
    for (const Case& c : sequence) {
        SCOPED_TRACE(testing::Message() << c.music << c.adShowing);
        progress->music = c.music;
        progress->adShowing = c.adShowing;
        step();
        ASSERT_NE(RunnerMusic::audioSrc, nullptr);
        EXPECT_FLOAT_EQ(RunnerMusic::audioSrc->volume, c.volume);
    }
}

TEST_F(MusicTest, ARunWithMusicOffStartsItsLoopSilent) {
    progress->theme2E = true;
    progress->music = false;
    addRunnerMusic(e);
    e.frame(kFrame);
    ASSERT_EQ(plays(), std::vector<std::string>{"Japanese Theme_mixdown"});
    EXPECT_FLOAT_EQ(mixer.events.front().volume, 0);
    step();
    EXPECT_FLOAT_EQ(RunnerMusic::audioSrc->volume, 0);
}

} // namespace
