#include "draw/Blur.h"
#include "draw/Painter.h"

#include <gtest/gtest.h>

namespace {

using namespace draw;

float totalAlpha(const Canvas& canvas)
{
    float sum = 0;
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            sum += canvas.at(x, y).a;
        }
    }
    return sum;
}

TEST(Blur, BoxBlurSpreadsASampleEvenlyOverItsSquare)
{
    Canvas canvas(15, 11);
    canvas.at(7, 5) = Pixel{0.5f, 0, 0, 1};
    boxBlur(canvas, 2);
    for (int y = 0; y < 11; ++y) {
        for (int x = 0; x < 15; ++x) {
            const bool inSquare = std::abs(x - 7) <= 2 && std::abs(y - 5) <= 2;
            EXPECT_NEAR(canvas.at(x, y).a, inSquare ? 1.0f / 25 : 0.0f, 1e-6f) << x << "," << y;
            EXPECT_NEAR(canvas.at(x, y).r, inSquare ? 0.5f / 25 : 0.0f, 1e-6f) << x << "," << y;
        }
    }
}

TEST(Blur, SoftBlurKeepsTheTotalAndIsSymmetric)
{
    Canvas canvas(64, 64);
    Painter(canvas).fill(Box{{24, 24, 40, 40}}, Rgba{1, 1, 1, 1});
    const float before = totalAlpha(canvas);
    softBlur(canvas, 4);
    EXPECT_NEAR(totalAlpha(canvas), before, before * 1e-4f);
    EXPECT_NEAR(canvas.at(20, 32).a, canvas.at(43, 32).a, 1e-5f);
    EXPECT_NEAR(canvas.at(32, 20).a, canvas.at(20, 32).a, 1e-5f);
    EXPECT_LT(canvas.at(32, 32).a, 1.0f);
    EXPECT_NEAR(canvas.at(10, 32).a, 0.0f, 1e-6f); // beyond 3 * radius
}

TEST(Blur, HaloLiesUnderThePictureAndFadesOutward)
{
    Canvas canvas(96, 96);
    const Rgba body{1, 0, 0, 1};
    Painter(canvas).fill(Circle{{48, 48}, 12}, body);
    addHalo(canvas, Rgba{0, 1, 1, 0.6f}, 18);

    const Pixel inside = canvas.at(48, 48);
    EXPECT_NEAR(inside.r, 1, 1e-6f);
    EXPECT_NEAR(inside.g, 0, 1e-6f);
    float previous = 1;
    for (int x = 62; x < 96; ++x) {
        const Pixel p = canvas.at(x, 48);
        EXPECT_LE(p.a, previous + 1e-6f) << x;
        EXPECT_GE(p.a, 0.0f) << x;
        EXPECT_NEAR(p.r, 0, 1e-6f) << x;
        previous = p.a;
    }
    EXPECT_GT(canvas.at(64, 48).a, 0.1f);
    EXPECT_NEAR(canvas.at(48 + 12 + 19, 48).a, 0.0f, 1e-6f);
}

} // namespace
