// The autopilot's skill: what each level hinders, and how the hindrances act on its decisions.
#include "tools/sim/Skill.h"

#include "app/Options.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

TEST(Skill, TheHighestLevelIsTheUnhinderedAutopilotAndLowerLevelsAreEverMoreHindered) {
    const sim::Skill top = sim::skillOf(app::kHighestSkill);
    EXPECT_EQ(top.reactionSeconds, 0);
    EXPECT_EQ(top.aimNoise, 0);
    EXPECT_EQ(top.lookAheadSeconds, sim::kFullLookAheadSeconds);
    // Stops one short of the highest level because each level is compared with the one above it,
    // strictly, so two equal neighbours fail.
    for (int level = app::kLowestSkill; level < app::kHighestSkill; ++level) {
        const sim::Skill lower = sim::skillOf(level), higher = sim::skillOf(level + 1);
        EXPECT_GT(lower.reactionSeconds, higher.reactionSeconds) << level;
        EXPECT_GT(lower.aimNoise, higher.aimNoise) << level;
        EXPECT_LT(lower.lookAheadSeconds, higher.lookAheadSeconds) << level;
    }
}

TEST(SkillFilter, ActsOnEachDecisionAsManyFramesLateAsItsReactionTakes) {
    // A reaction of 3/60 second at 60 frames a second is three frames: the first three calls give
    // nothing, and frame 3 gets the decision of frame 0, frame 4 that of frame 1.
    sim::SkillFilter filter({3.0f / 60, 0, 1}, 1, 1.0f / 60);
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_FALSE(filter.delay({float(frame), false, 0})) << frame;
    for (int frame = 3; frame < 8; ++frame) {
        const auto due = filter.delay({float(frame), false, 0});
        ASSERT_TRUE(due);
        EXPECT_EQ(due->targetY, float(frame - 3));
    }
    // A new life forgets what the last one decided.
    filter.reset();
    EXPECT_FALSE(filter.delay({9, false, 0}));
}

TEST(SkillFilter, TheFingerWandersSmoothlyAboutItsMarkAndTheSameSeedWandersTheSame) {
    const sim::Skill shaky{0, 0.5f, 1};
    // Two filters with one seed must agree exactly, while the third, with no noise, must return
    // the mark itself.
    sim::SkillFilter first(shaky, 7, 1.0f / 60), second(shaky, 7, 1.0f / 60), still({}, 7, 1.0f / 60);
    double squares = 0, biggestStep = 0, last = 0;
    constexpr int kFrames = 6000;
    for (int i = 0; i < kFrames; ++i) {
        const float a = first.aim(2);
        EXPECT_EQ(a, second.aim(2));
        EXPECT_EQ(still.aim(2), 2);
        squares += (a - 2) * (a - 2);
        // The first frame has no predecessor, so it is left out of the steps.
        if (i) biggestStep = std::max(biggestStep, std::fabs(a - last));
        last = a;
    }
    // 6000 frames are 100 seconds. Neighbouring values of a drift resemble each other, so they
    // average out slowly and the tolerance is wide.
    EXPECT_NEAR(std::sqrt(squares / kFrames), 0.5, 0.15);
    EXPECT_LT(biggestStep, 1.0); // drifts: a fresh draw every frame would leap by 2.5 now and then
}

} // namespace
