#include "desktop/app/WindowSettings.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace {

using desktop::WindowPlace;

TEST(WindowSettings, WhatIsWrittenIsReadBack) {
    const desktop::WindowSettings kept{WindowPlace{-40, 30, 1600, 900, true}, {.keys = false, .pads = true}};
    const desktop::WindowSettings read = desktop::parseWindowSettings(desktop::formatWindowSettings(kept));
    ASSERT_TRUE(read.place);
    EXPECT_EQ(read.place->x, -40);
    EXPECT_EQ(read.place->y, 30);
    EXPECT_EQ(read.place->width, 1600);
    EXPECT_EQ(read.place->height, 900);
    EXPECT_TRUE(read.place->fullScreen);
    EXPECT_FALSE(read.controls.keys);
    EXPECT_TRUE(read.controls.pads);
}

TEST(WindowSettings, APlaceIsTakenWholeOrNotAtAll) {
    // A place without its height, or one too small to play in, is no place: the window opens centred.
    EXPECT_FALSE(desktop::parseWindowSettings("x=10\ny=10\nwidth=800\n").place);
    EXPECT_FALSE(desktop::parseWindowSettings("x=10\ny=10\nwidth=800\nheight=20\n").place);
    EXPECT_FALSE(desktop::parseWindowSettings("x=ten\ny=10\nwidth=800\nheight=600\n").place);
    // Lines it does not know and unreadable switches leave the defaults.
    const desktop::WindowSettings odd = desktop::parseWindowSettings("volume=11\nkeys=maybe\n# pads=off\n");
    EXPECT_TRUE(odd.controls.keys);
    EXPECT_TRUE(odd.controls.pads);
}

TEST(WindowSettings, APlaceOffEveryScreenGoesToTheMiddleOfTheFirst) {
    const SDL_Rect screens[] = {{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
    struct Case {
        WindowPlace place;
        bool kept;
    };
    const Case cases[] = {
        {{100, 100, 1280, 720}, true},    {{2000, 200, 800, 600}, true}, // on the second screen
        {{-1000, 100, 1280, 720}, true}, // partly off the left edge, its right end still on the screen
        {{5000, 100, 1280, 720}, false}, // a screen unplugged since
        {{100, -3000, 1280, 720}, false},
    };
    for (const Case& c : cases) {
        const WindowPlace placed = desktop::onAScreen(c.place, screens);
        const WindowPlace middle{(1920 - c.place.width) / 2, (1080 - c.place.height) / 2, c.place.width,
                                 c.place.height};
        EXPECT_EQ(placed.x, c.kept ? c.place.x : middle.x) << c.place.x << "," << c.place.y;
        EXPECT_EQ(placed.y, c.kept ? c.place.y : middle.y) << c.place.x << "," << c.place.y;
        EXPECT_EQ(placed.width, c.place.width);
    }
}

TEST(WindowSettings, TheFileIsReplacedWhole) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("duskvale-window-settings-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    EXPECT_FALSE(desktop::readWindowSettings(dir.string()).place);
    ASSERT_TRUE(desktop::writeWindowSettings(dir.string(), {WindowPlace{5, 6, 700, 500, false}, {}}));
    ASSERT_TRUE(desktop::writeWindowSettings(dir.string(), {WindowPlace{7, 8, 900, 600, false}, {.pads = false}}));
    const desktop::WindowSettings read = desktop::readWindowSettings(dir.string());
    ASSERT_TRUE(read.place);
    EXPECT_EQ(read.place->x, 7);
    EXPECT_FALSE(read.controls.pads);
    // Nothing but the file itself is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1);
    std::filesystem::remove_all(dir);
}

} // namespace
