/*
 * Composes an item's text by table and switch: itemText takes the name from the family's table,
 * then scytheLine or petLine picks the sentence, while skins share one. Figures read from the
 * items constants are rounded by whole, so those sentences follow a change of the constants. The
 * shares of scythes 2 and 3 are written out in words and need editing by hand if their curves
 * change.
 */
#include "scenes/hub/WardrobeTexts.h"

#include "platform/Numbers.h"
#include "run/ItemEffects.h"

#include <array>
#include <cmath>
#include <cstddef>

namespace wardrobetexts {
namespace {

// Item N is entry N-1 in all three tables, so skin 4 is "Iron Shade"; reordering entries renames
// items.
constexpr std::array<const char*, 7> kSkinNames{"Dusk Robe",  "Ember Horns",   "Lantern Tide", "Iron Shade",
                                                "Straw Monk", "Antler Warden", "Dawn Halo"};
constexpr std::array<const char*, 7> kScytheNames{"Old Crescent", "Soul Splitter", "Bone Saw", "Frost Fang",
                                                  "Willow Leaf",  "Gilded Reach",  "Moonshard"};
constexpr std::array<const char*, 7> kPetNames{"Toby",     "Cerberus", "Samurai", "Dullahan",
                                               "Rat Pack", "Huginn",   "Brick"};

// Rounds to nearest, halves away from zero, so a float result such as 19.9999 reads 20 where a
// bare cast would give 19.
std::string whole(float value) { return engine::formatInt(static_cast<int>(std::lround(value))); }

/// The souls that fill pet `item`, as the run charges it without scythe 4.
std::string charge(int item) { return whole(*items::kPetChargeMax[static_cast<std::size_t>(item - 1)]); }

std::string scytheLine(int item) {
    switch (item) {
    case 2:
        // Draws 0 to 30 of the hundred double a soul (the souls' curve).
        return "About 3 souls in 10 count twice.";
    case 3:
        // Draws 0 to 28 of the hundred break a hazard (the hazards' curve).
        return "About 3 in 10 hazards that hit you break harmlessly.";
    case 4:
        // The minus sign turns a negative divisor into a positive percentage: -5 would read as 20%
        // fewer.
        return "Your pet fills up with about " + whole(100 / -items::kScythe4ChargeDivisor) + "% fewer souls.";
    case 5:
        // The ratio less one is the gain over the normal pickup: a ratio of 1.5 would read as 50%
        // more.
        return "Health pickups heal " + whole(100 * (items::kScythe5HealthGain / items::kHealthGain - 1)) + "% more.";
    case 6:
        return "Special souls turn up more often, earlier in a run.";
    case 7:
        return "Buffs last longer: invincibility " + whole(items::kScythe7InvincibleSeconds) + " s, double souls " +
               whole(items::kScythe7DoubleSoulsSeconds) + " s.";
    default:
        return "A plain blade: it changes nothing in a run.";
    }
}

// The charge is looked up before the switch, so default does not cover a number outside 1 to 7.
// Each sentence supplies its own joint after the opening: a colon, or for pet 2 a space.
std::string petLine(int item) {
    // Pet 1 has no charge.
    const std::string full = item == 1 ? std::string() : "At " + charge(item) + " souls";
    switch (item) {
    case 2:
        return full + " he fetches a soul in reach, all by himself.";
    case 3:
        return full + ": cuts down every obstacle in sight.";
    case 4:
        return full + ": slows time, and calls off a clock's rush.";
    case 5:
        return full + ": a rat swarm sweeps up souls and hazards.";
    case 6:
        return full + ": his flight freezes souls, reaped soon after.";
    case 7:
        return full + ": a short flight that reaps the souls it hits.";
    default:
        return "Good company, with no ability: nothing to charge.";
    }
}

} // namespace

ItemText itemText(ItemFamily family, int item) {
    // Item 0 would wrap round to a huge index, and the tables are read unchecked.
    const auto at = static_cast<std::size_t>(item - 1);
    switch (family) {
    case ItemFamily::Scythe:
        return {kScytheNames[at], scytheLine(item)};
    case ItemFamily::Pet:
        return {kPetNames[at], petLine(item)};
    default:
        return {kSkinNames[at], "A new look: it changes nothing in a run."};
    }
}

} // namespace wardrobetexts
