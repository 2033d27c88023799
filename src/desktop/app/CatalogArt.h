#pragma once
#include "desktop/app/SpriteArt.h"

#include <map>
#include <optional>
#include <string>

namespace desktop {

/// The game's own art: each sprite of the catalogue is drawn the first time it is asked for and kept, so a
/// frame only waits for the sprites it shows. Ids the catalogue does not have give no picture.
class CatalogArt final : public SpriteArt {
public:
    /// Draws every picture at scale times its design size: world sprites are shown larger than they are
    /// designed, and a sharper picture filters down better than a soft one stretches up.
    explicit CatalogArt(float scale = 2.0f) : scale_(scale) {}

    const draw::Image* image(const std::string& id) override;

private:
    float scale_;
    std::map<std::string, std::optional<draw::Image>, std::less<>> images_;
};

} // namespace desktop
