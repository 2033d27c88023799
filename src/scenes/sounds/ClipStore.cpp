/*
 * Renders a clip on first request and remembers the result, even an empty one, so no name is tried
 * twice.
 */
#include "scenes/sounds/ClipStore.h"

#include "scenes/sounds/ClipCatalog.h"

namespace sounds {

const synth::Clip* ClipStore::find(const std::string& resourceName) {
    auto it = made_.find(resourceName);
    if (it == made_.end()) it = made_.emplace(resourceName, makeClip(resourceName)).first;
    return it->second ? &*it->second : nullptr;
}

} // namespace sounds
