#include "RunScene.h"
#include "platform/Random.h"
#include "run/RunnerPresets.h"

#include <array>
#include <set>
#include <string>

using runtest::RunFixture;

namespace {

/// A pattern as the level design gives it: steps, spawns, spawns by template slot, and every step in
/// order as template slot/spawn point, ", " between steps and " + " between the spawns of one step.
struct PatternCase {
    const char* name;
    int steps;
    int spawns;
    std::array<int, 4> bySlot;
    const char* inOrder;
};

// Written out here on its own, so that a spawn point moved in the game's table shows as a difference.
constexpr PatternCase summaries[] = {
    {"Preset1", 13, 13, {9, 3, 1, 0}, "0/4, 0/4, 0/4, 0/3, 0/3, 0/3, 1/3, 0/4, 0/4, 0/4, 2/4, 1/4, 1/3"},
    {"Preset2", 13, 13, {9, 3, 1, 0}, "0/4, 0/4, 1/3, 0/3, 2/3, 0/2, 1/2, 0/1, 0/1, 0/1, 1/1, 0/1, 0/2"},
    {"Preset3",
     13,
     16,
     {8, 7, 1, 0},
     "0/0, 0/0, 1/0, 1/1, 0/1, 1/1, 0/0 + 0/2, 0/0 + 1/2, 0/1, 1/0 + 2/2, 1/1, 0/1, 1/1"},
    {"Preset4", 15, 15, {10, 4, 1, 0}, "0/0, 0/0, 1/0, 1/1, 2/2, 0/2, 0/2, 0/2, 1/3, 0/3, 0/3, 0/3, 1/2, 0/3, 0/3"},
    {"Preset5", 16, 16, {9, 5, 2, 0}, "1/1, 2/1, 1/3, 0/4, 0/4, 0/4, 0/4, 1/3, 1/2, 0/1, 0/1, 0/1, 1/1, 0/2, 0/2, 2/2"},
    {"Preset6",
     17,
     17,
     {11, 4, 2, 0},
     "0/1, 1/1, 0/2, 2/2, 0/2, 0/3, 0/3, 0/4, 0/4, 0/4, 1/4, 1/3, 2/3, 1/2, 0/1, 0/0, 0/0"},
    {"Preset7",
     17,
     17,
     {11, 4, 2, 0},
     "0/2, 0/2, 0/2, 2/2, 1/3, 0/3, 0/3, 1/1, 0/0, 0/0, 0/0, 0/0, 1/1, 2/2, 1/4, 0/4, 0/4"},
    {"Preset8",
     16,
     16,
     {11, 4, 1, 0},
     "0/4, 0/4, 2/3, 0/2, 0/2, 1/1, 0/0, 0/0, 1/0, 0/0, 0/0, 0/0, 1/0, 1/1, 0/2, 0/2"},
    {"Preset9",
     13,
     16,
     {8, 6, 2, 0},
     "0/0, 1/1, 1/2, 2/2, 0/2, 1/3, 0/3, 0/3, 1/3, 0/2, 0/2, 1/2 + 0/0 + 2/4, 1/0 + 0/4"},
    {"Preset10",
     21,
     22,
     {15, 6, 1, 0},
     "0/1, 0/1, 1/1, 0/1, 0/2, 0/2, 1/2 + 0/3, 2/3, 0/3, 1/3, 0/4, 0/4, 1/2, 0/0, 0/0, 0/1, 0/1, 1/2, 0/2, 1/2, 0/2"},
    {"TutPreset", 15, 15, {11, 1, 2, 1}, "0/0, 0/1, 0/2, 0/3, 0/4, 2/4, 0/3, 3/2, 0/1, 2/2, 0/2, 0/3, 0/2, 1/3, 0/4"},
};

/// What the scene saw, written as the level design writes a pattern: spawns of one frame form a step.
std::string asWritten(const std::vector<runtest::Spawned>& spawns) {
    std::string text;
    for (size_t i = 0; i < spawns.size(); ++i) {
        if (i > 0) text += spawns[i].time == spawns[i - 1].time ? " + " : ", ";
        text += std::to_string(spawns[i].object) + "/" + std::to_string(spawns[i].point);
    }
    return text;
}

struct PatternName {
    std::string operator()(const testing::TestParamInfo<int>& tested) const { return summaries[tested.param].name; }
};

class Patterns : public RunFixture, public testing::WithParamInterface<int> {};

TEST_P(Patterns, SpawnTheirStepsOneRateApartThenAskForTheNext) {
    const PatternCase& expected = summaries[GetParam()];
    const WavePattern& pattern = wavePatterns()[size_t(GetParam())];
    ASSERT_EQ(pattern.name, expected.name);
    begin(); // waiting at the prompt: the controller starts no waves of its own
    rc().spawnRate = 0.1f;
    RunnerController::newPreset = false;
    rc().startRoutine(rc().PlayPattern(pattern));
    seconds(0.1f * float(expected.steps) - 0.05f);
    EXPECT_FALSE(RunnerController::newPreset);
    // A wait ends on the first frame at or after its time: each pause may take one frame more.
    seconds(0.02f * float(expected.steps) + 0.1f);
    EXPECT_TRUE(RunnerController::newPreset);

    std::array<int, 4> bySlot{};
    std::set<double> stepTimes;
    for (const runtest::Spawned& s : spawned) {
        ++bySlot[size_t(s.object)];
        stepTimes.insert(s.time);
        EXPECT_GE(s.point, 0);
        EXPECT_LE(s.point, 4);
    }
    EXPECT_EQ(int(spawned.size()), expected.spawns);
    EXPECT_EQ(bySlot, expected.bySlot);
    EXPECT_EQ(int(stepTimes.size()), expected.steps) << "the spawns of one step come in one frame";
    EXPECT_EQ(asWritten(spawned), expected.inOrder);
}

INSTANTIATE_TEST_SUITE_P(All, Patterns, testing::Range(0, 11), PatternName{});

TEST(WaveText, ReadsStepsAndJoinedSpawns) {
    const std::vector<WaveStep> steps = parseWaveSteps("0/4, 1/2 + 0/3, 12/0");
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0].size(), 1u);
    ASSERT_EQ(steps[1].size(), 2u);
    EXPECT_EQ(steps[1][1].object, 0);
    EXPECT_EQ(steps[1][1].point, 3);
    EXPECT_EQ(steps[2][0].object, 12);
}

