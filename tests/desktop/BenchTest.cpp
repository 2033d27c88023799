#include "desktop/app/Bench.h"
#include "desktop/app/TextCache.h"

#include <gtest/gtest.h>

namespace {

TEST(Percentile, NearestRankOfUnsortedSamples) {
    const std::vector<double> samples{5, 1, 4, 2, 3, 10, 9, 8, 7, 6};
    EXPECT_EQ(desktop::percentile(samples, 0.5), 5);
    EXPECT_EQ(desktop::percentile(samples, 0.99), 10);
    EXPECT_EQ(desktop::percentile(samples, 0.0), 1);
    EXPECT_EQ(desktop::percentile({}, 0.5), 0);
}

TEST(RichText, TagsAreStrippedAndBoldNoticed) {
    struct Case {
        std::string rich;
        std::string plain;
        bool bold;
    };
    const Case cases[] = {
        {"plain", "plain", false},
        {"<b>Best</b> 12", "Best 12", true},
        {"<color=#ffcc00>gold</color> <i>x</i>", "gold x", false},
        {"a < b > c", "a < b > c", false},
        {"unclosed <b", "unclosed <b", false},
    };
    for (const Case& c : cases) {
        const auto [plain, bold] = desktop::stripRichTags(c.rich);
        EXPECT_EQ(plain, c.plain) << c.rich;
        EXPECT_EQ(bold, c.bold) << c.rich;
    }
}

} // namespace
