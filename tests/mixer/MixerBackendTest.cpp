#include "desktop/mixer/MixerBackend.h"
#include "synth/ClipSource.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

engine::AudioClip clip(const char* name) { return engine::Resources::loadClip(name); }

/// A second of silence under every name but "Nope": the mixer needs clips, not the game's.
class SilentClips : public synth::ClipSource {
public:
    const synth::Clip* find(const std::string& name) override { return name == "Nope" ? nullptr : &second_; }

private:
    synth::Clip second_{synth::kSampleRate, std::vector<float>(synth::kSampleRate, 0.0f)};
};

TEST(MixerBackend, MissingClipPlaysSilenceAndRealOnesOverlap) {
    engine::Resources::setClipLibrary([](const std::string& name) { return name == "Nope" ? -1.0f : 1.0f; });
    SilentClips clips;
    desktop::MixerBackend mixer(clips);
    ASSERT_TRUE(mixer.ok());

    const engine::AudioClip missing = clip("Nope");
    EXPECT_TRUE(missing.empty);
    mixer.play(1, missing, 1, false);
    mixer.playOneShot(1, missing, 1);
    EXPECT_EQ(mixer.playingChannels(), 0);

    mixer.play(2, clip("MainTheme"), 0.5f, true);
    mixer.playOneShot(2, clip("SoulCollect"), 0.3f);
    mixer.playOneShot(2, clip("SoulCollect"), 0.3f);
    EXPECT_EQ(mixer.playingChannels(), 3) << "one-shots overlap what the source plays";
    mixer.setVolume(2, 0);
    mixer.stop(2);
    EXPECT_EQ(mixer.playingChannels(), 2) << "stop ends the source's clip; its one-shots play out";
}

} // namespace