using Waves = RunFixture;

TEST_F(Waves, ALowerRateShortensTheRestOfTheRunningPattern) {
    begin();
    rc().spawnRate = 1.0f;
    rc().startRoutine(rc().PlayPattern(wavePatterns()[0]));
    seconds(0.5f);
    rc().spawnRate = 0.1f;
    seconds(0.6f); // the first pause still lasts its 1 s; the ones after it are short
    EXPECT_GE(spawned.size(), 2u);
    EXPECT_LE(spawned.size(), 3u);
    seconds(2.0f);
    EXPECT_TRUE(RunnerController::newPreset);
}

TEST_F(Waves, TheChooserDrawsEachPatternAboutATenthOfTheTime) {
    engine::Random::seed(7);
    begin();
    constexpr int draws = 2000;
    std::array<int, RandomWavePatterns> counts{};
    for (int i = 0; i < draws; ++i) {
        const size_t before = spawned.size();
        rc().startRoutine(rc().SpawnSouls());
        rc().stopAllRoutines();
        ASSERT_GE(rc().randomPreset, 0);
        ASSERT_LT(rc().randomPreset, RandomWavePatterns);
        ++counts[size_t(rc().randomPreset)];
        // The drawn pattern is the one that started: its first step came at once.
        EXPECT_EQ(spawned.size() - before, wavePatterns()[size_t(rc().randomPreset)].steps.front().size());
    }
    for (int n : counts) {
        EXPECT_GT(n, draws / 10 - 60);
        EXPECT_LT(n, draws / 10 + 60);
    }
}

TEST_F(Waves, PlayStartsAWaveAndAFinishedWaveTheNext) {
    beginRunning();
    EXPECT_FALSE(spawned.empty());
    rc().stopAllRoutines(); // as if the wave had ended
    spawned.clear();
    RunnerController::newPreset = true;
    frames(1);
    EXPECT_FALSE(RunnerController::newPreset);
    EXPECT_FALSE(spawned.empty());
}

} // namespace
