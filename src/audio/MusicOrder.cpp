#include "audio/MusicOrder.h"

#include "audio/MusicClips.h"
#include "progress/GameController.h"

#include <algorithm>

namespace {

/// The loop of the last equipped item of a family, as the music players choose; the first loop when
/// nothing is known or nothing is equipped.
template <std::size_t N>
const char* equippedLoop(const GameController* progress, ItemFamily family, const std::array<const char*, N>& loops) {
    const char* chosen = loops.front();
    if (!progress) return chosen;
    const EquippedFlags flags = progress->equipped(family);
    for (std::size_t i = 0; i < N; ++i)
        if (flags[i]) chosen = loops[i];
    return chosen;
}

} // namespace

std::vector<std::string> musicByLikelyNeed(const GameController* progress, bool runFirst) {
    const char* hub = equippedLoop(progress, ItemFamily::Furniture, musicclips::kFurnitureSets);
    const char* run = equippedLoop(progress, ItemFamily::Theme, musicclips::kThemes);
    std::vector<std::string> order;
    const auto add = [&order](const char* name) {
        if (std::find(order.begin(), order.end(), name) == order.end()) order.emplace_back(name);
    };
    add(runFirst ? run : hub);
    add(runFirst ? hub : run);
    add(musicclips::kFarm);
    for (const char* name : musicclips::kFurnitureSets)
        add(name);
    for (const char* name : musicclips::kThemes)
        add(name);
    return order;
}
