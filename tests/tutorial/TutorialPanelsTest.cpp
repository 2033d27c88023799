// The tutorial's blocking panels, as a finger meets them: unseen, a panel takes the tap like any other
// panel, so nothing under it acts and the panel itself does not answer as a button would.
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "progress/GameController.h"
#include "scenes/tutorial/TutorialTemplate.h"
#include "support/TestReset.h"
#include "tutorial/TutorialController.h"

#include <gtest/gtest.h>

namespace {

constexpr float kFrame = 1.0f / 60;

/// What lies under the first panel: a button of the hub that must not be reached yet.
class Beneath : public engine::Component {
public:
    ENGINE_COMPONENT(Beneath)
    Beneath() { expose("Press", &Beneath::Press); }
    void Press() { ++pressed; }
    int pressed = 0;
};

class TutorialPanels : public EngineTest {
protected:
    engine::Engine e;
    GameController* game = &e.create("Progress").add<GameController>();
    Beneath* beneath = nullptr;

    TutorialPanels() {
        TutorialController::resetClassWide();
        engine::GameObject& canvas = e.create("Canvas");
        canvas.setTag("Canvas");
        canvas.add<engine::Canvas>();
        engine::GameObject& under = e.create("Under", &canvas);
        beneath = &e.create("Hub").add<Beneath>();
        engine::Button& button = under.add<engine::Button>();
        button.target = beneath;
        button.operation = "Press";
        tutorialscene::Places places;
        places.panels[0] = {{0, 0, 0}, {600, 600}};
        e.instantiate(tutorialscene::tutorialTemplate(places), {0, 0, 0});
    }
    ~TutorialPanels() override { TutorialController::resetClassWide(); }

    bool anyButtonHeld() const {
        for (const auto& o : e.objects())
            if (const engine::Button* b = o->get<engine::Button>(); b && b->held) return true;
        return false;
    }
};

TEST_F(TutorialPanels, AShownPanelTakesTheTapWithoutAPressedLookAndNothingUnderItActs) {
    for (int i = 0; i < 3; ++i)
        e.frame(kFrame);
    const engine::GameObject* panel = e.find("Block0");
    ASSERT_NE(panel, nullptr) << "the first hub step shows panel 0";
    EXPECT_EQ(panel->get<engine::Image>()->color.a, 0) << "it holds the taps unseen";
    const engine::Vec2 middle{engine::Screen::width / 2.0f, engine::Screen::height / 2.0f};
    EXPECT_EQ(e.tapTargetAt(middle).element, panel);
    engine::Input::touchDown(0, middle);
    e.frame(kFrame);
    EXPECT_FALSE(anyButtonHeld());
    engine::Input::touchUp(0, middle);
    e.frame(kFrame);
    EXPECT_EQ(beneath->pressed, 0);
}

} // namespace
