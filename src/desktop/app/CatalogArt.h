#pragma once
#include "desktop/app/SpriteArt.h"

namespace desktop {

/// The game's own art: each sprite of the catalogue painted by code at the scale asked for. Nothing is
/// kept here: the renderer keeps what it uploaded. Ids the catalogue does not have give no picture.
class CatalogArt final : public SpriteArt {
public:
    std::optional<draw::Image> paint(const std::string& id, float scale) override;
};

} // namespace desktop
