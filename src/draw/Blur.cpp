#include "draw/Blur.h"

#include <algorithm>
#include <vector>

namespace draw {

namespace {

// Samples are either pixmap pixels or single coverage values; the passes below work on both.
inline void add(Pixel& sum, const Pixel& p) {
    sum.r += p.r;
    sum.g += p.g;
    sum.b += p.b;
    sum.a += p.a;
}
inline void subtract(Pixel& sum, const Pixel& p) {
    sum.r -= p.r;
    sum.g -= p.g;
    sum.b -= p.b;
    sum.a -= p.a;
}
// Running sums drift by rounding as samples come and go; a sum of nothing must not end up below zero.
inline Pixel scaled(const Pixel& p, float s) {
    return {std::max(p.r * s, 0.0f), std::max(p.g * s, 0.0f), std::max(p.b * s, 0.0f), std::max(p.a * s, 0.0f)};
}
inline void add(float& sum, float v) { sum += v; }
inline void subtract(float& sum, float v) { sum -= v; }
inline float scaled(float v, float s) { return std::max(v * s, 0.0f); }

/// One box pass along every row of source, written to target.
template <class Sample> void blurRows(const Sample* source, Sample* target, int width, int height, int radius) {
    const float scale = 1.0f / static_cast<float>(2 * radius + 1);
    for (int y = 0; y < height; ++y) {
        const Sample* in = source + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        Sample* out = target + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        Sample sum{};
        for (int x = 0; x < std::min(radius, width); ++x) {
            add(sum, in[x]);
        }
        for (int x = 0; x < width; ++x) {
            if (x + radius < width) {
                add(sum, in[x + radius]);
            }
            out[x] = scaled(sum, scale);
            if (x - radius >= 0) {
                subtract(sum, in[x - radius]);
            }
        }
    }
}

/// One box pass down every column at once: a row of running sums keeps the walk in memory order.
template <class Sample>
void blurColumns(const Sample* source, Sample* target, int width, int height, int radius, std::vector<Sample>& sums) {
    const float scale = 1.0f / static_cast<float>(2 * radius + 1);
    const auto rowOf = [&](const Sample* plane, int y) {
        return plane + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
    };
    sums.assign(static_cast<std::size_t>(width), Sample{});
    for (int y = 0; y < std::min(radius, height); ++y) {
        const Sample* in = rowOf(source, y);
        for (int x = 0; x < width; ++x) {
            add(sums[x], in[x]);
        }
    }
    for (int y = 0; y < height; ++y) {
        if (y + radius < height) {
            const Sample* in = rowOf(source, y + radius);
            for (int x = 0; x < width; ++x) {
                add(sums[x], in[x]);
            }
        }
        Sample* out = target + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        for (int x = 0; x < width; ++x) {
            out[x] = scaled(sums[x], scale);
        }
        if (y - radius >= 0) {
            const Sample* in = rowOf(source, y - radius);
            for (int x = 0; x < width; ++x) {
                subtract(sums[x], in[x]);
            }
        }
    }
}

/// passes box passes over a width x height plane, in place.
template <class Sample> void blurPlane(Sample* plane, int width, int height, int radius, int passes) {
    if (radius <= 0 || width <= 0 || height <= 0) {
        return;
    }
    std::vector<Sample> scratch(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    std::vector<Sample> sums;
    for (int pass = 0; pass < passes; ++pass) {
        blurRows(plane, scratch.data(), width, height, radius);
        blurColumns(scratch.data(), plane, width, height, radius, sums);
    }
}

} // namespace

void boxBlur(Pixmap& pixmap, int radius) {
    blurPlane(pixmap.pixels().data(), pixmap.width(), pixmap.height(), radius, 1);
}

void softBlur(Pixmap& pixmap, int radius) {
    blurPlane(pixmap.pixels().data(), pixmap.width(), pixmap.height(), radius, 3);
}

void addHalo(Pixmap& pixmap, const Rgba& colour, int reach) {
    // Only coverage is blurred, one channel instead of four; the tint is applied afterwards.
    const std::span<Pixel> pixels = pixmap.pixels();
    std::vector<float> mask(pixels.size());
    std::transform(pixels.begin(), pixels.end(), mask.begin(), [](const Pixel& p) { return p.a; });
    blurPlane(mask.data(), pixmap.width(), pixmap.height(), std::max(1, reach / 3), 3);
    const Pixel tint = premultiply(colour);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const float strength = mask[i];
        const Pixel halo{tint.r * strength, tint.g * strength, tint.b * strength, tint.a * strength};
        // The picture stays on top: the halo is laid under it (destination-over).
        pixels[i] = over(pixels[i], halo, 1.0f);
    }
}

} // namespace draw
