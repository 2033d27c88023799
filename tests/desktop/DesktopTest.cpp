#include "desktop/app/Desktop.h"
#include "desktop/app/Screenshot.h"
#include "platform/Camera.h"
#include "platform/Input.h"
#include "platform/Storage.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

/// The whole program headless: offscreen window, software renderer, the app on a scratch data directory.
class DesktopTest : public ::testing::Test {
protected:
    static std::string scratchDir() {
        const auto dir = std::filesystem::temp_directory_path() / ("duskvale-desktop-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        engine::Storage::setPersistentDataPath(dir.string());
        return dir.string();
    }

    DesktopTest() : dataDir_(scratchDir()), desktop_({.headless = true}) { engine::Input::reset(); }
    ~DesktopTest() override {
        engine::Input::reset();
        std::error_code ignored;
        std::filesystem::remove_all(dataDir_, ignored);
    }

    std::string dataDir_;
    desktop::Desktop desktop_;
};

TEST_F(DesktopTest, SquareWindowLetterboxesTheScene) {
    ASSERT_FALSE(desktop_.error());
    SDL_SetWindowSize(&desktop_.display().window(), 900, 900);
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
    EXPECT_EQ(engine::Screen::width, 1280);
    EXPECT_EQ(engine::Screen::height, 720);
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
    f.tfinger.fingerId = 9876;
    f.tfinger.x = 0.5f;
    f.tfinger.y = 0.5f;
    desktop_.events().handle(f);
    EXPECT_TRUE(engine::Input::isDown(1));

    e.type = SDL_MOUSEBUTTONUP;
    desktop_.events().handle(e);
    EXPECT_FALSE(engine::Input::isDown(0));
    EXPECT_TRUE(engine::Input::isDown(1));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_FALSE(desktop_.events().handle(quit));
}

} // namespace
