#pragma once
#include <string_view>

/// Tags of the run scene, as its components look them up or test them on contact.
namespace tags {
inline constexpr std::string_view Player = "Player";
inline constexpr std::string_view Canvas = "Canvas";
inline constexpr std::string_view Soul = "Soul";
inline constexpr std::string_view SpecialSoul = "SpecialSoul";
inline constexpr std::string_view Fuel = "Fuel";
inline constexpr std::string_view Stop = "Stop";
inline constexpr std::string_view Obstacles = "Obstacles";
inline constexpr std::string_view Pet = "Pet";
inline constexpr std::string_view Hugin = "Hugin";
/// The kill zone at the left edge of the play area.
inline constexpr std::string_view Death = "Death";
/// The reaper's scythe.
inline constexpr std::string_view Scythe = "Scythe";
/// The reaper's body.
inline constexpr std::string_view ReaperBody = "Grave1";
/// The rat pet's swarm.
inline constexpr std::string_view RatSwarm = "RatSwarm";
/// A sweeper: the clear-screen sweeper, or a soul frozen by the raven.
inline constexpr std::string_view Sweeper = "Grave2";
} // namespace tags
