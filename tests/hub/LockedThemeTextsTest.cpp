// The locked themes' cards show the lifetime distance travelled so far: never as reached while the
// theme is still locked.
#include "hub/HubController.h"
#include "platform/Engine.h"
#include "platform/Text.h"
#include "progress/GameController.h"
#include "support/TestReset.h"

#include <gtest/gtest.h>
#include <iomanip>
#include <ostream>

namespace {

// The lifetime distance and the exact text each card must show for it. The two themes unlock at
// different distances, so one value can give "Unlocked" on one card and a number on the other.
struct Case {
    float lifetime;
    const char* japan;
    const char* norse;
};

// GoogleTest finds this by its name and the argument's type; without it a failing case would be
// printed as raw bytes. Fixed notation keeps 4999999.5 readable as 4999999.50.
void PrintTo(const Case& c, std::ostream* os) { *os << std::fixed << std::setprecision(2) << c.lifetime; }

class LockedThemeTexts : public EngineTest, public ::testing::WithParamInterface<Case> {};

TEST_P(LockedThemeTexts, ShowTheDistanceRoundedDown) {
    engine::Engine e;
    GameController& game = e.create("GameController").add<GameController>();
    game.PlayIntro = false;
    game.LifetimeDistance = GetParam().lifetime;
    HubController& hub = e.create("HubController").add<HubController>();
    hub.TotalDistanceJapan = &e.create("Japan").add<engine::Text>();
    hub.TotalDistanceNorse = &e.create("Norse").add<engine::Text>();
    e.frame(0.001f);
    EXPECT_EQ(hub.TotalDistanceJapan->text, GetParam().japan);
    EXPECT_EQ(hub.TotalDistanceNorse->text, GetParam().norse);
}

// 4999999.5 is exact as a float, and rounding to nearest would show 5000000 on a card still
// locked. Japan opens at exactly 5000000, while Norse is still locked at 9999999.
INSTANTIATE_TEST_SUITE_P(Distances, LockedThemeTexts,
                         ::testing::Values(Case{4999999.5f, "4999999/", "4999999/"},
                                           Case{5000000, "Unlocked", "5000000/"}, Case{9999999, "Unlocked", "9999999/"},
                                           Case{0.75f, "0/", "0/"}));

} // namespace
