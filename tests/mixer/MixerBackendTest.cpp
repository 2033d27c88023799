#include "desktop/mixer/MixerBackend.h"

#include <gtest/gtest.h>

namespace {

engine::AudioClip clip(const char* name) { return engine::Resources::loadClip(name); }

TEST(MixerBackend, MissingClipPlaysSilenceAndRealOnesOverlap) {
    engine::Resources::setClipLibrary([](const std::string& name) { return name == "Nope" ? -1.0f : 1.0f; });
    desktop::MixerBackend mixer;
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
