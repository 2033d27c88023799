#pragma once
#include "draw/Limit.h"

#include <algorithm>
#include <cstdint>

namespace draw {

/// A colour with straight (not premultiplied) alpha, each channel in [0, 1].
struct Rgba {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    /// The colour written as 0xRRGGBB, with the given opacity.
    static constexpr Rgba hex(std::uint32_t rgb, float alpha = 1.0f) {
        return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
                static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
    }

    /// The same colour at another opacity.
    constexpr Rgba withAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Moved towards white by amount (0 keeps it, 1 is white); opacity kept.
    constexpr Rgba lighten(float amount) const;
    /// Moved towards black by amount (0 keeps it, 1 is black); opacity kept.
    constexpr Rgba darken(float amount) const;
};

constexpr bool operator==(const Rgba& x, const Rgba& y) { return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a; }

/// Straight interpolation of every channel: t = 0 gives from, t = 1 gives to.
constexpr Rgba mix(const Rgba& from, const Rgba& to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

constexpr Rgba Rgba::lighten(float amount) const { return mix(*this, Rgba{1, 1, 1, a}, amount); }
constexpr Rgba Rgba::darken(float amount) const { return mix(*this, Rgba{0, 0, 0, a}, amount); }

/// A pixmap sample: colour channels already multiplied by alpha, so that blending and blurring are plain
/// weighted sums with no colour fringes at soft edges.
struct alignas(16) Pixel {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;
};

/// The premultiplied form of a colour (opacity clamped to [0, 1]).
constexpr Pixel premultiply(const Rgba& c) {
    const float a = limit(c.a, 0.0f, 1.0f);
    return {c.r * a, c.g * a, c.b * a, a};
}

/// Source-over: src laid on dst with the given coverage.
constexpr Pixel over(const Pixel& src, const Pixel& dst, float coverage) {
    const float keep = 1.0f - src.a * coverage;
    return {src.r * coverage + dst.r * keep, src.g * coverage + dst.g * keep, src.b * coverage + dst.b * keep,
            src.a * coverage + dst.a * keep};
}

} // namespace draw
