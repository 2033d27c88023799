// The autopilot against the real run components in a small scene: it plays through the buttons only.
#include "BotScene.h"

namespace bottest {
namespace {

using Bot = BotScene;

// The limit is 120 simulated seconds, about 7200 frames, which leaves ample room for two runs of
// one tank each. Run numbers start at 1, so index 1 holds number 2.
TEST_F(Bot, PlaysRunsOneAfterAnotherThroughTryAgain) {
    play({.revive = false, .runs = 2});
    untilDone(120);
    ASSERT_TRUE(bot->done());
    ASSERT_EQ(bot->runs().size(), 2u);
    for (const sim::RunRecord& run : bot->runs()) {
        EXPECT_GT(run.distance, 0);
        EXPECT_GT(run.seconds, 15); // a full tank drains in about 22 s
        EXPECT_FALSE(run.revived);
        EXPECT_FALSE(run.killedByObstacle);
    }
    EXPECT_EQ(bot->runs()[1].number, 2);
}

// One tank lasts about 22 s and two about 44 s, so more than 35 s cannot come from the first life
// alone.
TEST_F(Bot, TakesTheReviveAndClosesTheAdvertisementItWatched) {
    play({.revive = true, .runs = 1});
    untilDone(120);
    ASSERT_EQ(bot->runs().size(), 1u);
    EXPECT_TRUE(bot->runs()[0].revived);
    // Two tanks of health: the revive's second life ran as well.
    EXPECT_GT(bot->runs()[0].seconds, 35);
    EXPECT_FALSE(ads.overlay().has_value());
}

TEST_F(Bot, DodgesAnObstacleInItsLaneAndTakesASoulAbove) {
    play({.revive = false, .runs = 1});
    untilRunning();
    const float y = reaper().position().y;
    // The obstacle is level with the reaper and nearer than the soul, so the bot has to leave the
    // lane first and reach 2 units higher for the score.
    spawn(obstacle(), 6, y);
    spawn(soul(), 8, y + 2);
    seconds(1.5f);
    EXPECT_FALSE(RunnerController::PlayerDead);
    EXPECT_EQ(RunnerController::Score, 1);
}

TEST_F(Bot, CountsWhatThePlayPlayedAndTheObstacleThatEndedIt) {
    play({.revive = false, .runs = 1});
    untilRunning();
    spawn(soul(), reaper().position().x, reaper().position().y);
    // Twelve frames let the soul be collected before the obstacle lands on the same spot and ends
    // the run.
    seconds(0.2f);
    spawn(obstacle(), reaper().position().x, reaper().position().y);
    untilDone(10);
    ASSERT_EQ(bot->runs().size(), 1u);
    const sim::RunRecord& run = bot->runs()[0];
    EXPECT_EQ(run.ordinarySouls, 1);
    EXPECT_EQ(run.score, 1);
    EXPECT_EQ(run.obstaclesHit, 1);
    EXPECT_TRUE(run.killedByObstacle);
}

TEST_F(Bot, SpendsInvincibilityOnAWallItCannotDodge) {
    game->InvincibilityBuff = 1;
    play({.revive = false, .runs = 1});
    untilRunning();
    // A radius of 9 around y 0 reaches past the camera's half height of 5, so no lane is free. Its
    // near edge starts 13 - 9 = 4 units ahead of the reaper, which leaves the bot a moment to
    // press the button.
    spawn(obstacle(9.0f), reaper().position().x + 13, 0);
    seconds(1.5f);
    EXPECT_FALSE(RunnerController::PlayerDead);
    EXPECT_EQ(game->InvincibilityBuff, 0);
}

} // namespace
} // namespace bottest
