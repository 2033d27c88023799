/*
 * Ends runs in the ways a player can, by death, a declined, expired or watched offer, the pause
 * menu or the results, and checks that gains are paid exactly once and the right scene follows.
 * Tests set the purse and the run's static score and distance after beginRunning(), then end the
 * run and let time pass, since offer, results and scene change come with a delay. shown(0),
 * shown(1) and shown(2) ask for the start prompt, the results and the offer. The fixture's ads and
 * services stand in for the platform, counting calls and holding callbacks until a test answers
 * them.
 */
#include "RunScene.h"
#include "platform/Storage.h"
#include "progress/Load.h"
#include "progress/SaveSystem.h"
#include "progress/SavedFields.h"
#include "run/Souls.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

using runtest::RunFixture;

namespace {

using End = RunFixture;

/// A run with gains to pay: 17 souls over 300 m, on a purse of 40.
void earn(GameController& game) {
    // To be called once the run has begun, since it overwrites the run's own score and distance.
    game.coins = 40;
    game.LifetimeDistance = 1000;
    game.distanceTravelledForPlant = 0;
    RunnerController::Score = 17;
    RunnerController::distance = 300;
}

// Holds only for the values set by earn(). A second payment would show as 74 souls and 1600 m
// instead of 57 and 1300.
void expectPaidOnce(const GameController& game) {
    EXPECT_EQ(game.coins, 40 + 17);
    EXPECT_FLOAT_EQ(game.LifetimeDistance, 1300);
    EXPECT_FLOAT_EQ(game.distanceTravelledForPlant, 300);
}

// A wait in seconds, then a press on "no" if noAd is set.
struct Press {
    float waitBefore;
    bool noAd;
};

struct PayCase {
    const char* name;
    bool rewardedReady;
    std::vector<Press> presses;
};

class PaidOnce : public RunFixture, public testing::WithParamInterface<PayCase> {};

TEST_P(PaidOnce, WhateverEndsTheOffer) {
    ads.rewardedReady = GetParam().rewardedReady;
    beginRunning();
    earn(*game);
    die();
    // With no advertisement ready the offer is skipped and the run heads straight for its results.
    EXPECT_EQ(shown(2), GetParam().rewardedReady);
    EXPECT_EQ(game->coins, 40) << "nothing is paid while the offer stands";
    for (const Press& press : GetParam().presses) {
        seconds(press.waitBefore);
        if (press.noAd) rc().NoAd();
    }
    // Long enough for an untouched offer to run out and for the results to follow, so every case
    // is judged at its final state.
    seconds(8.0f);
    expectPaidOnce(*game);
    EXPECT_TRUE(shown(1));
    EXPECT_FALSE(shown(2));
    EXPECT_FALSE(refs.pauseButton->activeSelf());
}

// The presses at 5.1 and 6 seconds come as the offer closes and after it ran out, when the
// time-out and the player both try to end the run; the repeated presses try the same with the
// decline alone.
INSTANTIATE_TEST_SUITE_P(Ends, PaidOnce,
                         testing::Values(PayCase{"OfferRunsOut", true, {}}, PayCase{"Declined", true, {{1.0f, true}}},
                                         PayCase{"DeclinedTwice", true, {{1.0f, true}, {0.1f, true}, {0.3f, true}}},
                                         PayCase{"DeclinedAfterItRanOut", true, {{6.0f, true}}},
                                         PayCase{"DeclinedAsItCloses", true, {{5.1f, true}}},
                                         PayCase{"NoAdvertisementReady", false, {{0.1f, true}}}),
                         runtest::CaseName{});

TEST_F(End, DecliningShowsTheResultsAQuarterSecondLater) {
    beginRunning();
    earn(*game);
    die();
    seconds(1.0f);
    rc().NoAd();
    // Nothing yet at 0.2 seconds, paid and shown at 0.3: the quarter second lies between.
    seconds(0.2f);
    EXPECT_FALSE(shown(1));
    EXPECT_EQ(game->coins, 40);
    seconds(0.1f);
    EXPECT_TRUE(shown(1));
    expectPaidOnce(*game);
}

TEST_F(End, WithoutARewardedAdvertisementOneIsLoadedForLater) {
    ads.rewardedReady = false;
    beginRunning();
    die();
    EXPECT_EQ(ads.rewardedLoads, 1);
    EXPECT_FALSE(shown(2));
}

TEST_F(End, ARevivedRunDiesAgainWithoutAnOfferAndIsPaidWhole) {
    beginRunning();
    earn(*game);
    die();
    seconds(1.0f);
    rc().Ad();
    // The second press must not show a second advertisement.
    rc().Ad();
    EXPECT_EQ(ads.rewardedShows, 1);
    seconds(1.1f);
    // Revived but waiting: the reaper lives with full health, and the run stands still at the
    // prompt until Play().
    EXPECT_FALSE(RunnerController::PlayerDead);
    EXPECT_FALSE(RunnerController::start);
    EXPECT_FLOAT_EQ(RunnerController::health, 1);
    EXPECT_TRUE(shown(0));
    EXPECT_FALSE(shown(2));
    // Longer than the offer would have lasted, so a time-out still running after the revival would
    // pay here.
    seconds(6.0f);
    EXPECT_EQ(game->coins, 40) << "the watched offer does not pay";
    rc().Play();
    EXPECT_TRUE(RunnerController::start);
    RunnerController::Score += 3;
    frames(5);
    die();
    EXPECT_FALSE(shown(2));
    seconds(1.0f);
    EXPECT_EQ(game->coins, 40 + 20);
    // The revived run goes on from its old distance, so the total is taken from the live value;
    // the souls are 17 + 3, paid in one sum.
    EXPECT_FLOAT_EQ(game->LifetimeDistance, 1000 + RunnerController::distance);
    EXPECT_TRUE(shown(1));
}

TEST_F(End, AnAdPressedAfterTheOfferRanOutRevivesNothing) {
    beginRunning();
    earn(*game);
    die();
    // By now the offer has run out and paid. A late press must neither show an advertisement nor
    // undo the death.
    seconds(6.0f);
    rc().Ad();
    seconds(2.0f);
    EXPECT_EQ(ads.rewardedShows, 0);
    EXPECT_TRUE(RunnerController::PlayerDead);
    expectPaidOnce(*game);
}

struct RecordCase {
    const char* name;
    float record;
    float distance;
    float expected;
    const char* shownText;
};

class Records : public RunFixture, public testing::WithParamInterface<RecordCase> {};

TEST_P(Records, AreRaisedOnlyAboveAndAlwaysShown) {
    game->record = GetParam().record;
    services.signedIn = true;
    ads.rewardedReady = false;
    beginRunning();
    RunnerController::distance = GetParam().distance;
    die();
    seconds(0.5f);
    EXPECT_FLOAT_EQ(game->record, GetParam().expected);
    EXPECT_EQ(refs.yourRecord->text, GetParam().shownText);
    ASSERT_FALSE(services.reported.empty());
    // The record is posted, not the run's own distance: in the case Below a run of 100 m still
    // reports 500.
    EXPECT_EQ(services.reported.back(), std::int64_t(GetParam().expected));
    // The service's answer comes later through a stored callback, so the test gives it by hand and
    // then looks for the log line.
    services.pending.back()(true);
    EXPECT_EQ(engine::Log::lines().back(), "(Duskvale) Leaderboad update success: True");
}

INSTANTIATE_TEST_SUITE_P(Runs, Records,
                         testing::Values(RecordCase{"Below", 500, 100, 500, "500"},
                                         RecordCase{"Above", 500, 1234, 1234, "1234"}),
                         runtest::CaseName{});

/// A save file holding what no run can reach, as an edited or damaged file may: written and loaded
/// the way the app does at its start, in a data directory of the test's own.
class EditedSave : public RunFixture {
protected:
    // Storage is redirected in the constructor, before load() asks for the save path, so the file
    // is written in the test's own directory.
    EditedSave() : directory_(makeDirectory()) { engine::Storage::setPersistentDataPath(directory_); }
    ~EditedSave() override { std::filesystem::remove_all(directory_); }

