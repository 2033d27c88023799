#include "startup/AdEventListener.h"

#include "platform/Engine.h"
#include "progress/GameController.h"
#include "support/TestReset.h"

#include <gtest/gtest.h>

namespace {

/// The progress state, whose advertisement flag the listener keeps.
struct AdEventListenerTest : EngineTest {
    engine::Engine e;
    GameController* progress = &e.create("GameController").add<GameController>();
};

TEST_F(AdEventListenerTest, EitherKindSetsOrClearsTheOneFlagByItsSubstrings) {
    engine::GameObject& listener = e.create(AdEventListener::objectName);
    listener.add<AdEventListener>();
    struct Case {
        bool before;
        const char* ev;
        bool after;
    };
    const Case cases[] = {
        {false, "DISPLAYEDINTER", true},
        {true, "HIDDENINTER", false},
        {false, "DISPLAYEDREWARDED", true},
        {true, "HIDDENREWARDED", false},
        // The flag does not tell the kinds apart: closing an interstitial clears a rewarded ad's flag.
        {true, "HIDDENINTER", false},
        {false, "ad:DISPLAYEDINTER:house", true},
        {true, "LOADEDREWARDED", true},
        {false, "LOADEDREWARDED", false},
        {true, "hiddeninter", true},
        {true, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ev);
        progress->adShowing = c.before;
        // The SDK reaches the listener by object name and operation name.
        ASSERT_TRUE(e.find("AdEventListener")->get<AdEventListener>()->call("onAdEventReceived", c.ev));
        EXPECT_EQ(progress->adShowing, c.after);
    }
}

} // namespace
