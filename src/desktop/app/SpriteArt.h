#pragma once
#include "draw/Image.h"

#include <string>

namespace desktop {

/// Where the renderer gets the picture for a sprite id. The art is drawn in code elsewhere; the renderer
/// only uploads what it is given and falls back to a plain tinted panel when there is no picture.
class SpriteArt {
public:
    virtual ~SpriteArt() = default;
    /// The picture for id (straight-alpha RGBA), or none: the sprite is then drawn as a plain panel.
    virtual const draw::Image* image(const std::string& id) = 0;
};

/// Art that has no pictures: every sprite is a plain panel of its colour.
class PlainArt final : public SpriteArt {
public:
    const draw::Image* image(const std::string&) override { return nullptr; }
};

} // namespace desktop
