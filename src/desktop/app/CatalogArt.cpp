/*
 * Hands id and scale straight to the sprite maker and returns its optional result unchanged.
 */
#include "desktop/app/CatalogArt.h"

#include "scenes/art/SpriteCatalog.h"

namespace desktop {

std::optional<draw::Image> CatalogArt::paint(const std::string& id, float scale) { return art::makeSprite(id, scale); }

} // namespace desktop
