#pragma once
// The drifting objects of a run and the effects they leave, as templates the run instantiates.
#include "platform/Curve.h"
#include "platform/Engine.h"
#include "run/RunSlots.h"

#include <array>

namespace runtemplates {

/// The ordinary soul, tagged "Soul".
engine::Template soul();
/// The three special souls, tagged "SpecialSoul".
engine::Template armoredSoul();
engine::Template moneySoul();
engine::Template swindlerSoul();
/// The health pickup, tagged "Fuel".
engine::Template healthPickup();
/// The hazards; all three carry "Obstacles", so the samurai clears every one of them.
engine::Template obstacle();
engine::Template jester();
engine::Template clock();
/// The random object spawner with its six slots and its curve.
engine::Template randomObjectSpawner();
/// The invincibility shield that follows the reaper.
engine::Template shield();

/// What the spawner's slots hold, slot by slot: the obstacle stands in for a rationed jester.
enum class SpawnKind { Obstacle, Clock, Jester, ArmoredSoul, MoneySoul, SwindlerSoul };
static_assert(static_cast<int>(SpawnKind::Jester) == static_cast<int>(SpawnSlot::Jester));
static_assert(static_cast<int>(SpawnKind::Obstacle) == static_cast<int>(SpawnSlot::Fallback));
using ::kSpawnSlots;
/// The spawner's draw-to-slot curve, keys in full.
engine::Curve spawnerCurve();

/// The run controller's wave templates: 0 soul, 1 spawner, 2 health pickup, 3 swindler soul.
std::array<engine::Template, 4> waveObjects();

} // namespace runtemplates
