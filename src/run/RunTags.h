#pragma once
#include "platform/Tag.h"

/// Tags of the run scene, as its components look them up or test them on contact: interned once, so
/// that the tests on every contact and step compare ids.
namespace tags {
inline const engine::Tag Player{"Player"};
inline const engine::Tag Canvas{"Canvas"};
inline const engine::Tag Soul{"Soul"};
inline const engine::Tag SpecialSoul{"SpecialSoul"};
inline const engine::Tag Fuel{"Fuel"};
inline const engine::Tag Stop{"Stop"};
inline const engine::Tag Obstacles{"Obstacles"};
inline const engine::Tag Pet{"Pet"};
inline const engine::Tag Hugin{"Hugin"};
/// The kill zone at the left edge of the play area.
inline const engine::Tag Death{"Death"};
/// The reaper's scythe.
inline const engine::Tag Scythe{"Scythe"};
/// The reaper's body.
inline const engine::Tag ReaperBody{"Grave1"};
/// The rat pet's swarm.
inline const engine::Tag RatSwarm{"RatSwarm"};
/// A sweeper: the clear-screen sweeper, or a soul frozen by the raven.
inline const engine::Tag Sweeper{"Grave2"};
} // namespace tags
