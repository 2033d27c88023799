// The typewriter of the guides' texts: the cases a scene cannot stage, since every text of the tutorial
// has words and the game's music is on.
#include "tutorial/TutTexts.h"

#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Time.h"
#include "progress/GameController.h"
#include "support/TestReset.h"
#include "tutorial/TutorialController.h"
#include "tutorial/ZizeL.h"
#include "tutorial/ZizeR.h"

#include <gtest/gtest.h>

namespace {

// Types guide texts frame by frame and checks the edges of that typing: no words, stopped time,
// muted music and characters of two units. Each test builds its text with typed(), drives it
// through e.frame() and then reads the component's fields. The continue flags are static members
// of ZizeR and ZizeL, shared by all texts, so the tests read them as a pair.
class TutTextsTest : public EngineTest {
protected:
    engine::Engine e;
    // Must stay declared after e, whose create() its initializer calls.
    GameController* game = &e.create("GameController").add<GameController>();

    TutTextsTest() { TutorialController::resetClassWide(); }
    ~TutTextsTest() override { TutorialController::resetClassWide(); }

    TutTexts& typed(const std::string& words) {
        engine::GameObject& o = e.create("Text");
        o.add<engine::Text>();
        engine::AudioSource& sound = o.add<engine::AudioSource>();
        TutTexts& t = o.add<TutTexts>();
        t.text = words;
        t.typeWriter = &sound;
        return t;
    }
    static bool bothMayContinue() { return ZizeR::CanContinue && ZizeL::CanContinue; }
};

TEST_F(TutTextsTest, AnEmptyTextLetsBothGuidesContinueInItsFirstFrame) {
    // Raised first, so the check below proves that building the text lowers them.
    ZizeR::CanContinue = ZizeL::CanContinue = true;
    TutTexts& t = typed("");
    EXPECT_FALSE(ZizeR::CanContinue || ZizeL::CanContinue);
    e.frame(1.0f / 60);
    EXPECT_TRUE(bothMayContinue());
    EXPECT_EQ(t.textTut->text, "");
}

TEST_F(TutTextsTest, TimeScaleZeroTypesNothingButATapStillShowsTheRest) {
    TutTexts& t = typed("Tap Reap to begin.");
    // Six frames are a tenth of a second: some letters appear, but not all 18.
    for (int i = 0; i < 6; ++i)
        e.frame(1.0f / 60);
    const std::string before = t.partialText;
    ASSERT_FALSE(before.empty());
    engine::Time::timeScale = 0;
    for (int i = 0; i < 30; ++i)
        e.frame(1.0f / 60);
    EXPECT_EQ(t.partialText, before);
    EXPECT_FALSE(bothMayContinue());
    engine::Input::touchDown(0, {10, 10});
    e.frame(1.0f / 60);
    EXPECT_EQ(t.textTut->text, "Tap Reap to begin.");
    EXPECT_TRUE(bothMayContinue());
    EXPECT_EQ(t.letterInterval, 0);
}

TEST_F(TutTextsTest, TheTypingSoundFollowsTheMusicSetting) {
    TutTexts& t = typed("Evening, reaper!");
    for (const bool music : {true, false}) {
        // The same text sees both settings, so the volume has to change while it lives.
        game->music = music;
        e.frame(1.0f / 60);
        EXPECT_FLOAT_EQ(t.typeWriter->volume, music ? 0.7f : 0.0f);
    }
}

TEST_F(TutTextsTest, LengthsCountSixteenBitUnits) {
    // Beyond the basic plane a character takes two units, as a phone's text counts it.
    TutTexts& t = typed("a\xc3\xa9\xf0\x9f\x92\x80");
    // One unit each for the first two characters and two for the last: 4, from 7 bytes.
    EXPECT_EQ(t.fullLength(), 4);
    engine::Input::keySpace();
    e.frame(1.0f / 60);
    EXPECT_EQ(t.typedLength(), 4);
}

} // namespace
