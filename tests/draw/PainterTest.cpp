/*
 * Checks painting against results worked out by hand or by direct evaluation of a shape's
 * distance. Each test draws through a Painter into a Pixmap, then reads either the float pixels,
 * which are premultiplied, or the bytes of an Image, which are straight. Coverage, stroke width,
 * gradients, blending and glow are tested in turn. Further tests compare faster paths with slower
 * ones that must give the same picture, so a change to tiling or blending shows up there first.
 */
#include "draw/Painter.h"

#include "draw/Polygon.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <numbers>
#include <vector>

namespace {

using namespace draw;

constexpr Rgba kRed{1, 0, 0, 1};
constexpr Rgba kBlue{0, 0, 1, 1};

std::array<int, 4> bytesAt(const Image& image, int x, int y) {
    const std::uint8_t* p = image.at(x, y);
    return {p[0], p[1], p[2], p[3]};
}

void expectBytesNear(const std::array<int, 4>& actual, const std::array<int, 4>& expected, int tolerance) {
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(actual[i], expected[i], tolerance) << "channel " << i;
    }
}

TEST(Painter, FillsCircleWithSoftEdgeAtAnyScale) {
    // The same pixel circle (centre 32.5, 32.5, radius 10) given in two design scales.
    struct Case {
        const char* name;
        Transform transform;
        Circle circle;
    };
    // A design point maps to offset + point * scale, with the offset in pixels. In the last case
    // 12.5 + 5 * 4 = 32.5 and the radius is 2.5 * 4 = 10, the same circle again.
    const Case cases[] = {
        {"pixels as design units", {}, {{32.5f, 32.5f}, 10}},
        {"design at half size", {{0, 0}, 2}, {{16.25f, 16.25f}, 5}},
        {"offset design", {{12.5f, 12.5f}, 4}, {{5, 5}, 2.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pixmap pixmap(64, 64);
        Painter(pixmap, c.transform).fill(c.circle, kRed);
        const Image image = pixmap.toImage();
        expectBytesNear(bytesAt(image, 32, 32), {255, 0, 0, 255}, 0);
        expectBytesNear(bytesAt(image, 39, 32), {255, 0, 0, 255}, 0);
        // This pixel's centre lies on the edge: half covered.
        expectBytesNear(bytesAt(image, 42, 32), {255, 0, 0, 128}, 1);
        // The centre of pixel 44 lies 12 from the circle's centre, beyond the radius of 10 and its
        // half pixel of softness.
        expectBytesNear(bytesAt(image, 44, 32), {0, 0, 0, 0}, 0);
        expectBytesNear(bytesAt(image, 32, 50), {0, 0, 0, 0}, 0);
    }
}

TEST(Painter, StrokeIsAsThickAsAskedAndCentredOnTheEdge) {
    struct Case {
        const char* name;
        float scale;
        float width; // design units
        bool houseOutline;
    };
    const Case cases[] = {
        {"hairline", 1, 1, false},
        {"thick", 1, 6.5f, false},
        {"scaled", 2, 3, false},
        {"house outline", 1, kOutline, true},
        {"house outline scaled", 1.5f, kOutline, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pixmap pixmap(64, 64);
        Painter painter(pixmap, {{0, 0}, c.scale});
        // An edge at x = 16 pixels.
        const Box box{{16 / c.scale, 8 / c.scale, 56 / c.scale, 56 / c.scale}};
        if (c.houseOutline) {
            painter.outline(box);
        } else {
            painter.stroke(box, c.width, kRed);
        }
        // The stroke is opaque, so alpha equals coverage: its sum along a row is the thickness in
        // pixels, and its weighted mean position is the middle of the stroke. For width 3 at scale
        // 2 the stroke runs from 13 to 19, which gives 6 and 16. The loop ends at 36 to keep the
        // box's right edge, at pixel 56, out of the sums.
        float covered = 0;
        float moment = 0;
        for (int x = 0; x < 36; ++x) {
            const float a = pixmap.at(x, 32).a;
            covered += a;
            moment += a * (static_cast<float>(x) + 0.5f);
        }
        EXPECT_NEAR(covered, c.width * c.scale, 0.01f);
        EXPECT_NEAR(moment / covered, 16.0f, 0.01f);
        if (c.houseOutline) {
            const Image image = pixmap.toImage();
            expectBytesNear(bytesAt(image, 16, 32),
                            {static_cast<int>(palette::kInk.r * 255 + 0.5f),
                             static_cast<int>(palette::kInk.g * 255 + 0.5f),
                             static_cast<int>(palette::kInk.b * 255 + 0.5f), 255},
                            0);
        }
    }
}

// The one-pass fill and outline must lay exactly what a fill followed by an outline lays.
TEST(Painter, FillOutlinedEqualsFillThenOutline) {
    // The fractional scale puts edges between pixels, and the see-through paint over a half
    // transparent background lets a wrong blending order or a doubled edge show. With opaque
    // colours much of that would be hidden.
    const Transform transform{{1, 2}, 2.3f};
    const auto shape = unite(Polygon{{4, 4}, {40, 8}, {22, 20}, {36, 40}, {6, 34}}, Circle{{36, 12}, 7});
    const LinearGradient paint{{0, 0}, {40, 40}, Ramp(Rgba{1, 0.8f, 0.2f, 0.9f}, Rgba{0.2f, 0.4f, 1, 0.6f})};
    Pixmap onePass(112, 112);
    Pixmap twoPasses(112, 112);
    onePass.clear(Rgba{0.1f, 0.5f, 0.3f, 0.5f});
    twoPasses.clear(Rgba{0.1f, 0.5f, 0.3f, 0.5f});
    Painter(onePass, transform).fillOutlined(shape, paint);
    Painter painter(twoPasses, transform);
    painter.fill(shape, paint);
    painter.outline(shape);
    for (int y = 0; y < 112; ++y) {
        for (int x = 0; x < 112; ++x) {
            const Pixel a = onePass.at(x, y);
            const Pixel b = twoPasses.at(x, y);
            ASSERT_NEAR(a.r, b.r, 1e-5f) << x << "," << y;
            ASSERT_NEAR(a.g, b.g, 1e-5f) << x << "," << y;
            ASSERT_NEAR(a.b, b.b, 1e-5f) << x << "," << y;
            ASSERT_NEAR(a.a, b.a, 1e-5f) << x << "," << y;
        }
    }
}

TEST(Painter, GradientsReachTheirEndColours) {
    Pixmap pixmap(64, 64);
    Painter painter(pixmap);
    const Box whole{{0, 0, 64, 64}};
    // Colours are taken at pixel centres, so the end pixels are not quite the end colours. Pixel 0
    // sits at 0.5 / 64 of the way, where red is about 253, hence the tolerance of 3.
    painter.fill(whole, LinearGradient{{0, 0}, {64, 0}, Ramp(kRed, kBlue)});
    Image image = pixmap.toImage();
    expectBytesNear(bytesAt(image, 0, 10), {255, 0, 0, 255}, 3);
    expectBytesNear(bytesAt(image, 63, 50), {0, 0, 255, 255}, 3);
    expectBytesNear(bytesAt(image, 32, 30), {127, 0, 128, 255}, 3);

    // Fills blend over what is there, so the first gradient has to go or it would show through the
    // transparent end of the next.
    pixmap.clear({0, 0, 0, 0});
    // Pixel 61 lies about 29.5 / 32 = 0.92 along the ramp. Between the stops at 0.5 and 1 that
    // leaves an alpha of about 0.16, or 40 as a byte. The corner is farther out than the radius
    // and takes the last stop, which is transparent.
    const Ramp fade({Stop{0, Rgba{1, 1, 1, 1}}, Stop{0.5f, Rgba{0, 1, 0, 1}}, Stop{1, Rgba{0, 1, 0, 0}}});
    painter.fill(whole, RadialGradient{{32, 32}, 32, fade});
    image = pixmap.toImage();
    expectBytesNear(bytesAt(image, 32, 32), {255, 255, 255, 255}, 12);
    expectBytesNear(bytesAt(image, 48, 32), {0, 255, 0, 255}, 10);
    // Fading out premultiplied keeps the hue all the way to the transparent end.
    expectBytesNear(bytesAt(image, 61, 32), {0, 255, 0, 40}, 3);
    expectBytesNear(bytesAt(image, 0, 0), {0, 0, 0, 0}, 0);
}

TEST(Painter, BlendsSourceOver) {
    struct Case {
        const char* name;
        Rgba background;
        std::vector<Rgba> layers;
        std::array<int, 4> expected;
    };
    // Two half layers give an alpha of 0.5 + 0.5 * 0.5 = 0.75, or 191. With blue over red, blue
    // adds 0.5 and red keeps 0.25; dividing by 0.75 for straight bytes gives 170 and 85. Swapping
    // the layers would swap those two.
    const Case cases[] = {
        {"opaque hides", kBlue, {kRed}, {255, 0, 0, 255}},
        {"half over opaque", kBlue, {kRed.withAlpha(0.5f)}, {128, 0, 128, 255}},
        {"half over nothing keeps its colour", {0, 0, 0, 0}, {kRed.withAlpha(0.5f)}, {255, 0, 0, 128}},
        {"two halves", {0, 0, 0, 0}, {kRed.withAlpha(0.5f), kRed.withAlpha(0.5f)}, {255, 0, 0, 191}},
        {"half blue over half red", {0, 0, 0, 0}, {kRed.withAlpha(0.5f), kBlue.withAlpha(0.5f)}, {85, 0, 170, 191}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pixmap pixmap(16, 16);
        pixmap.clear(c.background);
        Painter painter(pixmap);
        for (const Rgba& layer : c.layers) {
            painter.fill(Box{{0, 0, 16, 16}}, layer);
        }
        expectBytesNear(bytesAt(pixmap.toImage(), 8, 8), c.expected, 1);
    }
}

TEST(Painter, GlowFadesFromTheEdgeToNothingAtItsReach) {
    Pixmap pixmap(96, 96);
    Painter(pixmap, {{0, 0}, 2}).glow(Circle{{24, 24}, 5}, Rgba{0, 1, 1, 0.8f}, 10);
    // Edge at pixel distance 10 from the centre (48, 48), reach 20 pixels beyond it.
    EXPECT_NEAR(pixmap.at(48, 48).a, 0.8f, 1e-5f);
    float previous = 1;
    for (int x = 58; x < 96; ++x) {
        const float a = pixmap.at(x, 47).a;
        EXPECT_LE(a, previous) << x;
        previous = a;
        // The centre of pixel 78 is 30.5 from the glow's centre, just past 10 + 20, so the glow
        // must be exactly zero and not merely small.
        if (x >= 78) {
            EXPECT_EQ(a, 0.0f) << x;
        }
    }
    EXPECT_GT(pixmap.at(63, 47).a, 0.05f);
}

// Corners are placed on a circle in steps of `step` places. Step 1 walks round it once; 7 corners
// with step 3 go round three times and make a star that crosses itself. Parts wound twice are then
// holes under the even-odd rule and filled under the non-zero rule.
std::vector<Vec2> ring(Vec2 centre, float radius, int corners, int step) {
    std::vector<Vec2> points;
    for (int i = 0; i < corners; ++i) {
        const float angle =
            2.0f * std::numbers::pi_v<float> * static_cast<float>(i * step) / static_cast<float>(corners);
        points.push_back(centre + direction(angle) * radius);
    }
    return points;
}

// Skipping and filling whole blocks, and evaluating edge tiles through a local stand-in, must never change
// a pixel: every pixel is compared with a direct evaluation of the whole shape.
TEST(Painter, BlockSkippingMatchesPixelByPixelCoverage) {
    constexpr float kPi = std::numbers::pi_v<float>;
    const Transform transform{{3.3f, -4.1f}, 1.7f};
    const Rgba colour = Rgba{0.9f, 0.6f, 0.1f, 0.75f};
    // A failed ASSERT returns from this lambda alone, so a shape stops at its first wrong pixel
    // while the shapes after it are still checked.
    const auto check = [&](const char* name, const auto& shape) {
        SCOPED_TRACE(name);
        Pixmap pixmap(128, 128);
        Painter(pixmap, transform).fill(shape, colour);
        const Pixel paint = premultiply(colour);
        for (int y = 0; y < pixmap.height(); ++y) {
            for (int x = 0; x < pixmap.width(); ++x) {
                const Vec2 pixel{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
                // Distance is measured in design units and is negative inside, so the scale turns
                // it into pixels. Coverage is then 0.5 - d held to 0..1: a pixel centred on the
                // edge gets half of the paint's 0.75 alpha, 0.375, and one half a pixel inside
                // gets all of it.
                const float d = shape.distance(transform.toDesign(pixel)) * transform.scale;
                const float expected = paint.a * std::clamp(0.5f - d, 0.0f, 1.0f);
                ASSERT_NEAR(pixmap.at(x, y).a, expected, 1e-4f) << x << "," << y;
            }
        }
    };
    check("thin ellipse", Ellipse{{35, 35}, {33, 4}});
    check("concave polygon", Polygon{{5, 5}, {70, 10}, {20, 30}, {60, 70}, {8, 60}});
    check("star, even-odd", Polygon(ring({35, 35}, 33, 7, 3), FillRule::EvenOdd));
    check("star, non-zero", Polygon(ring({35, 35}, 33, 7, 3), FillRule::NonZero));
    check("many short edges", Polygon(ring({35, 35}, 30, 400, 1)));
    check("moved and turned polygon", rotate(translate(Polygon{{0, 0}, {40, 4}, {10, 30}}, {20, 15}), 0.7f, {35, 35}));
    check("crescent", crescent({{35, 35}, 30}, {{48, 28}, 26}));
    check("rotated panel", rotate(RoundedBox{{10, 25, 60, 45}, 8}, 0.4f, {35, 35}));
    check("thin arc", Arc{{35, 35}, 25, -kPi / 3, 1.2f * kPi, 1.2f});
    // The centre maps to pixel 3.3 + 70 * 1.7 = 122.3 across with a radius of 34, so the circle is
    // cut off by the right edge at 128.
    check("past the pixmap", Circle{{70, 70}, 20});
}

// A wide halo blends distances across tiles, a narrow one is exact; both must follow the exact fade.
TEST(Painter, GlowFollowsItsExactFade) {
    struct Case {
        const char* name;
        float reach;
        float tolerance;
    };
    const Case cases[] = {
        {"narrow", 6, 1e-4f},
        {"wide", 30, 0.01f},
    };
    const Transform transform{{2, 3}, 1.5f};
    const Polygon shape{{20, 20}, {60, 25}, {35, 40}, {55, 62}, {18, 58}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pixmap pixmap(128, 128);
        Painter(pixmap, transform).glow(shape, Rgba{1, 1, 1, 1}, c.reach);
        float worst = 0;
        for (int y = 0; y < pixmap.height(); ++y) {
            for (int x = 0; x < pixmap.width(); ++x) {
                const Vec2 pixel{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
                // Distance and reach are both in design units, so the scale cancels out. The glow
                // is full inside the shape and falls with the cube of what is left of the reach:
                // halfway out it is 0.5 * 0.5 * 0.5 = 0.125.
                const float d = shape.distance(transform.toDesign(pixel)) / c.reach;
                const float fade = d <= 0 ? 1.0f : std::pow(std::max(1.0f - d, 0.0f), 3.0f);
                worst = std::max(worst, std::abs(pixmap.at(x, y).a - fade));
            }
        }
        EXPECT_LT(worst, c.tolerance);
    }
}

} // namespace
