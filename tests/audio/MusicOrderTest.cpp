/*
 * Checks the order in which musicByLikelyNeed lists the music loops. The loop for the opening
 * scene comes first, then the other scene's, then the farm's. The fixture's progress object is
 * shared by the table's cases, so each case sets its equip flags afresh before asking for the
 * order. A separate test passes no progress at all and expects a new player's order.
 */
#include "audio/MusicOrder.h"

#include "platform/Engine.h"
#include "progress/GameController.h"
#include "support/TestReset.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

struct MusicOrderTest : EngineTest {
    engine::Engine e;
    GameController& progress = e.create("GameController").add<GameController>();
};

TEST_F(MusicOrderTest, TheStartingScenesEquippedLoopComesFirstThenTheOtherScenesThenTheFarm) {
    struct Case {
        const char* what;
        std::vector<int> furniture; ///< The equipped furniture flags, 1 to 3.
        std::vector<int> themes;    ///< The equipped theme flags, 1 to 4.
        bool runFirst;
        std::vector<std::string> first;
    };
    const Case cases[] = {
        {"a new player in the hub", {1}, {1}, false, {"ZizeHome", "MainTheme", "Farm"}},
        {"the last of two sets, as the hub plays it",
         {2, 3},
         {2},
         false,
         {"ValhalaHUB", "Japanese Theme_mixdown", "Farm"}},
        {"a start in the run", {2}, {3, 4}, true, {"Stonewall", "JapanHUB", "Farm"}},
        {"nothing equipped: the first of each", {}, {}, false, {"ZizeHome", "MainTheme", "Farm"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bool* const furniture[] = {&progress.furniture1E, &progress.furniture2E, &progress.furniture3E};
        bool* const themes[] = {&progress.theme1E, &progress.theme2E, &progress.theme3E, &progress.theme4E};
        // Flags left from the case before would change the answer: with theme 4 still set, the
        // last case would expect MainTheme but find Stonewall.
        for (bool* flag : furniture)
            *flag = false;
        for (bool* flag : themes)
            *flag = false;
        // The table counts from 1 and the arrays from 0, so {2, 3} sets furniture2E and
        // furniture3E.
        for (const int n : c.furniture)
            *furniture[n - 1] = true;
        for (const int n : c.themes)
            *themes[n - 1] = true;

        const std::vector<std::string> order = musicByLikelyNeed(&progress, c.runFirst);
        // The prefix copied below needs at least this many entries, so a shorter list ends the
        // test here.
        ASSERT_GE(order.size(), c.first.size());
        EXPECT_EQ(std::vector<std::string>(order.begin(), order.begin() + std::ptrdiff_t(c.first.size())), c.first);
        EXPECT_EQ(order.size(), 8u) << "every loop, each once";
        // A set drops duplicates, so equal sizes mean that no loop is listed twice.
        EXPECT_EQ(std::set<std::string>(order.begin(), order.end()).size(), order.size());
    }
}

TEST(MusicOrder, WithoutProgressANewPlayersLoopsComeFirst) {
    const std::vector<std::string> order = musicByLikelyNeed(nullptr, false);
    ASSERT_EQ(order.size(), 8u);
    EXPECT_EQ(order[0], "ZizeHome");
    EXPECT_EQ(order[1], "MainTheme");
}

} // namespace
