#pragma once
#include <gtest/gtest.h>

namespace engine {

/// Puts back every class-wide state of the engine as a freshly started app has it: the clock, the
/// input, the random sequence, the SDKs and their settings, the mixer and the clip library, the
/// local date, the kept log lines, the screen's size and the checking of names (unknown names stop
/// the program). Call it with no engine running; what the game's own classes keep is theirs to reset.
class TestReset {
public:
    /// The one reset; EngineTest calls it around every test.
    static void everything();
};

} // namespace engine

/// Base of test fixtures: a test starts from a fresh engine state and leaves one behind. The reset
/// runs before the fixture's own members are made and after they are gone, so an engine, a mixer or
/// SDKs that the fixture holds are never put back under it.
class EngineTest : public ::testing::Test {
protected:
    EngineTest() { engine::TestReset::everything(); }
    ~EngineTest() override { engine::TestReset::everything(); }
};
