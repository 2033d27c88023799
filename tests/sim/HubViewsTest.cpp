// The hub's views that the player closes before anything else: while one is open, every point of the
// screen meets it, so that no button of another view around it can be pressed.
#include "HubApp.h"
#include "platform/Camera.h"
#include "platform/Engine.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

struct ViewCase {
    const char* view;
    const char* opens; ///< the operation of the main menu's button that opens it
    friend void PrintTo(const ViewCase& c, std::ostream* out) { *out << c.view; }
};

class HubViews : public test::HubApp, public ::testing::WithParamInterface<ViewCase> {
protected:
    /// Whether object is view or lies within it.
    static bool within(const engine::GameObject* object, const engine::GameObject& view) {
        for (; object; object = object->parent())
            if (object == &view) return true;
        return false;
    }
};

TEST_P(HubViews, TakeEveryTapOnTheScreenWhileOpen) {
    const std::string open = "ads interstitial off\nset GameController.PlayIntro false\nload-scene 1\nwait 0.1\n"
                             "press CloseDailyChallenge\nwait 0.3\npress " +
                             std::string(GetParam().opens) + "\nwait 0.1\n";
    ASSERT_EQ(play(open), 0) << out_.str();
    engine::Engine& e = app_.engine();
    const engine::GameObject* view = e.find(GetParam().view);
    ASSERT_NE(view, nullptr);
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    // A grid over the whole screen, its edges included: the camera shows 17.78 by 10 world units.
    int missed = 0;
    std::string first;
    for (float x = -8.85f; x <= 8.86f; x += 0.59f)
        for (float y = -4.95f; y <= 4.96f; y += 0.55f) {
            const engine::TapTarget target = e.tapTargetAt(camera->worldToScreen({x, y}));
            if (within(target.element, *view) || missed++) continue;
            first = std::to_string(x) + ", " + std::to_string(y) + ": " +
                    (target.element ? target.element->name() : std::string("the room"));
        }
    EXPECT_EQ(missed, 0) << "the first at " << first;
}

INSTANTIATE_TEST_SUITE_P(Views, HubViews,
                         ::testing::Values(ViewCase{"SoundPanel", "GrammarPhone"}, ViewCase{"Credits", "credits"},
                                           ViewCase{"ThemeSelection", "StartReaping"},
                                           ViewCase{"EquipMenu", "Wardrobe"},
                                           ViewCase{"FurnitureMenu", "FurnitureMenu"}),
                         [](const auto& param) { return std::string(param.param.view); });

class HubNotices : public HubViews {};

// A notice tells; it is no view to close. The buttons it lies over still take their taps while it shows.
TEST_F(HubNotices, LetEveryTapThroughWhileShown) {
    ASSERT_EQ(play("ads interstitial off\nset GameController.PlayIntro false\nload-scene 1\nwait 0.1\n"
                   "press CloseDailyChallenge\nwait 0.3\n"),
              0)
        << out_.str();
    engine::Engine& e = app_.engine();
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    for (const char* name : {"SaveNotice", "HubNotice", "RipeNotice"}) {
        engine::GameObject* notice = e.findAny(name);
        ASSERT_NE(notice, nullptr) << name;
        notice->setActive(true);
        for (float x = -8.85f; x <= 8.86f; x += 0.59f)
            for (float y = -4.95f; y <= 4.96f; y += 0.55f) {
                const engine::TapTarget target = e.tapTargetAt(camera->worldToScreen({x, y}));
                EXPECT_FALSE(within(target.element, *notice)) << name << " takes the tap at " << x << ", " << y;
            }
        notice->setActive(false);
    }
}

} // namespace
