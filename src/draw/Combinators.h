#pragma once
#include "draw/Primitives.h"
#include "draw/Shape.h"

#include <algorithm>
#include <cmath>

namespace draw {

/// Points in either shape.
template <Shape A, Shape B> struct Union {
    A first;
    B second;

    float distance(Vec2 p) const { return std::min(first.distance(p), second.distance(p)); }
    Rect bounds() const { return unite(first.bounds(), second.bounds()); }
    auto local(const Rect& region) const {
        using LocalA = decltype(localize(first, region));
        using LocalB = decltype(localize(second, region));
        return Union<LocalA, LocalB>{localize(first, region), localize(second, region)};
    }
};

/// Points of the first shape that are not in the second: bites, eye holes, crescents.
template <Shape A, Shape B> struct Subtract {
    A kept;
    B removed;

    float distance(Vec2 p) const { return std::max(kept.distance(p), -removed.distance(p)); }
    Rect bounds() const { return kept.bounds(); }
    auto local(const Rect& region) const {
        using LocalA = decltype(localize(kept, region));
        using LocalB = decltype(localize(removed, region));
        return Subtract<LocalA, LocalB>{localize(kept, region), localize(removed, region)};
    }
};

/// Points in both shapes.
template <Shape A, Shape B> struct Intersect {
    A first;
    B second;

    float distance(Vec2 p) const { return std::max(first.distance(p), second.distance(p)); }
    Rect bounds() const { return intersect(first.bounds(), second.bounds()); }
    auto local(const Rect& region) const {
        using LocalA = decltype(localize(first, region));
        using LocalB = decltype(localize(second, region));
        return Intersect<LocalA, LocalB>{localize(first, region), localize(second, region)};
    }
};

/// The shape grown by amount on every side (shrunk when negative); growing rounds its corners.
template <Shape S> struct Inflate {
    S shape;
    float amount = 0.0f;

    float distance(Vec2 p) const { return shape.distance(p) - amount; }
    Rect bounds() const { return shape.bounds().expanded(std::max(amount, 0.0f)); }
    auto local(const Rect& region) const {
        return Inflate<decltype(localize(shape, region))>{localize(shape, region), amount};
    }
};

/// A band of the given width centred on the shape's edge: what a stroke paints.
template <Shape S> struct Shell {
    S shape;
    float width = 1.0f;

    float distance(Vec2 p) const { return std::abs(shape.distance(p)) - width * 0.5f; }
    Rect bounds() const { return shape.bounds().expanded(width * 0.5f); }
    auto local(const Rect& region) const {
        return Shell<decltype(localize(shape, region))>{localize(shape, region), width};
    }
};

/// The shape turned by angle radians (clockwise on screen) about pivot.
template <Shape S> struct Rotate {
    S shape;
    float angle = 0.0f;
    Vec2 pivot;

    float distance(Vec2 p) const {
        const Vec2 turn = direction(-angle);
        const Vec2 rel = p - pivot;
        return shape.distance(pivot + Vec2{rel.x * turn.x - rel.y * turn.y, rel.x * turn.y + rel.y * turn.x});
    }
    Rect bounds() const { return turned(shape.bounds(), angle); }
    auto local(const Rect& region) const {
        return Rotate<decltype(localize(shape, region))>{localize(shape, turned(region, -angle)), angle, pivot};
    }

private:
    /// The box holding rect once it is turned by the given radians about pivot.
    Rect turned(const Rect& rect, float by) const {
        const Vec2 turn = direction(by);
        Rect out{pivot.x, pivot.y, pivot.x, pivot.y};
        bool first = true;
        for (const Vec2 corner : {Vec2{rect.left, rect.top}, Vec2{rect.right, rect.top}, Vec2{rect.left, rect.bottom},
                                  Vec2{rect.right, rect.bottom}}) {
            const Vec2 rel = corner - pivot;
            const Vec2 moved = pivot + Vec2{rel.x * turn.x - rel.y * turn.y, rel.x * turn.y + rel.y * turn.x};
            const Rect point{moved.x, moved.y, moved.x, moved.y};
            out = first ? point : unite(out, point);
            first = false;
        }
        return out;
    }
};

/// The shape moved by offset: one drawing reused at several places.
template <Shape S> struct Translate {
    S shape;
    Vec2 offset;

    float distance(Vec2 p) const { return shape.distance(p - offset); }
    Rect bounds() const {
        const Rect r = shape.bounds();
        return {r.left + offset.x, r.top + offset.y, r.right + offset.x, r.bottom + offset.y};
    }
    auto local(const Rect& region) const {
        const Rect moved{region.left - offset.x, region.top - offset.y, region.right - offset.x,
                         region.bottom - offset.y};
        return Translate<decltype(localize(shape, moved))>{localize(shape, moved), offset};
    }
};

/// The union of any number of shapes.
template <Shape A, Shape B, Shape... More> auto unite(A a, B b, More... more) {
    if constexpr (sizeof...(More) == 0) {
        return Union<A, B>{std::move(a), std::move(b)};
    } else {
        return unite(Union<A, B>{std::move(a), std::move(b)}, std::move(more)...);
    }
}

/// kept without removed.
template <Shape A, Shape B> Subtract<A, B> subtract(A kept, B removed) { return {std::move(kept), std::move(removed)}; }

/// The overlap of two shapes.
template <Shape A, Shape B> Intersect<A, B> intersect(A first, B second) {
    return {std::move(first), std::move(second)};
}

/// shape grown by amount (shrunk when negative).
template <Shape S> Inflate<S> inflate(S shape, float amount) { return {std::move(shape), amount}; }

/// The band of the given width centred on shape's edge.
template <Shape S> Shell<S> shell(S shape, float width) { return {std::move(shape), width}; }

/// shape turned by angle radians about pivot.
template <Shape S> Rotate<S> rotate(S shape, float angle, Vec2 pivot) { return {std::move(shape), angle, pivot}; }

/// shape moved by offset.
template <Shape S> Translate<S> translate(S shape, Vec2 offset) { return {std::move(shape), offset}; }

/// A disc with a bite of another disc taken out of it: moons and scythe blades.
using Crescent = Subtract<Circle, Circle>;

/// The crescent left of body once bite is removed.
inline Crescent crescent(Circle body, Circle bite) { return {body, bite}; }

} // namespace draw
