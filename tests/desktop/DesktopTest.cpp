#include "desktop/app/Desktop.h"

#include "desktop/app/SceneRenderer.h"
#include "desktop/app/Screenshot.h"
#include "hub/HubController.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/Storage.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "run/RunnerController.h"
#include "scenes/GameScenes.h"
#include "support/TestReset.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

/// The whole program headless: offscreen window, software renderer, the app on a scratch data directory.
class DesktopTest : public EngineTest {
protected:
    static std::string scratchDir() {
        // The process id keeps test programs running side by side out of each other's directory.
        const auto dir = std::filesystem::temp_directory_path() / ("duskvale-desktop-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        engine::Storage::setPersistentDataPath(dir.string());
        return dir.string();
    }

    DesktopTest() : dataDir_(scratchDir()), desktop_({.headless = true}) {}
    ~DesktopTest() override {
        // With an error code the removal reports failure instead of throwing out of the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(dataDir_, ignored);
    }

    /// The hub shown for two seconds, then its first theme's Reap pressed.
    void reapFromTheHub() {
        desktop_.start(scenes::kHub, true);
        for (int frame = 0; frame < 120; ++frame)
            desktop_.frame(1.0f / 60.0f);
        HubController* hub = desktop_.app().engine().findComponent<HubController>();
        ASSERT_NE(hub, nullptr);
        hub->Play1();
    }

    /// The app's frames, without drawing them.
    void runFor(double seconds) {
        for (int frame = 0; frame < int(seconds * 60 + 0.5); ++frame)
            desktop_.app().frame(1.0f / 60.0f);
    }

    /// A mouse click or a finger's tap, down and up between two frames.
    static void tap(desktop::EventPump& events, bool mouse, engine::Vec2 at) {
        SDL_Event down{};
        SDL_Event up{};
        if (mouse) {
            down.type = SDL_MOUSEBUTTONDOWN;
            up.type = SDL_MOUSEBUTTONUP;
            down.button.button = up.button.button = SDL_BUTTON_LEFT;
            down.button.x = up.button.x = int(at.x);
            down.button.y = up.button.y = int(at.y);
        } else {
            down.type = SDL_FINGERDOWN;
            up.type = SDL_FINGERUP;
            down.tfinger.fingerId = up.tfinger.fingerId = 4321;
            // SDL gives finger positions as fractions of the window but mouse positions in pixels,
            // so both branches name the same spot only while the window has the size of
            // engine::Screen.
            down.tfinger.x = up.tfinger.x = at.x / float(engine::Screen::width);
            down.tfinger.y = up.tfinger.y = at.y / float(engine::Screen::height);
        }
        events.handle(down);
        events.handle(up);
    }

    // Declared before desktop_, so scratchDir has made the directory and set the storage path by
    // the time the program is built.
    std::string dataDir_;
    desktop::Desktop desktop_;
};

TEST_F(DesktopTest, TheTapThatClosesAnAdvertisementStaysWithIt) {
    ASSERT_FALSE(desktop_.error());
    app::App& app = desktop_.app();
    app.start(2, true);
    runFor(1);
    const engine::Button* pause = nullptr;
    for (const engine::Button* b : app.engine().pressableButtons())
        if (b->operation == "Pause") pause = b;
    // Stops here if the run shows no pause button, since its centre is read next.
    ASSERT_NE(pause, nullptr);
    const engine::Vec2 at = pause->screenCentre();
    ASSERT_TRUE(desktop::overlayLayout().adClose.contains(at.x, at.y)) << "the close box lies over the pause button";

    // Both kinds of input go through the same round, and the second starts only with the first
    // advertisement closed.
    for (const bool mouse : {true, false}) {
        SCOPED_TRACE(mouse ? "mouse" : "finger");
        app.sdks().ads.loadRewarded();
        // Time for the advertisement to load before it is shown.
        runFor(0.6);
        app.sdks().ads.showRewarded();
        ASSERT_TRUE(app.sdks().ads.overlay());
        // Outlasts the countdown, before which the close box does not answer.
        runFor(3.1);
        tap(desktop_.events(), mouse, at);
        // Gives the game frames in which a tap that leaked through would have paused it.
        runFor(0.1);
        EXPECT_FALSE(app.sdks().ads.overlay());
        EXPECT_FALSE(RunnerController::paused) << "the pause button beneath did not take the tap";
    }
}

TEST_F(DesktopTest, TheFirstStartsSignInDialogLeavesTheTitleCardInSight) {
    ASSERT_FALSE(desktop_.error());
    app::App& app = desktop_.app();
    app.start(0);
    runFor(2.5);
    ASSERT_TRUE(app.sdks().services.pendingSignInDialog());
    const engine::GameObject* card = app.engine().find("IntroOverlay");
    ASSERT_NE(card, nullptr);
    const engine::GameObject* holder = card;
    while (holder && !holder->get<engine::Canvas>())
        holder = holder->parent();
    ASSERT_NE(holder, nullptr);
    const engine::Canvas& canvas = *holder->get<engine::Canvas>();
    const desktop::Box dialog = desktop::overlayLayout().signIn;
    // The emblem, the name and the line under it each lie wholly on the screen and clear of the dialog.
    for (const char* part : {"Emblem", "Title", "Words"}) {
        SCOPED_TRACE(part);
        const engine::GameObject* object = card->findChild(part);
        ASSERT_NE(object, nullptr);
        const engine::Image* image = object->get<engine::Image>();
        const engine::Text* text = object->get<engine::Text>();
        ASSERT_TRUE(image || text);
        const engine::Vec2 size = image ? image->size : text->size;
        const desktop::Box box = desktop::SceneRenderer::elementBox(canvas, *object, size).box;
        // A text's box is wider than its words; its height is what the words may fill.
        EXPECT_LE(box.centreY + box.height / 2, dialog.centreY - dialog.height / 2);
        EXPECT_GE(box.centreY - box.height / 2, 0.0f);
    }
}

TEST_F(DesktopTest, SquareWindowLetterboxesTheScene) {
    ASSERT_FALSE(desktop_.error());
    SDL_SetWindowSize(&desktop_.display().window(), 900, 900);
    // Lets the program take in the resize before it draws.
    desktop_.events().pump();
    desktop_.draw();
    const std::optional<draw::Image> shot = desktop::readScreen(desktop_.display().renderer());
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->width(), 900);
    ASSERT_EQ(shot->height(), 900);
    // 900 wide at 16:9 is 506 high: bars of 197 above and below, the sky between.
    const std::uint8_t* bar = shot->at(450, 100);
    const std::uint8_t* sky = shot->at(450, 450);
    EXPECT_EQ(bar[0] + bar[1] + bar[2], 0);
    EXPECT_GT(sky[0] + sky[1] + sky[2], 60);
    // The game keeps its own 1280 x 720 whatever the window measures; only the drawing is scaled.
    EXPECT_EQ(engine::Screen::width, 1280);
    EXPECT_EQ(engine::Screen::height, 720);
}

