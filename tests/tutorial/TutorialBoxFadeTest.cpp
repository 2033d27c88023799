// The box that stays up while the tutorial's run goes on: read first, then faded out of the way of the
// souls beneath it, and read again each time it is shown.
#include "platform/Animator.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "scenes/tutorial/TutorialAnimations.h"
#include "support/TestReset.h"

#include <gtest/gtest.h>

namespace {

constexpr float kFrame = 1.0f / 60;

class PlayingBox : public EngineTest {
protected:
    engine::Engine e;
    engine::GameObject& box = e.create("Box", &e.create("Canvas"));
    engine::Image& plate = box.add<engine::Image>();
    engine::Text& words = e.create("Words", &box).add<engine::Text>();

    PlayingBox() {
        box.parent()->add<engine::Canvas>();
        plate.color.a = 0.9f;
        box.add<engine::Animator>().animate = tutorialanim::readThenFade(plate, words, 2, 1);
    }
    void play(float seconds) {
        for (int i = 0; i < int(seconds / kFrame + 0.5f); ++i)
            e.frame(kFrame);
    }
};

TEST_F(PlayingBox, StandsToBeReadThenFadesToNothingAndStandsAgainWhenShownAgain) {
    play(1.9f);
    EXPECT_FLOAT_EQ(plate.color.a, 0.9f);
    EXPECT_FLOAT_EQ(words.color.a, 1);
    play(0.6f);
    EXPECT_GT(words.color.a, 0);
    EXPECT_LT(words.color.a, 1);
    play(0.6f);
    EXPECT_EQ(plate.color.a, 0);
    EXPECT_EQ(words.color.a, 0);
    box.setActive(false);
    e.frame(kFrame);
    box.setActive(true);
    play(0.5f);
    EXPECT_FLOAT_EQ(plate.color.a, 0.9f);
    EXPECT_FLOAT_EQ(words.color.a, 1);
}

} // namespace
