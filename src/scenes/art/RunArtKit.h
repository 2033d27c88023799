#pragma once
#include "draw/Painter.h"
#include "draw/Polygon.h"

#include <cmath>
#include <numbers>
#include <vector>

// Small drawing helpers shared by the run's sprites.
namespace art::kit {

inline constexpr float kPi = std::numbers::pi_v<float>;

/// count points along the quadratic curve from start to end bent towards control, end included.
inline void addCurve(std::vector<draw::Vec2>& points, draw::Vec2 start, draw::Vec2 control, draw::Vec2 end, int count) {
    for (int i = 1; i <= count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(count);
        const float u = 1 - t;
        points.push_back(start * (u * u) + control * (2 * u * t) + end * (t * t));
    }
}

/// A vertical gradient from top to bottom.
inline draw::LinearGradient vertical(float top, float bottom, const draw::Rgba& from, const draw::Rgba& to) {
    return draw::LinearGradient{{0, top}, {0, bottom}, draw::Ramp(from, to)};
}

/// A deterministic scatter in [0, 1): the same stars and stones every time a sprite is drawn.
inline float scatter(int i, int salt) {
    const float v = std::sin(static_cast<float>(i) * 12.9898f + static_cast<float>(salt) * 78.233f) * 43758.5453f;
    return v - std::floor(v);
}

/// One wave of a skyline: amplitude and whole cycles across the tile, so that both ends meet.
struct Wave {
    float amplitude;
    int cycles;
    float phase;
};

/// The land below a skyline that repeats across width: its height at x is base plus the waves; closed
/// below bottom. Whole cycles make the left end's height the right end's, so copies join seamlessly.
/// Drawn as pieces of steps / kSkylinePieces edges each, overlapping by a step: a polygon costs all of its
/// edges at every pixel near them, so one long outline of many edges would be slow.
inline constexpr int kSkylinePieces = 8;

template <std::size_t N, class Use>
void skyline(float width, float base, float bottom, const Wave (&waves)[N], int steps, const Use& use) {
    const float stepWidth = width / static_cast<float>(steps);
    const auto height = [&](float x) {
        float y = base;
        for (const Wave& w : waves)
            y += w.amplitude * std::sin(2 * kPi * static_cast<float>(w.cycles) * x / width + w.phase);
        return y;
    };
    for (int piece = 0; piece < kSkylinePieces; ++piece) {
        // One step beyond each end of the piece, so that the outline crosses the tile's edges the same way.
        const int first = piece * steps / kSkylinePieces - 1;
        const int last = (piece + 1) * steps / kSkylinePieces + 1;
        std::vector<draw::Vec2> points;
        points.reserve(static_cast<std::size_t>(last - first) + 3);
        points.push_back({stepWidth * static_cast<float>(first), bottom + 2});
        for (int i = first; i <= last; ++i) {
            const float x = stepWidth * static_cast<float>(i);
            points.push_back({x, height(x)});
        }
        points.push_back({stepWidth * static_cast<float>(last), bottom + 2});
        use(draw::Polygon(std::move(points)));
    }
}

/// Fills the land below a skyline down to bottom: the wavy strip as the skyline's pieces, the solid ground
/// below it as one box.
template <std::size_t N, class P>
void fillLand(draw::Painter& p, float width, float base, float bottom, const Wave (&waves)[N], const P& paint,
              int steps = 96) {
    float depth = 0;
    for (const Wave& w : waves)
        depth += std::abs(w.amplitude);
    const float floor = base + depth + 1;
    skyline(width, base, floor, waves, steps, [&](const draw::Polygon& piece) { p.fill(piece, paint); });
    p.fill(draw::Box{{-4, floor, width + 4, bottom + 2}}, paint);
}

/// A four-pointed star of the given reach and waist: sparkles and glints.
inline draw::Polygon star4(draw::Vec2 c, float reach, float waist) {
    return draw::Polygon{{c.x, c.y - reach},         {c.x + waist, c.y - waist}, {c.x + reach, c.y},
                         {c.x + waist, c.y + waist}, {c.x, c.y + reach},         {c.x - waist, c.y + waist},
                         {c.x - reach, c.y},         {c.x - waist, c.y - waist}};
}

} // namespace art::kit
