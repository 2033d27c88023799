/*
 * Checks the blurs and the halo by properties that hold without a reference picture: where alpha
 * lands, that its sum is kept, that mirrored pixels agree and that a halo only fades outward. Each
 * test draws one small shape, applies the effect in place and reads pixels back.
 */
#include "draw/Blur.h"

#include "draw/Painter.h"

#include <gtest/gtest.h>

namespace {

using namespace draw;

float totalAlpha(const Pixmap& pixmap) {
    float sum = 0;
    for (int y = 0; y < pixmap.height(); ++y) {
        for (int x = 0; x < pixmap.width(); ++x) {
            sum += pixmap.at(x, y).a;
        }
    }
    return sum;
}

TEST(Blur, BoxBlurSpreadsASampleEvenlyOverItsSquare) {
    Pixmap pixmap(15, 11);
    pixmap.at(7, 5) = Pixel{0.5f, 0, 0, 1};
    boxBlur(pixmap, 2);
    for (int y = 0; y < 11; ++y) {
        for (int x = 0; x < 15; ++x) {
            // Radius 2 reaches two pixels each way, a square of 5 x 5 = 25 samples, and none of it
            // falls outside the pixmap.
            const bool inSquare = std::abs(x - 7) <= 2 && std::abs(y - 5) <= 2;
            EXPECT_NEAR(pixmap.at(x, y).a, inSquare ? 1.0f / 25 : 0.0f, 1e-6f) << x << "," << y;
            EXPECT_NEAR(pixmap.at(x, y).r, inSquare ? 0.5f / 25 : 0.0f, 1e-6f) << x << "," << y;
        }
    }
}

TEST(Blur, SoftBlurKeepsTheTotalAndIsSymmetric) {
    Pixmap pixmap(64, 64);
    Painter(pixmap).fill(Box{{24, 24, 40, 40}}, Rgba{1, 1, 1, 1});
    const float before = totalAlpha(pixmap);
    softBlur(pixmap, 4);
    EXPECT_NEAR(totalAlpha(pixmap), before, before * 1e-4f);
    // The box spans 24 to 40, so column x mirrors to 63 - x: 20 pairs with 43.
    EXPECT_NEAR(pixmap.at(20, 32).a, pixmap.at(43, 32).a, 1e-5f);
    EXPECT_NEAR(pixmap.at(32, 20).a, pixmap.at(20, 32).a, 1e-5f);
    EXPECT_LT(pixmap.at(32, 32).a, 1.0f);
    EXPECT_NEAR(pixmap.at(10, 32).a, 0.0f, 1e-6f); // beyond 3 * radius
}

TEST(Blur, HaloLiesUnderThePictureAndFadesOutward) {
    Pixmap pixmap(96, 96);
    const Rgba body{1, 0, 0, 1};
    Painter(pixmap).fill(Circle{{48, 48}, 12}, body);
    addHalo(pixmap, Rgba{0, 1, 1, 0.6f}, 18);

    const Pixel inside = pixmap.at(48, 48);
    EXPECT_NEAR(inside.r, 1, 1e-6f);
    EXPECT_NEAR(inside.g, 0, 1e-6f);
    float previous = 1;
    // Column 62 has its centre 14.5 from the circle's, past the soft edge at 12, so only halo is
    // left and red must be zero.
    for (int x = 62; x < 96; ++x) {
        const Pixel p = pixmap.at(x, 48);
        EXPECT_LE(p.a, previous + 1e-6f) << x;
        EXPECT_GE(p.a, 0.0f) << x;
        EXPECT_NEAR(p.r, 0, 1e-6f) << x;
        previous = p.a;
    }
    EXPECT_GT(pixmap.at(64, 48).a, 0.1f);
    EXPECT_NEAR(pixmap.at(48 + 12 + 19, 48).a, 0.0f, 1e-6f);
}

} // namespace
