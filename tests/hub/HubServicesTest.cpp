// What the hub asks of the game services at its start, which a script sees only through the local
// SDK's answers: the score it posts and the kind of sign-in it requests.
#include "hub/HubController.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/sdk/Sdk.h"
#include "progress/GameController.h"
#include "support/TestReset.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace {

/// Game services that keep every request the hub makes.
struct RecordingServices final : engine::GameServices {
    // Tests set this directly. A sign-in request leaves it as it is, so a hub that asks while
    // signed out stays signed out.
    bool signedIn = false;
    int silentSignIns = 0, askedSignIns = 0, signOuts = 0;
    std::vector<std::int64_t> reported;
    // Callbacks are kept without being called, so that a test chooses when the answer comes, even
    // after the hub has gone.
    std::vector<ScoreCallback> answers;

    void setDebugLogging(bool) override {}
    void initialise(const engine::GameServicesConfiguration&) override {}
    void activate() override {}
    // The conditional names one of the two counters itself, so exactly one goes up per request.
    // The callback is dropped: no sign-in here is ever answered.
    void authenticate(SignInCallback, bool silent) override { ++(silent ? silentSignIns : askedSignIns); }
    bool isAuthenticated() const override { return signedIn; }
    void signOut() override {
        ++signOuts;
        signedIn = false;
    }
    void reportScore(std::int64_t score, std::string_view, ScoreCallback callback) override {
        // The score and its callback are pushed together, so the same index in both lists belongs
        // to the same request.
        reported.push_back(score);
        answers.push_back(std::move(callback));
    }
    void showLeaderboard() override {}
};

// Claims to be initialised already, and its own initialise calls neither callback.
struct QuietSocial final : engine::Social {
    bool isInitialised() const override { return true; }
    void activateApp() override {}
    void initialise(InitCallback, VisibilityCallback) override {}
};

class HubServicesTest : public EngineTest {
protected:
    engine::Engine e;
    RecordingServices services;
    QuietSocial social;
    GameController* game = &e.create("GameController").add<GameController>();

    HubServicesTest() {
        // The advertising SDK stays the do-nothing one the platform hands out after a reset.
        engine::Sdk::reset();
        // Installed before any hub exists, because the hub turns to the services during its start.
        engine::Sdk::install(engine::Sdk::ads(), services, social);
        // Leaving the hub for an empty scene ends it; the progress state stays.
        e.addScene(0, [](engine::Engine&) {});
    }
    // Runs before the members are destroyed, so the SDK lets go of services and social while they
    // still exist.
    ~HubServicesTest() override { engine::Sdk::reset(); }

    /// Creates the hub and runs its start, without a physics step (which would save).
    void startHub() {
        e.create("HubController").add<HubController>();
        // A full step takes 0.02 s. The longest tests here run ten of these short frames, 0.01 s
        // in all, and so stay below it.
        e.frame(0.001f);
    }
};

TEST_F(HubServicesTest, TheRecordIsPostedRoundedHalfToEvenWhileSignedIn) {
    struct Case {
        float record;
        std::int64_t posted;
    };
    // The two ties tell the rounding rules apart: rounding half up would post 3 for 2.5, and
    // cutting off would post 3 for 3.5. 16777216 is 2^24, up to which a float holds every whole
    // number exactly.
    const Case cases[] = {{2.5f, 2}, {3.5f, 4}, {1234.49f, 1234}, {0, 0}, {16777216, 16777216}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        services.signedIn = true;
        services.reported.clear();
        // The record and the tutorial flag go in before the hub is created, since the score is
        // posted in its first frame.
        game->record = c.record;
        game->CompletedTutorial = true;
        startHub();
        // Stops the test here if nothing was posted, as the next line reads the first element.
        ASSERT_EQ(services.reported.size(), 1u);
        EXPECT_EQ(services.reported[0], c.posted);
        // The scene change and the frame after it remove this hub, so that the next case starts
        // with a single one.
        e.loadScene(0);
        e.frame(0.001f);
    }
}

TEST_F(HubServicesTest, NothingIsPostedSignedOutOrForARecordNoRunCanSet) {
    game->CompletedTutorial = true;
    // A record that would be posted if signed in, so only the signed-out state can hold it back.
    game->record = 100;
    startHub();
    EXPECT_TRUE(services.reported.empty());

    services.signedIn = true;
    // Neither value has a whole number to round to, and converting one to an integer is undefined
    // in C++, so the hub has to drop it before the conversion.
    for (const float broken : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        e.loadScene(0);
        e.frame(0.001f);
        game->record = broken;
        startHub();
    }
    EXPECT_TRUE(services.reported.empty());
}

TEST_F(HubServicesTest, TheScoreAnswerWritesItsLineAfterTheHubIsGone) {
    services.signedIn = true;
    game->CompletedTutorial = true;
    game->record = 10;
    startHub();
    ASSERT_EQ(services.answers.size(), 1u);
    e.loadScene(0);
    e.frame(0.001f);
    // The hub that asked is already destroyed, so the callback must do its work without touching
    // it. The false passed here is the False at the end of the line.
    services.answers[0](false);
    EXPECT_EQ(engine::Log::lines().back(), "(Duskvale) Leaderboad update success: False");
}

TEST_F(HubServicesTest, TheLaunchSignInFollowsTheSavedFlagAndTheTutorial) {
    struct Case {
        const char* name;
        bool signIn, tutorialDone, signedIn;
        int silent, asked, signOuts;
    };
    // The silent request follows the saved flag alone. The asked one needs an unfinished tutorial
    // and a player who is signed out. With the flag set, a new player gets both, because the
    // silent request has not signed anyone in by then.
    const Case cases[] = {
        {"returning player signed in before", true, true, false, 1, 0, 0},
        {"returning player signed out before", false, true, false, 0, 0, 0},
        // A new player starts signed out and is asked once.
        {"new player already signed in", false, false, true, 0, 0, 1},
        {"new player signed out", false, false, false, 0, 1, 0},
        {"new player with the flag set", true, false, false, 1, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Assigned in place: the counters and lists start afresh while the installed object stays
        // the same one.
        services = RecordingServices{};
        services.signedIn = c.signedIn;
        // Makes this start a launch; with false the hub requests no sign-in, as the test below
        // shows.
        game->PlayIntro = true;
        game->signIn = c.signIn;
        game->CompletedTutorial = c.tutorialDone;
        startHub();
        EXPECT_EQ(services.silentSignIns, c.silent);
        EXPECT_EQ(services.askedSignIns, c.asked);
        EXPECT_EQ(services.signOuts, c.signOuts);
        e.loadScene(0);
        e.frame(0.001f);
    }
}

TEST_F(HubServicesTest, AReturnStartAsksForNoSignIn) {
    game->PlayIntro = false;
    game->signIn = true;
    startHub();
    // Counters only go up, so a sum of 0 means that each is 0. The flag is set, which at a launch
    // would bring a silent request.
    EXPECT_EQ(services.silentSignIns + services.askedSignIns + services.signOuts, 0);
}

} // namespace
