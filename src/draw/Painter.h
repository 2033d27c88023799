#pragma once
#include "draw/Combinators.h"
#include "draw/Geometry.h"
#include "draw/Looks.h"
#include "draw/Paint.h"
#include "draw/Palette.h"
#include "draw/Pixmap.h"
#include "draw/Rasterizer.h"
#include "draw/Shape.h"

namespace draw {

/// The weight of every sprite's outline, in design units: one weight keeps the cast looking like one set.
inline constexpr float kOutline = 3.0f;

/// Draws shapes onto a pixmap with soft one-pixel edges and source-over blending. Shapes and paints are
/// given in design units; the transform maps them to the pixmap, so one drawing serves every size.
class Painter {
public:
    /// A painter on pixmap, mapping design units through transform.
    explicit Painter(Pixmap& pixmap, const Transform& transform = {}) : m_raster(pixmap, transform) {}

    const Transform& transform() const { return m_raster.transform(); }
    void setTransform(const Transform& transform) { m_raster.setTransform(transform); }

    /// Paints the inside of shape.
    template <Shape S, Paint P> void fill(const S& shape, const P& paint) {
        m_raster.draw(shape, paint, looks::Fill{});
    }
    template <Shape S> void fill(const S& shape, const Rgba& colour) { fill(shape, Solid{colour}); }

    /// Paints a band of the given width (design units) centred on shape's edge.
    template <Shape S, Paint P> void stroke(const S& shape, float width, const P& paint) {
        fill(Shell<S>{shape, width}, paint);
    }
    template <Shape S> void stroke(const S& shape, float width, const Rgba& colour) {
        stroke(shape, width, Solid{colour});
    }

    /// The house outline: a kOutline stroke in ink.
    template <Shape S> void outline(const S& shape) { stroke(shape, kOutline, palette::kInk); }

    /// Fills shape and outlines it, in one pass: the usual way a sprite part is drawn.
    template <Shape S, Paint P> void fillOutlined(const S& shape, const P& paint) {
        m_raster.draw(shape, paint, looks::Inked{kOutline * transform().scale * 0.5f, premultiply(palette::kInk)});
    }
    template <Shape S> void fillOutlined(const S& shape, const Rgba& colour) { fillOutlined(shape, Solid{colour}); }

    /// A soft halo of colour around shape that fades to nothing at reach design units from its edge. Drawn
    /// before the shape itself, it sits under it; its opacity is the colour's.
    template <Shape S> void glow(const S& shape, const Rgba& colour, float reach) {
        m_raster.draw(shape, Solid{colour}, looks::Halo{reach * transform().scale});
    }

private:
    Rasterizer m_raster;
};

} // namespace draw
