#pragma once
#include "draw/Image.h"

#include <optional>
#include <string>

namespace desktop {

/// Where the renderer gets the picture for a sprite id. The art is drawn in code elsewhere; the renderer
/// uploads what it is given, at the size it needs, and falls back to a plain tinted panel when there is no
/// picture.
class SpriteArt {
public:
    virtual ~SpriteArt() = default;
    /// The picture for id (straight-alpha RGBA) painted at scale times its design size, or none: the
    /// sprite is then drawn as a plain panel. Art that cannot scale may return its one size at any scale.
    virtual std::optional<draw::Image> paint(const std::string& id, float scale) = 0;
};

/// Art that has no pictures: every sprite is a plain panel of its colour.
class PlainArt final : public SpriteArt {
public:
    std::optional<draw::Image> paint(const std::string&, float) override { return std::nullopt; }
};

} // namespace desktop
