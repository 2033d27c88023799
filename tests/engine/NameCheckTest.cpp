/*
 * Drives a small engine with one object whose component exposes two operations by name, and hands
 * it names that nothing answers to. The names travel three ways: timed calls, a button's bound
 * operation and a message to an object. In the first tests such a name ends the program, and the
 * death checks run it in a child process, so the parent's engine stays as it was. With the fatal
 * setting off, the same mistake is logged and the game keeps running.
 */
#include "platform/NameCheck.h"

#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "support/TestReset.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

/// Answers to "Ring" and, with a text, to "Hear".
class Bell : public Component {
public:
    ENGINE_COMPONENT(Bell)

    Bell() {
        expose("Ring", &Bell::Ring);
        expose("Hear", &Bell::Hear);
    }

    void Ring() { ++rings; }
    void Hear(const std::string& text) { heard += text; }

    int rings = 0;
    std::string heard;
};

struct Names : EngineTest {
    // Order matters: members are initialised from the top, so the engine has to exist before the
    // object, and the object before the component.
    Engine e;
    GameObject& object = e.create("bell");
    Bell& bell = object.add<Bell>();
};

// Each misspelling stops the program where it is written, naming the class and the name.
TEST_F(Names, AMisspeltOperationStopsTheProgramWhereItIsUsed) {
    struct Case {
        const char* use;
        std::function<void(Bell&)> misspell;
    };
    const Case cases[] = {
        {"invoke", [](Bell& b) { b.invoke("Rnig", 1.0f); }},
        {"cancelInvoke", [](Bell& b) { b.cancelInvoke("Rnig"); }},
        {"isInvoking", [](Bell& b) { (void)b.isInvoking("Rnig"); }},
        // Case matters, as it does for the names the scenes and scripts write.
        {"invoke", [](Bell& b) { b.invoke("ring", 0.0f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.use);
        // The second argument is a pattern searched for in the child's error output, not a full
        // match.
        EXPECT_DEATH(c.misspell(bell), std::string(c.use) + ": Bell has no operation");
    }
}

TEST_F(Names, AButtonBoundToAMisspeltOperationStopsTheProgramBeforeAnyTap) {
    GameObject& canvas = e.create("Canvas");
    canvas.add<Canvas>();
    Button& button = e.create("ring", &canvas).add<Button>();
    button.target = &bell;
    button.operation = "Rign";
    EXPECT_DEATH(e.frame(kFrame), "button ring: Bell has no operation \"Rign\"");
}

TEST_F(Names, AMessageNoComponentReceivesStopsTheProgram) {
    object.sendMessage("Hear", "DISPLAYEDINTER");
    EXPECT_EQ(bell.heard, "DISPLAYEDINTER");
    // A parameterless operation does not take a message either.
    EXPECT_DEATH(object.sendMessage("Ring", "x"), "message to bell: no component has \"Ring\"");
    EXPECT_DEATH(object.sendMessage("onAdEventRecieved", "x"), "no component has \"onAdEventRecieved\"");
}

TEST_F(Names, ARightNameStillRunsWhenItComesDue) {
    bell.invoke("Ring", 0.05f);
    EXPECT_TRUE(bell.isInvoking("Ring"));
    // Four frames make about 0.067 s, one more than the three that only just reach 0.05 s.
    for (int i = 0; i < 4; ++i)
        e.frame(kFrame);
    EXPECT_EQ(bell.rings, 1);
    EXPECT_FALSE(bell.isInvoking("Ring"));
}

TEST_F(Names, AReleaseGameLogsAMisspeltNameOnceAndGoesOn) {
    NameCheck::setFatal(false);
    Log::setQuiet(true);
    // Three identical mistakes must leave a single log line, and none of them may hold up the
    // correct call queued after them.
    for (int i = 0; i < 3; ++i)
        bell.invoke("Rnig", 0.0f);
    bell.invoke("Ring", 0.0f);
    for (int i = 0; i < 2; ++i)
        e.frame(kFrame);
    EXPECT_EQ(bell.rings, 1);
    ASSERT_EQ(Log::lines().size(), 1u);
    EXPECT_EQ(Log::lines()[0], "Unknown name: invoke: Bell has no operation \"Rnig\"");
}

} // namespace
