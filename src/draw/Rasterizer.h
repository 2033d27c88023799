#pragma once
#include "draw/Geometry.h"
#include "draw/Paint.h"
#include "draw/Pixmap.h"
#include "draw/Shape.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <vector>

namespace draw {

/// Walks the pixmap pixels a shape can reach and lays a look on them. Work goes where the edge is: whole
/// blocks that a distance proves clear of it are skipped or filled at once, and only the tiles it crosses
/// are evaluated pixel by pixel.
class Rasterizer {
public:
    Rasterizer(Pixmap& pixmap, const Transform& transform)
        : m_pixmap(pixmap), m_transform(transform), m_unitsPerPixel(1.0f / transform.scale) {}

    const Transform& transform() const { return m_transform; }
    void setTransform(const Transform& transform) {
        m_transform = transform;
        m_unitsPerPixel = 1.0f / transform.scale;
    }

    /// Lays look, with paint, over the pixels around shape.
    template <Shape S, Paint P, class Look> void draw(const S& shape, const P& paint, const Look& look);

private:
    /// Pixels are visited in square tiles of this side.
    static constexpr int kTile = 8;
    /// The largest block tested as one before it is split into four.
    static constexpr int kBlock = 64;

    static constexpr float kDeepInside = -1e9f;

    /// A span of pixmap pixels: columns [left, right), rows [top, bottom).
    struct PixelArea {
        int left;
        int top;
        int right;
        int bottom;
    };

    /// The transform's inverse, multiplying where it would divide: this runs for every pixel.
    Vec2 toDesign(Vec2 pixel) const { return (pixel - m_transform.offset) * m_unitsPerPixel; }

    template <Shape S> float pixelDistance(const S& shape, Vec2 pixel) const {
        return shape.distance(toDesign(pixel)) * m_transform.scale;
    }

    PixelArea areaAround(const Rect& design, float reach) const;

    template <Shape S, Paint P, class Look>
    void drawBlock(const S& shape, const P& paint, const Look& look, const PixelArea& block);
    template <Shape S, Paint P, class Look>
    void drawEdgeTile(const S& shape, const P& paint, const Look& look, const PixelArea& tile);
    template <Shape S, Paint P, class Look>
    void drawSoft(const S& shape, const P& paint, const Look& look, const PixelArea& area);
    template <Paint P, class Look> void fillInside(const P& paint, const Look& look, const PixelArea& area);
    template <Paint P, class Look>
    void blend(const P& paint, const Look& look, const PixelArea& area, const auto& distanceAt);

