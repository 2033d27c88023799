/*
 * Tests the frame statistics of the desktop bench: the percentile of a sample list, and the
 * splitting of timed frames into named sections. Real timings vary, so only counts, names and the
 * order between figures are checked.
 */
#include "desktop/app/Bench.h"

#include <gtest/gtest.h>

namespace {

// The result is one of the samples, never a value between two: the median of 1 to 10 is 5, not
// 5.5. No samples give 0.
TEST(Percentile, NearestRankOfUnsortedSamples) {
    const std::vector<double> samples{5, 1, 4, 2, 3, 10, 9, 8, 7, 6};
    EXPECT_EQ(desktop::percentile(samples, 0.5), 5);
    EXPECT_EQ(desktop::percentile(samples, 0.99), 10);
    EXPECT_EQ(desktop::percentile(samples, 0.0), 1);
    EXPECT_EQ(desktop::percentile({}, 0.5), 0);
}

TEST(FrameSections, MarksSplitTheFramesAndTheStageIsNotTimed) {
    desktop::FrameSections sections;
    int played = 0;
    const auto frame = [&] { ++played; };
    // No section is open yet, so this frame is played without being counted.
    sections.time(frame);
    sections.mark("menu");
    for (int i = 0; i < 3; ++i)
        sections.time(frame);
    sections.mark("shop");
    sections.time(frame);
    sections.mark("menu");
    sections.close();
    sections.time(frame);
    // Closing twice changes nothing: there are still three sections.
    sections.close();

    EXPECT_EQ(played, 6) << "untimed frames are still played";
    EXPECT_FALSE(sections.open());
    const auto& s = sections.sections();
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[0].name, "menu");
    EXPECT_EQ(s[0].frames, 3);
    EXPECT_EQ(s[1].name, "shop");
    EXPECT_EQ(s[1].frames, 1);
    EXPECT_EQ(s[2].frames, 0) << "a section marked again is a section of its own";
    EXPECT_GE(s[0].worstMs, s[0].p99Ms);
    EXPECT_GE(s[0].p99Ms, s[0].medianMs);
    EXPECT_GT(s[1].peakResidentKb, 0);
}

} // namespace
