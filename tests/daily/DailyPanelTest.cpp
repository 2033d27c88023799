/*
 * Opens the daily panel with different progress states and checks which challenge text becomes
 * visible and in what style. DailyCtrl picks from its list of texts by the day's kind, and the
 * struck-through style marks a challenge already rewarded. The panel is kept inactive until
 * open(), so a test sets the progress fields first and the panel reads them as it starts.
 */
#include "daily/DailChalText.h"
#include "daily/DailyCtrl.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "progress/GameController.h"
#include "support/TestReset.h"

#include <gtest/gtest.h>

namespace {

/// A hub with the progress state and a hidden daily panel of thirteen hidden texts.
struct DailyPanelTest : EngineTest {
    engine::Engine e;
    GameController* progress = &e.create("GameController").add<GameController>();
    engine::GameObject& panel = e.create("DailyPanel");
    DailyCtrl& ctrl = panel.add<DailyCtrl>();

    DailyPanelTest() {
        // The position in the list is the kind number, so the texts must be added in this order.
        for (int kind = 0; kind < 13; ++kind) {
            engine::GameObject& o = e.create("Kind" + std::to_string(kind), &panel);
            o.add<engine::Text>().text = "kind " + std::to_string(kind);
            o.add<DailChalText>();
            o.setActive(false);
            ctrl.dailyChallenge.push_back(&o);
        }
        // Hidden before the first frame, so the panel does not start while the progress still has
        // its default values.
        panel.setActive(false);
        e.frame(0.02f);
    }

    /// Opens the panel, as the hub does, and lets it start.
    void open() {
        panel.setActive(true);
        e.frame(0.02f);
    }

    int shownKinds() const {
        int shown = 0;
        // A text counts as shown only if the panel above it is active too, so this gives 0 before
        // open().
        for (const engine::GameObject* o : ctrl.dailyChallenge)
            shown += o->activeInHierarchy() ? 1 : 0;
        return shown;
    }
};

TEST_F(DailyPanelTest, ShowsTheTextOfTheDaysKindOnly) {
    progress->dailyChallenge = 7;
    open();
    EXPECT_TRUE(ctrl.dailyChallenge[7]->activeInHierarchy());
    EXPECT_EQ(shownKinds(), 1);
}

TEST_F(DailyPanelTest, ANumberWithNoTextShowsNone) {
    // The list ends at index 12, so 13 is the first number without an entry.
    progress->dailyChallenge = 13;
    open();
    EXPECT_EQ(shownKinds(), 0);
}

TEST_F(DailyPanelTest, ARewardedChallengesTextIsStruckThrough) {
    progress->dailyChallenge = 3;
    // This flag is what marks the day's challenge as already rewarded.
    progress->newChallenge = true;
    open();
    EXPECT_EQ(ctrl.dailyChallenge[3]->get<engine::Text>()->fontStyle, engine::FontStyle::Strikethrough);
}

TEST_F(DailyPanelTest, AnOpenChallengesTextIsPlain) {
    progress->dailyChallenge = 4;
    engine::Text& text = *ctrl.dailyChallenge[4]->get<engine::Text>();
    // Left struck by the scene: the new day's text must come back plain.
    text.fontStyle = engine::FontStyle::Strikethrough;
    open();
    EXPECT_EQ(text.fontStyle, engine::FontStyle::Normal);
}

} // namespace
