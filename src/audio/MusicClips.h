#pragma once
#include <array>

/// The resource names of the music loops: one home for the players that load them and for the desktop
/// program, which makes them before their first play.
namespace musicclips {

/// The hub's loops of furniture sets 0, 1 and 2 (basic, japanese, norse), told by `furniture1E` to
/// `furniture3E`.
inline constexpr std::array<const char*, 3> kFurnitureSets{"ZizeHome", "JapanHUB", "ValhalaHUB"};
/// The loop of the farm view.
inline constexpr const char* kFarm = "Farm";
/// The run's loops of themes 1 to 4, told by `theme1E` to `theme4E`.
inline constexpr std::array<const char*, 4> kThemes{"MainTheme", "Japanese Theme_mixdown", "Valhalla_mixdown",
                                                    "Stonewall"};

} // namespace musicclips
