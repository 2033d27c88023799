#pragma once
// The sprite ids of the hub's farm: the graveyard at night, its graves, the plants the three special
// souls grow into, and the farm's interface pieces. The catalogue draws each under the same id; the seed
// menu shows the run's own special souls (runsprites::SwindlerSoul, ArmoredSoul, MoneySoul), and the
// progress bars, dialog and notices use the shared interface pieces.

namespace farmsprites {

// The graveyard.
/// The farm's backdrop, 640 x 360: a graveyard under a night sky, fenced, with room for three graves.
inline constexpr const char* Graveyard = "farm/graveyard";
/// An owned grave, 200 x 160: a headstone over a dark bed of earth where a plant can stand.
inline constexpr const char* Grave = "farm/grave";
/// The sign on a grave that is still for sale, 140 x 120: a wooden board with a soul coin on it.
inline constexpr const char* ForSale = "farm/for-sale";
/// The mark over an empty owned grave inviting a planting, 100 x 100: a glowing arrow over a trowel.
inline constexpr const char* PlantHere = "farm/plant-here";
/// The gleam that rises from a grave just bought, 160 x 160.
inline constexpr const char* Sparkle = "farm/sparkle";

// The plants, 160 x 200 each, standing on the bottom edge.
/// Every kind's first stage: a sprout with two leaves.
inline constexpr const char* Seedling = "farm/seedling";
/// Every kind's second stage: a young stem with a closed bud.
inline constexpr const char* Sprout = "farm/sprout";
/// The third stage of each kind: its colour and leaf shape tell the kinds apart.
inline constexpr const char* SwindlerBud = "farm/swindler-bud";
inline constexpr const char* ArmoredBud = "farm/armored-bud";
inline constexpr const char* MoneyBud = "farm/money-bud";
/// Each kind ripe: open, glowing, bearing its soul.
inline constexpr const char* SwindlerRipe = "farm/swindler-ripe";
inline constexpr const char* ArmoredRipe = "farm/armored-ripe";
inline constexpr const char* MoneyRipe = "farm/money-ripe";

// The interface.
/// The main menu's way to the farm, 120 x 120: a round button with a little gate and a sprout.
inline constexpr const char* MenuButton = "farm/ui/farm";
/// The harvest button over a ripe grave, 120 x 120: a sickle in a round gold button.
inline constexpr const char* HarvestButton = "farm/ui/harvest";

} // namespace farmsprites
