/*
 * Checks the step from float pixels to bytes. Premultiplied samples must come out as straight RGBA
 * with rows packed one after another, and dithered rounding must keep the average of values that
 * fall between two bytes.
 */
#include "draw/Pixmap.h"

#include <array>
#include <cstdint>
#include <gtest/gtest.h>

namespace {

using namespace draw;

TEST(Pixmap, ImageBytesAreStraightRgbaInMemoryOrder) {
    struct Case {
        Rgba colour;
        std::array<std::uint8_t, 4> bytes;
    };
    // An alpha of 0.1 is 25.5 as a byte and rounds up to 26. At zero alpha premultiplying wipes
    // out the colour, so it cannot be recovered and all bytes are zero.
    const Case cases[] = {
        {{1, 0.5f, 0, 1}, {255, 128, 0, 255}},
        {{1, 0.5f, 0, 0.5f}, {255, 128, 0, 128}},
        {{0.2f, 0.4f, 0.6f, 0.1f}, {51, 102, 153, 26}},
        {{0.7f, 0.7f, 0.7f, 0}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        Pixmap pixmap(3, 2);
        // Writing only the last pixel, at byte 12 + 8 = 20, catches swapped axes or a wrong pitch.
        pixmap.at(2, 1) = premultiply(c.colour);
        const Image image = pixmap.toImage();
        ASSERT_EQ(image.pitch(), 12);
        const std::uint8_t* p = image.bytes().data() + 1 * 12 + 2 * 4;
        EXPECT_EQ((std::array<std::uint8_t, 4>{p[0], p[1], p[2], p[3]}), c.bytes);
        EXPECT_EQ(image.bytes()[0], 0);
    }
}

TEST(Pixmap, DitheringKeepsWholeBytesAndAveragesFractions) {
    Pixmap exact(4, 4);
    exact.clear(Rgba::hex(0x4A2468));
    const Image plain = exact.toImage(Rounding::Dithered);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(plain.at(x, y)[0], 0x4A);
            EXPECT_EQ(plain.at(x, y)[2], 0x68);
        }
    }

    // A quarter of a step above 100 comes out as 101 on 4 of every 16 pixels.
    Pixmap between(4, 4);
    between.clear(Rgba{100.25f / 255, 0, 0, 1});
    const Image dithered = between.toImage(Rounding::Dithered);
    int sum = 0;
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            sum += dithered.at(x, y)[0];
        }
    }
    // Twelve pixels at 100 and four at 101 make 1604; plain rounding would give 1600.
    EXPECT_EQ(sum, 16 * 100 + 4);
    EXPECT_EQ(between.toImage().at(1, 1)[0], 100);
}

} // namespace
