#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/TapGroup.h"
#include "platform/Time.h"
#include "support/TestReset.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
/// The screen's middle, where every piece of these scenes lies.
constexpr Vec2 kMiddle{640, 360};

class Target : public Component {
public:
    ENGINE_COMPONENT(Target)
    Target() {
        expose("Under", &Target::Under);
        expose("Over", &Target::Over);
    }
    void fixedUpdate() override {
        for (const Touch& t : Input::touches())
            if (t.phase == TouchPhase::Began) playFieldSaw.push_back(!t.interface);
    }
    void Under() { pressed += "under "; }
    void Over() { pressed += "over "; }
    std::string pressed;
    /// For each touch that began, as the steps saw it: whether it was the play field's.
    std::vector<bool> playFieldSaw;
};

/// A scene of two canvases, each holding a button under a panel-sized image.
class Taps : public EngineTest {
protected:
    Taps() {
        target = &e.create("target").add<Target>();
        back = &canvas("Back", 0);
        front = &canvas("Front", 0);
        under = &button(*back, "Under");
    }

    GameObject& canvas(const char* name, int order) {
        GameObject& c = e.create(name);
        c.add<Canvas>().sortOrder = order;
        return c;
    }
    Button& button(GameObject& parent, const char* operation) {
        GameObject& o = e.create(operation, &parent);
        Button& b = o.add<Button>();
        b.target = target;
        b.operation = operation;
        return b;
    }
    Image& panel(GameObject& parent) {
        Image& i = e.create("Panel", &parent).add<Image>();
        i.size = {400, 400};
        return i;
    }
    void tap(Vec2 at = kMiddle) {
        Input::touchDown(0, at);
        e.frame(kFrame);
        Input::touchUp(0, at);
        e.frame(kFrame);
    }

    Engine e;
    Target* target = nullptr;
    GameObject* back = nullptr;
    GameObject* front = nullptr;
    Button* under = nullptr;
};

TEST_F(Taps, ThePanelDrawnOnTopTakesTheTapAndNothingBeneathActs) {
    // Canvases of one order are drawn as they were made: the later lies on top.
    panel(*front);
    tap();
    EXPECT_EQ(target->pressed, "");
    EXPECT_EQ(e.tapTargetAt(kMiddle).element->name(), "Panel");

    // Within a canvas the later child lies on top.
    GameObject& holder = *front->children().front();
    holder.setActive(false);
    panel(*back);
    tap();
    EXPECT_EQ(target->pressed, "");

    // A higher order lies on top whatever the order of making.
    back->get<Canvas>()->sortOrder = 1;
    button(*back, "Over");
    tap();
    EXPECT_EQ(target->pressed, "over ");
}

TEST_F(Taps, DecorationAndViewsHeldBackLetTapsThrough) {
    Image& glow = panel(*front);
    glow.decoration = true;
    tap();
    EXPECT_EQ(target->pressed, "under ");

    glow.decoration = false;
    TapGroup::setTakesTaps(*front, false);
    tap();
    EXPECT_EQ(target->pressed, "under under ");

    // Held back, a view's own buttons are not pressed either.
    TapGroup::setTakesTaps(*back, false);
    tap();
    EXPECT_EQ(target->pressed, "under under ");
    EXPECT_FALSE(under->pressable());
}

TEST_F(Taps, AnIconOnAButtonPressesItAndADisabledButtonStillTakesTheTap) {
    GameObject& icon = e.create("Icon", &under->gameObject());
    icon.add<Image>().size = {50, 50};
    tap();
    EXPECT_EQ(target->pressed, "under ");

    Button& disabled = button(*front, "Over");
    disabled.interactable = false;
    tap();
    EXPECT_EQ(target->pressed, "under ");
}

TEST_F(Taps, APanelThatComesUpDuringTheTapTakesItsEnd) {
    Input::touchDown(0, kMiddle);
    e.frame(kFrame);
    EXPECT_TRUE(under->held);
    panel(*front);
    Input::touchUp(0, kMiddle);
    e.frame(kFrame);
    EXPECT_EQ(target->pressed, "");
    EXPECT_FALSE(under->held);
}

TEST_F(Taps, ATouchOnTheInterfaceIsNotThePlayFieldsUntilWhatItCameDownOnGoes) {
    Input::touchDown(0, {5, 5}); // beside every piece: the play field
    Input::touchDown(1, kMiddle);
    e.frame(kFrame);
    e.frame(kFrame);
    EXPECT_EQ(target->playFieldSaw, (std::vector<bool>{true, false}));
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_TRUE(Input::getTouch(1).interface);

    // The start prompt goes away under the finger, which is then the play field's.
    under->gameObject().setActive(false);
    e.frame(kFrame);
    EXPECT_FALSE(Input::getTouch(1).interface);
}

} // namespace