TEST_F(DesktopTest, ANoticeLiesAlongTheBottomOfTheGameWithItsTextOnIt) {
    ASSERT_FALSE(desktop_.error());
    desktop_.app().start(1, true);
    runFor(2);
    desktop_.setNotice({"Your progress cannot be kept: Couldn't create directory '/home/p/.local/share/Duskvale'",
                        "This game saves only to /tmp/duskvale-a1b2c3."});
    desktop_.draw();
    const std::optional<draw::Image> shot = desktop::readScreen(desktop_.display().renderer());
    ASSERT_TRUE(shot);
    // The band's dark ground at its edge, light letters on each of its two lines.
    const std::uint8_t* ground = shot->at(2, 716);
    EXPECT_LT(ground[0] + ground[1] + ground[2], 100);
    for (const int y : {683, 704}) {
        int light = 0;
        for (int x = 0; x < shot->width(); ++x)
            light += shot->at(x, y)[0] > 200 ? 1 : 0;
        EXPECT_GT(light, 20) << "no text on the line at " << y;
    }
    desktop_.setNotice({});
    desktop_.draw();
    const std::optional<draw::Image> without = desktop::readScreen(desktop_.display().renderer());
    ASSERT_TRUE(without);
    EXPECT_NE(std::vector<std::uint8_t>(without->at(2, 716), without->at(2, 716) + 3),
              std::vector<std::uint8_t>(ground, ground + 3));
}

TEST_F(DesktopTest, AFrameLikeTheOneShownIsNotPresentedAgain) {
    ASSERT_FALSE(desktop_.error());
    desktop_.start(1, true);
    for (int frame = 0; frame < 180; ++frame)
        desktop_.frame(1.0f / 60.0f);
    // The hub's first frame waits for its pictures, and frames come faster than the painter paints.
    while (desktop_.framesPresented() == 0)
        desktop_.frame(1.0f / 60.0f);
    // Held still, the hub's ambient motion stops with everything else. Once its pictures have come,
    // which takes the painter longer on a busy machine, nothing is presented again.
    engine::Time::timeScale = 0;
    bool still = false;
    for (int tries = 0; tries < 60 && !still; ++tries) {
        const long presented = desktop_.framesPresented();
        for (int frame = 0; frame < 30; ++frame)
            desktop_.frame(1.0f / 60.0f);
        still = desktop_.framesPresented() == presented;
    }
    EXPECT_TRUE(still) << "an unchanged scene was presented again";
    EXPECT_FALSE(desktop_.presentedLast());

    // A window uncovered has lost what it showed.
    SDL_Event exposed{};
    exposed.type = SDL_WINDOWEVENT;
    exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
    SDL_PushEvent(&exposed);
    desktop_.frame(1.0f / 60.0f);
    EXPECT_TRUE(desktop_.presentedLast()) << "an uncovered window was not drawn again";

    // A text moved by pixels is shown in the next frame; by a hundredth of one, it is not.
    engine::GameObject* moved = nullptr;
    desktop_.app().engine().forEachComponent<engine::Text>([&](engine::Text& text) {
        if (text.gameObject().activeInHierarchy() && !text.text.empty()) moved = &text.gameObject();
    });
    ASSERT_NE(moved, nullptr);
    for (int frame = 0; frame < 10; ++frame)
        desktop_.frame(1.0f / 60.0f);
    moved->translate({0.01f, 0, 0});
    desktop_.frame(1.0f / 60.0f);
    EXPECT_FALSE(desktop_.presentedLast()) << "a move of less than a pixel was presented";
    moved->translate({3, 0, 0});
    desktop_.frame(1.0f / 60.0f);
    EXPECT_TRUE(desktop_.presentedLast()) << "a moved text was not presented";
    engine::Time::timeScale = 1;
}