    void load(float record, int32_t coins) {
        PlayerData saved;
        // Starts from the game's present fields, so that the file differs from an ordinary save in
        // the record and the coins alone.
        copySavedFields(*game, saved);
        saved.record = record;
        saved.coins = coins;
        ASSERT_EQ(SaveSystem::writeTo(SaveSystem::savePath(), saved), FileWriteError::none);
        // PlayIntro is up only while Load is created and is lowered again before the run begins.
        game->PlayIntro = true;
        e.create("Load").add<Load>();
        game->PlayIntro = false;
    }

private:
    static std::string makeDirectory() {
        std::string pattern = (std::filesystem::temp_directory_path() / "duskvale-run-XXXXXX").string();
        // Aborts because a fatal assertion cannot leave a function that returns a value, and
        // without a directory of its own the test must not write a save.
        if (!mkdtemp(pattern.data())) std::abort();
        return pattern;
    }

    std::string directory_;
};

// post counts only when posted is set; shown is the text on the results screen, whose limit is
// lower than that of the posted number.
struct SavedRecordCase {
    const char* name;
    float record;
    bool posted;
    std::int64_t post;
    const char* shown;
};

class EditedSaves : public EditedSave, public testing::WithParamInterface<SavedRecordCase> {};

TEST_P(EditedSaves, PayAndPostWithinTheirTypes) {
    const SavedRecordCase& c = GetParam();
    // 47 below the largest int32: adding the run's 100 souls would pass the limit, so the purse
    // must stop at 2147483647 and not wrap to a negative sum.
    load(c.record, 2147483600);
    ASSERT_EQ(game->coins, 2147483600);
    services.signedIn = true;
    ads.rewardedReady = false;
    beginRunning();
    RunnerController::Score = 100;
    RunnerController::distance = 300;
    die();
    seconds(0.5f);
    ASSERT_TRUE(shown(1));
    EXPECT_EQ(game->coins, std::numeric_limits<int32_t>::max()) << "earning never loses souls";
    EXPECT_EQ(refs.yourRecord->text, c.shown);
    EXPECT_EQ(services.reported, c.posted ? std::vector<std::int64_t>{c.post} : std::vector<std::int64_t>{});
}

constexpr float kInfinity = std::numeric_limits<float>::infinity();

// No distance compares greater than NaN or infinity, so such a record could never be beaten if it
// were kept. 1e30 is beyond int64 and is posted as its maximum, while 5e9 fits int64, and a float
// holds it exactly, but it is beyond int, so only the text is capped.
INSTANTIATE_TEST_SUITE_P(
    Records, EditedSaves,
    // A record that is not finite is read as 0, so the next run beats it.
    testing::Values(SavedRecordCase{"NotANumber", std::numeric_limits<float>::quiet_NaN(), true, 300, "300"},
                    SavedRecordCase{"Infinite", kInfinity, true, 300, "300"},
                    SavedRecordCase{"MinusInfinite", -kInfinity, true, 300, "300"},
                    SavedRecordCase{"BeyondInt64", 1e30f, true, std::numeric_limits<std::int64_t>::max(), "2147483647"},
                    SavedRecordCase{"BeyondInt", 5e9f, true, 5000000000, "2147483647"}),
    runtest::CaseName{});

TEST_F(End, SignedOutTheRecordStaysLocal) {
    ads.rewardedReady = false;
    beginRunning();
    RunnerController::distance = 900;
    die();
    seconds(0.5f);
    EXPECT_FLOAT_EQ(game->record, 900);
    // The record is still raised in the game; just the posting depends on being signed in.
    EXPECT_TRUE(services.reported.empty());
}

TEST_F(End, AFailedReportIsLoggedAsFalse) {
    services.signedIn = true;
    ads.rewardedReady = false;
    beginRunning();
    die();
    ASSERT_FALSE(services.pending.empty());
    services.pending.front()(false);
    EXPECT_EQ(engine::Log::lines().back(), "(Duskvale) Leaderboad update success: False");
}

struct ChallengeCase {
    int challenge;
    bool newChallenge;
    float progress;
};

class ChallengePay : public RunFixture, public testing::WithParamInterface<ChallengeCase> {};

TEST_P(ChallengePay, CountsDistanceOrSoulsOfTheRun) {
    game->dailyChallenge = GetParam().challenge;
    game->newChallenge = GetParam().newChallenge;
    // Starts at 5 to show that the run is added: 5 + 300 m gives 305, 5 + 17 souls gives 22. It
    // stays 5 when newChallenge is set, or for a challenge that counts neither.
    game->dailyChallengeProgress = 5;
    ads.rewardedReady = false;
    beginRunning();
    earn(*game);
    die();
    seconds(0.5f);
    EXPECT_FLOAT_EQ(game->dailyChallengeProgress, GetParam().progress);
}

INSTANTIATE_TEST_SUITE_P(Challenges, ChallengePay,
                         testing::Values(ChallengeCase{2, false, 305}, ChallengeCase{3, false, 305},
                                         ChallengeCase{4, false, 22}, ChallengeCase{5, false, 22},
                                         ChallengeCase{2, true, 5}, ChallengeCase{9, false, 5}));

TEST_F(End, DeathWhilePausedIsHandledAfterContinue) {
    beginRunning();
    rc().Pause();
    die(); // within the quarter second before the pause takes effect
    EXPECT_TRUE(RunnerController::PlayerDead);
    seconds(1.0f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0);
    // The death flag is set at once, but its handling waits for the game to run again, so the
    // offer does not appear over the pause menu.
    EXPECT_FALSE(shown(2));
    rc().Continue();
    frames(1);
    EXPECT_TRUE(shown(2));
}

TEST_F(End, PauseFreezesTheRunAfterAQuarterSecond) {
    beginRunning();
    rc().Pause();
    EXPECT_TRUE(refs.pauseMenu->activeSelf());
    EXPECT_FALSE(refs.pauseButton->activeSelf());
    seconds(0.3f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0);
    EXPECT_EQ(Souls::speed, (engine::Vec2{0, 0}));
    // Read after the freeze, because the run still moves during the quarter second before it.
    const float distance = RunnerController::distance;
    seconds(1.0f);
    EXPECT_FLOAT_EQ(RunnerController::distance, distance);
    rc().Continue();
    seconds(0.1f);
    EXPECT_GT(RunnerController::distance, distance);
    EXPECT_TRUE(refs.pauseButton->activeSelf());
}

TEST_F(End, AContinueBeforeThePauseTakesEffectLeavesTheGameRunning) {
    beginRunning();
    rc().Pause();
    seconds(0.1f);
    // Continue comes before the pause takes effect and has to cancel it; otherwise the game would
    // freeze at a quarter second with the menu already closed.
    rc().Continue();
    seconds(1.0f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1);
    EXPECT_FALSE(refs.pauseMenu->activeSelf());
    EXPECT_FALSE(RunnerController::paused);
}

TEST_F(End, PausingBeforeTheStartHidesThePromptUntilContinue) {
    begin();
    seconds(1.0f);
    rc().Pause();
    EXPECT_FALSE(shown(0));
    // Play() called while the prompt is hidden must be ignored, or the run would start behind the
    // pause menu.
    rc().Play();
    EXPECT_FALSE(RunnerController::start) << "the hidden prompt cannot start the run";
    rc().Continue();
    EXPECT_TRUE(shown(0));
}

TEST_F(End, QuittingFromThePauseMenuKeepsTheGainsButNotTheRecord) {
    game->dailyChallenge = 2;
    game->dailyChallengeProgress = 50;
    game->record = 10;
    beginRunning();
    earn(*game);
    rc().Pause();
    seconds(0.1f); // the pause has not taken effect yet: it must not freeze the way out
    // The run kept moving for 0.1 seconds after Pause(), so the distance is a little over earn()'s
    // 300 and has to be read here, before leaving.
    const float travelled = RunnerController::distance;
    rc().PauseReturnHub();
    // A second press during the way out must not pay again.
    rc().PauseReturnHub();
    seconds(1.2f);
    EXPECT_EQ(e.sceneIndex(), HubScene);
    EXPECT_EQ(game->coins, 40 + 17);
    EXPECT_FLOAT_EQ(game->LifetimeDistance, 1000 + travelled);
    // The run went over 300 m against a record of 10, yet leaving by the pause menu does not count
    // it.
    EXPECT_FLOAT_EQ(game->record, 10);
    EXPECT_FLOAT_EQ(game->dailyChallengeProgress, 0) << "a one-run challenge starts over";
    EXPECT_FALSE(game->inGame);
}

TEST_F(End, EverySecondTryAgainShowsAnInterstitial) {
    ads.rewardedReady = false;
    // What each try leaves: the counter goes 1, 0, 1, 0, since the second death shows an
    // interstitial and resets it, so the shows add up to 0, 1, 1, 2.
    const int expectedShows[] = {0, 1, 1, 2};
    const int expectedDeaths[] = {1, 0, 1, 0};
    beginRunning();
    for (int attempt = 0; attempt < 4; ++attempt) {
        die();
        rc().TryAgain();
        // The early press is refused, so the counter still holds what the try before left: 0, 1,
        // 0, 1.
        EXPECT_EQ(game->deaths, attempt % 2) << "the results are not up yet";
        seconds(0.5f);
        rc().TryAgain();
        rc().TryAgain();
        EXPECT_EQ(ads.interstitialShows, expectedShows[attempt]) << attempt;
        EXPECT_EQ(game->deaths, expectedDeaths[attempt]) << attempt;
        const int loads = sceneLoads;
        seconds(1.1f);
        ASSERT_EQ(sceneLoads, loads + 1) << "one reload per try";
        seconds(1.0f);
        // Each reload comes up at the prompt, so the next try has to be started before it can end.
        rc().Play();
    }
}

TEST_F(End, WithoutAnInterstitialDeathsStayAtTwo) {
    ads.rewardedReady = false;
    ads.interstitialReady = false;
    for (int attempt = 0; attempt < 3; ++attempt) {
        beginRunning();
        die();
        seconds(0.5f);
        rc().TryAgain();
        seconds(1.1f);
    }
    // Three deaths, but the counter stops at 2 and is not reset, as no interstitial was shown.
    EXPECT_EQ(game->deaths, 2);
    EXPECT_EQ(ads.interstitialShows, 0);
}

TEST_F(End, ReturningToTheHubPaysNothingMore) {
    ads.rewardedReady = false;
    beginRunning();
    earn(*game);
    die();
    seconds(0.5f);
    rc().ReturnToHub();
    // The first choice wins: a try-again pressed while already leaving for the hub must not reload
    // the run.
    rc().TryAgain();
    seconds(1.1f);
    EXPECT_EQ(e.sceneIndex(), HubScene);
    expectPaidOnce(*game);
    EXPECT_FALSE(game->inGame);
}

TEST_F(End, TheTutorialsReturnMarksTheHubAndGuaranteesASoul) {
    game->CompletedTutorial = false;
    game->SwindlerSoul = 0;
    begin();
    // Both flags are set by hand because the tutorial's run does not start through Play().
    RunnerController::canStart = true;
    RunnerController::start = true;
    die();
    seconds(0.5f);
    EXPECT_TRUE(shown(1));
    rc().PauseReturnHub();
    rc().TryAgain();
    seconds(1.1f);
    // Enough time for a scene change to have happened if either press had been accepted.
    EXPECT_EQ(e.sceneIndex(), RunScene) << "neither the pause menu nor try-again leaves the tutorial";
    rc().ReturnToHub();
    seconds(1.1f);
    EXPECT_EQ(e.sceneIndex(), HubScene);
    EXPECT_TRUE(game->returnHub);
    EXPECT_FALSE(ZizeR::handHubReturn);
    // The run itself earned no such soul, so the 1 comes from the return.
    EXPECT_EQ(game->SwindlerSoul, 1);
    EXPECT_TRUE(game->inGame) << "the tutorial's hub start runs as a return";
}

} // namespace
