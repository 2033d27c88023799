#include "scenes/sounds/ClipStore.h"

#include "scenes/sounds/ClipCatalog.h"

#include <map>
#include <optional>

namespace sounds {
namespace {

std::map<std::string, std::optional<synth::Clip>, std::less<>>& made() {
    static std::map<std::string, std::optional<synth::Clip>, std::less<>> clips;
    return clips;
}

} // namespace

const synth::Clip* ClipStore::find(const std::string& resourceName) {
    auto& clips = made();
    auto it = clips.find(resourceName);
    if (it == clips.end()) it = clips.emplace(resourceName, makeClip(resourceName)).first;
    return it->second ? &*it->second : nullptr;
}

float ClipStore::length(const std::string& resourceName) {
    const synth::Clip* clip = find(resourceName);
    return clip ? clip->seconds() : -1.0f;
}

} // namespace sounds