TEST_F(DesktopTest, EveryFrameOfTheRunAfterAReapShowsItsScenery) {
    ASSERT_FALSE(desktop_.error());
    ASSERT_NO_FATAL_FAILURE(reapFromTheHub());
    engine::Engine& engine = desktop_.app().engine();
    // The ground along the bottom of the screen is dark; without its scenery the run shows the sky down
    // to the bottom edge, far lighter.
    const auto groundShows = [](const draw::Image& shot) {
        int sum = 0, count = 0;
        for (int x = 0; x < shot.width() * 2 / 3; x += 8, ++count)
            sum +=
                shot.at(x, shot.height() - 8)[0] + shot.at(x, shot.height() - 8)[1] + shot.at(x, shot.height() - 8)[2];
        return sum / count < 150;
    };
    // Frames come far faster than the painter paints: the bound is on frames played, not shown.
    int shown = 0;
    for (int frame = 0; frame < 20000 && shown < 10; ++frame) {
        desktop_.frame(1.0f / 60.0f);
        if (engine.sceneIndex() != scenes::kRun || !desktop_.presentedLast()) continue;
        const std::optional<draw::Image> shot = desktop::readScreen(desktop_.display().renderer());
        ASSERT_TRUE(shot);
        EXPECT_TRUE(groundShows(*shot)) << "the run's frame " << shown << " shows no scenery";
        ++shown;
    }
    // A still start prompt is presented once and then only as it changes.
    EXPECT_GT(shown, 0) << "the run was never shown";
}

TEST_F(DesktopTest, AClickWhileTheRunIsNotYetShownReachesNothing) {
    ASSERT_FALSE(desktop_.error());
    ASSERT_NO_FATAL_FAILURE(reapFromTheHub());
    engine::Engine& engine = desktop_.app().engine();
    const auto click = [] {
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event event{};
            event.button = {
                type, 0, 0,   0,  SDL_BUTTON_LEFT, Uint8(type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED),
                1,    0, 640, 400};
            SDL_PushEvent(&event);
        }
    };
    // While the screen still shows the hub, the player cannot see the run beneath the cursor: no click
    // then is a touch of the game's.
    int unseenClicks = 0, touchesSeen = 0;
    for (int frame = 0; frame < 20000 && !desktop_.presentedLast(); ++frame) {
        if (engine.sceneIndex() == scenes::kRun && unseenClicks < 3) {
            click();
            ++unseenClicks;
        }
        desktop_.frame(1.0f / 60.0f);
        touchesSeen += engine::Input::touchCount();
    }
    ASSERT_GT(unseenClicks, 0) << "the run was shown at once: nothing to click unseen";
    desktop_.frame(1.0f / 60.0f);
    touchesSeen += engine::Input::touchCount();
    EXPECT_EQ(touchesSeen, 0) << "a click on the unseen run reached it";
    // Once the run shows, the same click is a touch.
    click();
    desktop_.frame(1.0f / 60.0f);
    EXPECT_EQ(engine::Input::touchCount(), 1);
}

TEST_F(DesktopTest, GlDriversThatDrawOnTheCpuAreKnown) {
    for (const auto& [name, cpu] : std::vector<std::pair<std::string, bool>>{
             {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
             {"softpipe", true},
             {"Software Rasterizer", true},
             {"Mesa DRI swrast", true},
             {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
             {"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
             {"AMD Radeon RX 580 (radeonsi, polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0-18-amd64)", false},
             {"", false}})
        EXPECT_EQ(desktop::isCpuRasteriser(name), cpu) << name;
}

TEST_F(DesktopTest, MouseIsTouchZeroAndFingersFollow) {
    ASSERT_FALSE(desktop_.error());
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 100;
    e.button.y = 200;
    desktop_.events().handle(e);
    EXPECT_TRUE(engine::Input::isDown(0));

    SDL_Event f{};
    f.type = SDL_FINGERDOWN;
    // An arbitrary SDL id: the finger gets touch 1, as touch 0 is the mouse's.
    f.tfinger.fingerId = 9876;
    f.tfinger.x = 0.5f;
    f.tfinger.y = 0.5f;
    desktop_.events().handle(f);
    EXPECT_TRUE(engine::Input::isDown(1));

    e.type = SDL_MOUSEBUTTONUP;
    desktop_.events().handle(e);
    EXPECT_FALSE(engine::Input::isDown(0));
    // Letting go of the mouse does not move the finger down to touch 0.
    EXPECT_TRUE(engine::Input::isDown(1));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_FALSE(desktop_.events().handle(quit));
}

} // namespace
