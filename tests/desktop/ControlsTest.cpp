// The keyboard, a game pad and the window's focus, as SDL hands them to the window: a virtual game
// controller stands for a pad plugged in while the game runs.
#include "desktop/app/Desktop.h"
#include "platform/Camera.h"
#include "platform/Storage.h"
#include "run/RunnerController.h"
#include "support/TestReset.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace {

class ControlsTest : public EngineTest {
protected:
    static std::string scratchDir() {
        const auto dir = std::filesystem::temp_directory_path() / ("duskvale-controls-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        engine::Storage::setPersistentDataPath(dir.string());
        return dir.string();
    }

    ControlsTest() : dataDir_(scratchDir()), desktop_({.headless = true}) {}
    ~ControlsTest() override {
        std::error_code ignored;
        std::filesystem::remove_all(dataDir_, ignored);
    }

    /// Frames as the window runs them, its events first, without drawing them.
    void runFor(double seconds) {
        for (int frame = 0; frame < int(seconds * 60 + 0.5); ++frame) {
            desktop_.events().pump();
            desktop_.app().frame(1.0f / 60.0f);
        }
    }

    /// A run that has started moving.
    void startRun() {
        desktop_.app().start(2, true);
        runFor(1.2);
        key(SDLK_RETURN);
        runFor(0.1);
        ASSERT_TRUE(RunnerController::start);
    }

    void key(SDL_Keycode code) {
        for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event e{};
            e.type = type;
            e.key.keysym.sym = code;
            desktop_.events().handle(e);
        }
    }

    static float reaperY() {
        const engine::GameObject* reaper = engine::Engine::current().findWithTag("Player");
        return reaper ? reaper->position().y : 0;
    }

    std::string dataDir_;
    desktop::Desktop desktop_;
};

TEST_F(ControlsTest, EnterAndEscapeStartAndPauseARun) {
    ASSERT_FALSE(desktop_.error());
    startRun();
    key(SDLK_ESCAPE);
    runFor(0.4);
    EXPECT_TRUE(RunnerController::paused);
    key(SDLK_KP_ENTER);
    runFor(0.1);
    EXPECT_FALSE(RunnerController::paused);
}

TEST_F(ControlsTest, KeysTheSettingsTurnOffPressNothing) {
    ASSERT_FALSE(desktop_.error());
    startRun();
    desktop_.events().use({.keys = false, .pads = true});
    key(SDLK_ESCAPE);
    runFor(0.4);
    EXPECT_FALSE(RunnerController::paused);
}

TEST_F(ControlsTest, AWindowThatLosesTheFocusPausesTheRun) {
    ASSERT_FALSE(desktop_.error());
    startRun();
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    desktop_.events().handle(e);
    runFor(0.4);
    EXPECT_TRUE(RunnerController::paused);
    e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    desktop_.events().handle(e);
    runFor(0.4);
    EXPECT_TRUE(RunnerController::paused);
}

TEST_F(ControlsTest, APadPluggedInWhileTheGameRunsStartsAndSteersTheRun) {
    ASSERT_FALSE(desktop_.error());
    desktop_.app().start(2, true);
    runFor(1.2);
    // SDL holds a pad's input back from a window without the focus, as the offscreen one is.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0);
    SDL_VirtualJoystickDesc pad{};
    pad.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    pad.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    pad.naxes = SDL_CONTROLLER_AXIS_MAX;
    pad.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    pad.name = "Duskvale test pad";
    const int index = SDL_JoystickAttachVirtualEx(&pad);
    ASSERT_GE(index, 0) << SDL_GetError();
    SDL_Joystick* stick = SDL_JoystickOpen(index);
    ASSERT_NE(stick, nullptr);
    runFor(0.1); // the window hears of the pad and takes it

    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, 1);
    runFor(0.05);
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, 0);
    runFor(0.1);
    EXPECT_TRUE(RunnerController::start);

    const float before = reaperY();
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTY, -32767); // pushed up
    runFor(0.4);
    EXPECT_GT(reaperY(), before + 0.5f);

    // Pulled out with the stick held: the finger lifts and the reaper stops where he is.
    SDL_JoystickClose(stick);
    SDL_JoystickDetachVirtual(index);
    runFor(0.1);
    const float after = reaperY();
    runFor(0.5);
    EXPECT_NEAR(reaperY(), after, 0.01f);
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

} // namespace
