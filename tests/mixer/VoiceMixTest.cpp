/*
 * Checks the mixer's arithmetic and its handling of voices without a sound device, by mixing short
 * hand-made samples into a buffer and comparing the result. Starting a sound gives the number of
 * its voice, which later calls use to change or stop it. A one-shot frees its voice at its end, a
 * loop only when stopped.
 */
#include "desktop/mixer/VoiceMix.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using Samples = std::vector<std::int16_t>;

Samples mixed(desktop::VoiceMix& mix, int frames) {
    // The filler value shows up in any frame the mixer fails to overwrite, silence included.
    Samples out(size_t(frames), 1234);
    mix.mix(out.data(), frames);
    return out;
}

TEST(VoiceMix, VoicesAddAtTheirVolumesAndClipOnceSummed) {
    const Samples loud{20000, 20000, -20000, 100};
    const Samples soft{1000, -1000, -20000, 100};
    desktop::VoiceMix mix;
    ASSERT_EQ(mix.start(loud.data(), loud.size(), 1.0f, false), 0);
    ASSERT_EQ(mix.start(soft.data(), soft.size(), 0.5f, false), 1);
    // 20000 + 500, 20000 - 500, -20000 - 10000, 100 + 50.
    EXPECT_EQ(mixed(mix, 4), (Samples{20500, 19500, -30000, 150}));
    EXPECT_EQ(mix.playingCount(), 0) << "one-shots end after their last sample";
    EXPECT_EQ(mixed(mix, 2), (Samples{0, 0})) << "silence once nothing plays";

    const Samples peak{30000};
    mix.start(peak.data(), peak.size(), 1.0f, true);
    mix.start(peak.data(), peak.size(), 1.0f, true);
    // 30000 + 30000 is 60000, held at the 16-bit maximum instead of wrapping round.
    EXPECT_EQ(mixed(mix, 1), (Samples{32767}));
}

TEST(VoiceMix, ALoopStartsAgainAndAStopOrAVolumeTakesEffectAtOnce) {
    const Samples tune{1, 2, 3};
    desktop::VoiceMix mix;
    const int voice = mix.start(tune.data(), tune.size(), 1.0f, true);
    // 2000 frames are 666 whole rounds and two samples more, so the last is 2.
    EXPECT_EQ(mixed(mix, 2000).back(), Samples({1, 2, 3})[1999 % 3]);
    EXPECT_TRUE(mix.playing(voice));
    mix.setVolume(voice, 0);
    EXPECT_EQ(mixed(mix, 3), (Samples{0, 0, 0}));
    mix.stop(voice);
    EXPECT_FALSE(mix.playing(voice));
    EXPECT_EQ(mix.playingCount(), 0);
}

TEST(VoiceMix, OneSoundMoreThanTheVoicesIsNotHeard) {
    const Samples note{7};
    desktop::VoiceMix mix;
    // Loops keep every voice taken.
    for (int i = 0; i < desktop::VoiceMix::kCount; ++i)
        ASSERT_EQ(mix.start(note.data(), note.size(), 1.0f, true), i);
    EXPECT_EQ(mix.start(note.data(), note.size(), 1.0f, false), -1);
    EXPECT_EQ(mix.start(nullptr, 0, 1.0f, false), -1) << "nothing to play";
    mix.stop(5);
    EXPECT_EQ(mix.start(note.data(), note.size(), 1.0f, false), 5) << "a freed voice is taken again";
}

} // namespace
