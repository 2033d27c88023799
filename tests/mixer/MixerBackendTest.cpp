#include "desktop/mixer/MixerBackend.h"

#include "desktop/mixer/SongShelf.h"
#include "platform/Log.h"
#include "synth/ClipSource.h"

#include <cstdlib>
#include <future>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Goes through the clip library, so a test sets its library before the first call.
engine::AudioClip clip(const char* name) { return engine::Resources::loadClip(name); }

/// A second of silence under every name but "Nope": the mixer needs clips, not the game's.
class SilentClips : public synth::ClipSource {
public:
    // Hands out a pointer to a member, so the clip source is declared before the mixer and
    // outlives it.
    const synth::Clip* find(const std::string& name) override { return name == "Nope" ? nullptr : &second_; }

private:
    synth::Clip second_{synth::kSampleRate, std::vector<float>(synth::kSampleRate, 0.0f)};
};

TEST(MixerBackend, MissingClipPlaysSilenceAndRealOnesOverlap) {
    // The negative length marks a clip as missing: loadClip then returns one whose empty flag is
    // set.
    engine::Resources::setClipLibrary([](const std::string& name) { return name == "Nope" ? -1.0f : 1.0f; });
    SilentClips clips;
    desktop::MixerBackend mixer(clips);
    ASSERT_TRUE(mixer.ok());

    const engine::AudioClip missing = clip("Nope");
    EXPECT_TRUE(missing.empty);
    mixer.play(1, missing, 1, false);
    mixer.playOneShot(1, missing, 1);
    EXPECT_EQ(mixer.playingChannels(), 0);

    // One looping clip and two one-shots of the same name make three channels: a repeated effect
    // neither replaces nor joins the one before it.
    mixer.play(2, clip("MainTheme"), 0.5f, true);
    mixer.playOneShot(2, clip("SoulCollect"), 0.3f);
    mixer.playOneShot(2, clip("SoulCollect"), 0.3f);
    EXPECT_EQ(mixer.playingChannels(), 3) << "one-shots overlap what the source plays";
    // Muting ends nothing. The count falls from 3 to 2 through the stop alone.
    mixer.setVolume(2, 0);
    mixer.stop(2);
    EXPECT_EQ(mixer.playingChannels(), 2) << "stop ends the source's clip; its one-shots play out";
}

/// A machine with no sound device: the game says so in one line of its log, whatever driver SDL tried
/// (ALSA alone writes a dozen lines for a missing card). Where the driver does find a card, it says
/// nothing at all.
TEST(MixerBackend, NoDeviceIsOneLineOfOurOwnOnAQuietTerminal) {
    SilentClips clips;
    for (const char* driver : {"no-such-driver", "alsa"}) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        engine::Log::clear();
        testing::internal::CaptureStderr();
        bool ok = false;
        {
            const desktop::MixerBackend mixer(clips);
            ok = mixer.ok();
        }
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(said, ok ? "" : "[info] no audio device: playing without sound\n") << driver;
        EXPECT_EQ(engine::Log::hasLineStartingWith("no audio device"), !ok) << driver;
    }
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

/// A mixer that goes with the process leaves the device for the process's end, never waiting on it;
/// any other closes it.
TEST(MixerBackend, OnlyTheProcesssLastMixerLeavesTheDeviceOpen) {
    engine::Resources::setClipLibrary([](const std::string&) { return 1.0f; });
    SilentClips clips;
    {
        const desktop::MixerBackend mixer(clips);
        ASSERT_TRUE(mixer.ok());
    }
    EXPECT_FALSE(desktop::MixerBackend::deviceOpen());
    {
        desktop::MixerBackend mixer(clips);
        ASSERT_TRUE(mixer.ok());
        mixer.playOneShot(1, clip("SoulCollect"), 1);
        mixer.leaveDeviceToTheProcess();
    }
    EXPECT_TRUE(desktop::MixerBackend::deviceOpen()) << "the device waits for the process's end";
}

} // namespace

namespace {

/// A song shelf whose one song, "MainTheme", is made only when the test says so.
struct HeldSong {
    std::promise<void> release;
    std::shared_future<void> goOn = release.get_future().share();
    desktop::SongShelf shelf;
    HeldSong() {
        shelf.start(
            {"MainTheme"},
            [this](const std::string&) -> std::optional<synth::Clip> {
                goOn.wait();
                return synth::Clip{synth::kSampleRate, std::vector<float>(synth::kSampleRate, 0.0f)};
            },
            1);
    }
    void make() {
        release.set_value();
        shelf.finish();
    }
};

TEST(MixerBackend, ASongNotMadeYetStartsWhenItIsWithoutHoldingUpEffects) {
    engine::Resources::setClipLibrary([](const std::string&) { return 1.0f; });
    SilentClips clips;
    HeldSong song;
    desktop::MixerBackend mixer(clips, &song.shelf);
    ASSERT_TRUE(mixer.ok());

    mixer.play(1, clip("MainTheme"), 0.8f, true);
    mixer.playOneShot(2, clip("SoulCollect"), 1);
    EXPECT_EQ(mixer.playingChannels(), 1) << "the effect sounds at once, the song waits";
    EXPECT_EQ(mixer.waitingSources(), 1);
    mixer.update();
    EXPECT_EQ(mixer.waitingSources(), 1) << "still being made";
    // Reaches a source that has no channel yet; the wait must survive it, and the muted song still
    // counts as a channel later.
    mixer.setVolume(1, 0);

    song.make();
    mixer.update();
    EXPECT_EQ(mixer.waitingSources(), 0);
    EXPECT_EQ(mixer.playingChannels(), 2) << "the song starts once made";
    mixer.stop(1);
    EXPECT_EQ(mixer.playingChannels(), 1);
}

TEST(MixerBackend, ASourceStoppedOrSwitchedWhileItsSongIsMadeNeverPlaysIt) {
    engine::Resources::setClipLibrary([](const std::string&) { return 1.0f; });
    SilentClips clips;
    HeldSong song;
    desktop::MixerBackend mixer(clips, &song.shelf);
    ASSERT_TRUE(mixer.ok());

    mixer.play(1, clip("MainTheme"), 1, true);
    mixer.stop(1);
    mixer.play(2, clip("MainTheme"), 1, true);
    mixer.play(2, clip("ZizeHome"), 1, true); // not the shelf's: made at once by the clip source
    EXPECT_EQ(mixer.waitingSources(), 0);
    EXPECT_EQ(mixer.playingChannels(), 1);

    song.make();
    mixer.update();
    EXPECT_EQ(mixer.playingChannels(), 1) << "nothing waited for the song any more";
}

} // namespace
