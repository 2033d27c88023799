#pragma once
#include <algorithm>
#include <cmath>

namespace draw {

/// A point or direction in a drawing's space; y grows downwards, as on screen.
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;
};

constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
constexpr Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
constexpr Vec2 operator*(float s, Vec2 a) { return {a.x * s, a.y * s}; }
constexpr Vec2 operator/(Vec2 a, float s) { return {a.x / s, a.y / s}; }
constexpr bool operator==(Vec2 a, Vec2 b) { return a.x == b.x && a.y == b.y; }

/// Dot product.
constexpr float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
/// The z of the 3D cross product: positive when b turns clockwise from a on screen.
constexpr float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
/// Euclidean length.
inline float length(Vec2 a) { return std::sqrt(dot(a, a)); }
/// The unit vector at angle radians from +x (clockwise on screen, since y points down).
inline Vec2 direction(float angle) { return {std::cos(angle), std::sin(angle)}; }

/// An axis-aligned rectangle; empty when right < left or bottom < top.
struct Rect {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;

    /// The rectangle of the given centre and half extents.
    static constexpr Rect around(Vec2 centre, Vec2 half) {
        return {centre.x - half.x, centre.y - half.y, centre.x + half.x, centre.y + half.y};
    }
    /// The rectangle from its top-left corner and size.
    static constexpr Rect sized(Vec2 topLeft, Vec2 size) {
        return {topLeft.x, topLeft.y, topLeft.x + size.x, topLeft.y + size.y};
    }

    constexpr float width() const { return right - left; }
    constexpr float height() const { return bottom - top; }
    constexpr Vec2 centre() const { return {(left + right) * 0.5f, (top + bottom) * 0.5f}; }
    constexpr Vec2 halfSize() const { return {width() * 0.5f, height() * 0.5f}; }
    constexpr bool empty() const { return right < left || bottom < top; }

    /// This rectangle grown by margin on every side.
    constexpr Rect expanded(float margin) const {
        return {left - margin, top - margin, right + margin, bottom + margin};
    }
};

/// The smallest rectangle holding both.
constexpr Rect unite(const Rect& a, const Rect& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

/// The overlap of both (empty when they do not meet).
constexpr Rect intersect(const Rect& a, const Rect& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

/// Maps a sprite's design units to pixmap pixels: pixel = offset + scale * design.
/// Uniform scale only, so distances stay distances and edges stay one pixel soft at any size.
struct Transform {
    Vec2 offset;
    float scale = 1.0f;

    constexpr Vec2 toPixels(Vec2 design) const { return offset + design * scale; }
    constexpr Vec2 toDesign(Vec2 pixel) const { return (pixel - offset) / scale; }
    constexpr Rect toPixels(const Rect& design) const {
        return {offset.x + design.left * scale, offset.y + design.top * scale, offset.x + design.right * scale,
                offset.y + design.bottom * scale};
    }
    constexpr Rect toDesign(const Rect& pixels) const {
        return {(pixels.left - offset.x) / scale, (pixels.top - offset.y) / scale, (pixels.right - offset.x) / scale,
                (pixels.bottom - offset.y) / scale};
    }

    /// Fits a design area into a width x height pixmap, centred, keeping its aspect.
    static constexpr Transform fit(const Rect& design, float width, float height) {
        const float s = std::min(width / design.width(), height / design.height());
        const Vec2 size{design.width() * s, design.height() * s};
        return {Vec2{(width - size.x) * 0.5f - design.left * s, (height - size.y) * 0.5f - design.top * s}, s};
    }
};

} // namespace draw