    Pixmap& m_pixmap;
    Transform m_transform;
    float m_unitsPerPixel;
};

inline Rasterizer::PixelArea Rasterizer::areaAround(const Rect& design, float reach) const {
    const Rect area = m_transform.toPixels(design).expanded(reach + 1.0f);
    return {std::max(0, static_cast<int>(std::floor(area.left))), std::max(0, static_cast<int>(std::floor(area.top))),
            std::min(m_pixmap.width(), static_cast<int>(std::ceil(area.right))),
            std::min(m_pixmap.height(), static_cast<int>(std::ceil(area.bottom)))};
}

template <Shape S, Paint P, class Look> void Rasterizer::draw(const S& shape, const P& paint, const Look& look) {
    const Rect design = shape.bounds();
    if (design.empty()) {
        return;
    }
    const PixelArea area = areaAround(design, look.reach);
    if (area.left >= area.right || area.top >= area.bottom) {
        return;
    }
    if constexpr (Look::soft) {
        drawSoft(shape, paint, look, area);
        return;
    }
    for (int y = area.top; y < area.bottom; y += kBlock) {
        for (int x = area.left; x < area.right; x += kBlock) {
            drawBlock(shape, paint, look, {x, y, std::min(x + kBlock, area.right), std::min(y + kBlock, area.bottom)});
        }
    }
}

// One distance at a block's centre settles the whole block when the edge is further away than the block's
// half diagonal (a distance never overstates how near the edge is); otherwise the block splits into four,
// down to single tiles, whose pixels are evaluated one by one.
template <Shape S, Paint P, class Look>
void Rasterizer::drawBlock(const S& shape, const P& paint, const Look& look, const PixelArea& block) {
    const float width = static_cast<float>(block.right - block.left);
    const float height = static_cast<float>(block.bottom - block.top);
    const float halfDiagonal = 0.5f * length(Vec2{width, height});
    const float d = pixelDistance(shape, Vec2{(block.left + block.right) * 0.5f, (block.top + block.bottom) * 0.5f});
    if (d - halfDiagonal >= look.reach) {
        return;
    }
    if (d + halfDiagonal <= look.solid) {
        fillInside(paint, look, block);
        return;
    }
    if (width > kTile || height > kTile) {
        // Halves rounded up to whole tiles, so that the leaves stay aligned tiles.
        const auto middle = [](int from, int to) {
            return to - from > kTile ? from + (to - from + 2 * kTile - 1) / (2 * kTile) * kTile : to;
        };
        const int midX = middle(block.left, block.right);
        const int midY = middle(block.top, block.bottom);
        for (const PixelArea part :
             {PixelArea{block.left, block.top, midX, midY}, PixelArea{midX, block.top, block.right, midY},
              PixelArea{block.left, midY, midX, block.bottom}, PixelArea{midX, midY, block.right, block.bottom}}) {
            if (part.left < part.right && part.top < part.bottom) {
                drawBlock(shape, paint, look, part);
            }
        }
        return;
    }
    drawEdgeTile(shape, paint, look, block);
}

// Along the edge every pixel is evaluated, by a stand-in that only knows this tile.
template <Shape S, Paint P, class Look>
void Rasterizer::drawEdgeTile(const S& shape, const P& paint, const Look& look, const PixelArea& tile) {
    const Rect pixelCentres{static_cast<float>(tile.left) + 0.5f, static_cast<float>(tile.top) + 0.5f,
                            static_cast<float>(tile.right) - 0.5f, static_cast<float>(tile.bottom) - 0.5f};
    const auto local = localize(shape, m_transform.toDesign(pixelCentres));
    blend(paint, look, tile, [&](Vec2 pixel) { return pixelDistance(local, pixel); });
}

// A soft look takes its distances from a grid of tile corners, blended across each tile: two distances per
// tile (a corner and the check at the centre) instead of one per pixel. Away from the edge distances are
// nearly linear over a tile. Every point of a tile lies within its half diagonal of some corner, which
// bounds what the tile holds.
template <Shape S, Paint P, class Look>
void Rasterizer::drawSoft(const S& shape, const P& paint, const Look& look, const PixelArea& area) {
    const auto cornersAlong = [](int from, int to) {
        std::vector<int> corners;
        for (int at = from; at < to; at += kTile) {
            corners.push_back(at);
        }
        corners.push_back(to);
        return corners;
    };
    const std::vector<int> xs = cornersAlong(area.left, area.right);
    const std::vector<int> ys = cornersAlong(area.top, area.bottom);
    const std::size_t stride = xs.size();
    std::vector<float> grid(xs.size() * ys.size());
    for (std::size_t j = 0; j < ys.size(); ++j) {
        for (std::size_t i = 0; i < xs.size(); ++i) {
            grid[j * stride + i] = pixelDistance(shape, Vec2{static_cast<float>(xs[i]), static_cast<float>(ys[j])});
        }
    }
    for (std::size_t j = 0; j + 1 < ys.size(); ++j) {
        for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
            const PixelArea tile{xs[i], ys[j], xs[i + 1], ys[j + 1]};
            const float topLeft = grid[j * stride + i];
            const float topRight = grid[j * stride + i + 1];
            const float bottomLeft = grid[(j + 1) * stride + i];
            const float bottomRight = grid[(j + 1) * stride + i + 1];
            const float width = static_cast<float>(tile.right - tile.left);
            const float height = static_cast<float>(tile.bottom - tile.top);
            const float halfDiagonal = 0.5f * length(Vec2{width, height});
            const float nearest = std::min(std::min(topLeft, topRight), std::min(bottomLeft, bottomRight));
            const float furthest = std::max(std::max(topLeft, topRight), std::max(bottomLeft, bottomRight));
            if (nearest - halfDiagonal >= look.reach) {
                continue;
            }
            if (furthest + halfDiagonal <= look.solid) {
                fillInside(paint, look, tile);
                continue;
            }
            // Where the edge may cross the tile, or the blend misses the true distance at the tile's centre
            // (round a corner, along the ridge between two edges), distances bend too sharply to blend.
            const float blendedCentre = 0.25f * (topLeft + topRight + bottomLeft + bottomRight);
            const float trueCentre =
                pixelDistance(shape, Vec2{(tile.left + tile.right) * 0.5f, (tile.top + tile.bottom) * 0.5f});
            if (nearest - halfDiagonal <= 0.0f || std::abs(blendedCentre - trueCentre) > look.blendTolerance()) {
                drawEdgeTile(shape, paint, look, tile);
                continue;
            }
            const Vec2 origin{static_cast<float>(tile.left), static_cast<float>(tile.top)};
            blend(paint, look, tile, [=](Vec2 pixel) {
                const float u = (pixel.x - origin.x) / width;
                const float v = (pixel.y - origin.y) / height;
                const float upper = topLeft + (topRight - topLeft) * u;
                const float lower = bottomLeft + (bottomRight - bottomLeft) * u;
                return upper + (lower - upper) * v;
            });
        }
    }
}

// Well inside the edge a look lays what it lays deep inside. With one colour everywhere that is the same
// for every pixel, and an opaque one simply replaces what was there.
template <Paint P, class Look> void Rasterizer::fillInside(const P& paint, const Look& look, const PixelArea& area) {
    if constexpr (std::is_same_v<P, Solid>) {
        const Pixel laid = look(kDeepInside, paint.pixel);
        for (int y = area.top; y < area.bottom; ++y) {
            Pixel* row = m_pixmap.row(y);
            if (laid.a >= 1.0f) {
                std::fill(row + area.left, row + area.right, laid);
            } else {
                for (int x = area.left; x < area.right; ++x) {
                    row[x] = over(laid, row[x], 1.0f);
                }
            }
        }
    } else {
        blend(paint, look, area, [](Vec2) { return kDeepInside; });
    }
}

template <Paint P, class Look>
void Rasterizer::blend(const P& paint, const Look& look, const PixelArea& area, const auto& distanceAt) {
    for (int y = area.top; y < area.bottom; ++y) {
        Pixel* row = m_pixmap.row(y);
        const float py = static_cast<float>(y) + 0.5f;
        for (int x = area.left; x < area.right; ++x) {
            const Vec2 pixel{static_cast<float>(x) + 0.5f, py};
            const float d = distanceAt(pixel);
            if (d < look.reach) {
                row[x] = over(look(d, paint.at(toDesign(pixel))), row[x], 1.0f);
            }
        }
    }
}

} // namespace draw
