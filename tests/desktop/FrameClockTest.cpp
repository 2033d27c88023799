// The window's time steps: steady frames get the loop's period exactly, the rest the real time.
#include "desktop/app/FrameClock.h"

#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace {

constexpr double kPeriod = 1.0 / 60.0;

struct Played {
    std::vector<float> steps;
    double given = 0;
};

/// The steps given for frames of these real lengths, after a first frame at the start.
Played play(const std::vector<double>& frames) {
    desktop::FrameClock clock(kPeriod);
    Played played;
    double real = 0;
    played.given += clock.step(real);
    for (const double length : frames) {
        real += length;
        played.steps.push_back(clock.step(real));
        played.given += played.steps.back();
    }
    return played;
}

TEST(FrameClock, SteadyFramesAreGivenThePeriodWhateverTheirJitter) {
    std::vector<double> frames;
    for (int i = 0; i < 600; ++i)
        frames.push_back(kPeriod + (i % 3 - 1) * 0.0015); // a millisecond and a half early or late
    const Played played = play(frames);
    EXPECT_EQ(std::set<float>(played.steps.begin(), played.steps.end()), std::set<float>{float(kPeriod)});
    EXPECT_NEAR(played.given, 600 * kPeriod, 0.005);
}

TEST(FrameClock, FramesOffThePaceAreGivenTheRealTimeInWholeMilliseconds) {
    struct Case {
        const char* what;
        double length;
    };
    for (const Case c : {Case{"a slow machine's", 1.0 / 30}, Case{"a 144 Hz screen's", 1.0 / 144}}) {
        const Played played = play(std::vector<double>(300, c.length));
        for (const float step : played.steps)
            EXPECT_EQ(std::round(step * 1000), step * 1000) << c.what;
        EXPECT_NEAR(played.given, 300 * c.length, 0.005) << c.what;
    }
}

TEST(FrameClock, AStallIsGivenTheLongestStepAndNotMadeUpAfter) {
    std::vector<double> frames(10, kPeriod);
    frames.push_back(2.0);
    frames.insert(frames.end(), 10, kPeriod);
    const Played played = play(frames);
    EXPECT_FLOAT_EQ(played.steps[10], 0.1f);
    for (size_t i = 12; i < played.steps.size(); ++i)
        EXPECT_FLOAT_EQ(played.steps[i], float(kPeriod)) << "frame " << i;
}

} // namespace
