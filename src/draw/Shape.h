#pragma once
#include "draw/Geometry.h"

#include <concepts>

namespace draw {

/// A shape is a signed distance: negative inside, positive outside, zero on the edge, in design units.
/// The painter relies on it never overstating the distance to the edge (it may understate it, as the
/// combinators do away from their seams): it skips or fills whole blocks that a distance proves clear of
/// the edge.
/// bounds() holds every point whose distance is not positive.
template <class S>
concept Shape = requires(const S& shape, Vec2 point) {
    { shape.distance(point) } -> std::convertible_to<float>;
    { shape.bounds() } -> std::convertible_to<Rect>;
};

/// A shape that can hand out, for a small region, a cheaper stand-in with the same distances at every point
/// of that region: a polygon keeps only the edges that can matter there. The painter asks for one per tile
/// along the edge, where it evaluates every pixel.
template <class S>
concept Localizable = Shape<S> && requires(const S& shape, const Rect& region) {
    { shape.local(region) } -> Shape;
};

/// A shape used where it stands, without a copy.
template <Shape S> struct ShapeRef {
    const S* shape;

    float distance(Vec2 p) const { return shape->distance(p); }
    Rect bounds() const { return shape->bounds(); }
};

/// The stand-in for shape over region: its local() when it has one, else the shape itself.
template <Shape S> auto localize(const S& shape, const Rect& region) {
    if constexpr (Localizable<S>) {
        return shape.local(region);
    } else {
        return ShapeRef<S>{&shape};
    }
}

} // namespace draw
