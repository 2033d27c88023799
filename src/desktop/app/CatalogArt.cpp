#include "desktop/app/CatalogArt.h"

#include "scenes/art/SpriteCatalog.h"

namespace desktop {

const draw::Image* CatalogArt::image(const std::string& id) {
    auto it = images_.find(id);
    if (it == images_.end()) it = images_.emplace(id, art::makeSprite(id, scale_)).first;
    return it->second ? &*it->second : nullptr;
}

} // namespace desktop
