#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>

namespace daily {

/// The things a player does that a challenge can count. Each kind counts one or two of them.
enum class Event : uint8_t {
    PetAbility,  ///< a pet ability used: the pet button, or the dog's own fetch
    RunDistance, ///< the distance of a run that ended by death (never a quit from the pause menu)
    RunScore,    ///< the souls of a run that ended by death
    BuffUsed,    ///< a clear-screen, invincibility or double-souls buff spent
    SpecialSoul, ///< an armoured, money or swindler soul collected
    Harvest,     ///< a plant harvested on the farm
    Planting,    ///< a special soul planted on the farm
};

/// A set of events, small enough to live in the kinds table.
class Events {
public:
    /// The events listed.
    constexpr Events(std::initializer_list<Event> events) {
        for (const Event e : events)
            bits_ = uint8_t(bits_ | bit(e));
    }
    /// Whether the set holds that event.
    constexpr bool has(Event e) const { return (bits_ & bit(e)) != 0; }

private:
    static constexpr uint8_t bit(Event e) { return uint8_t(1u << uint8_t(e)); }
    uint8_t bits_ = 0;
};

/// What completing a kind pays, once. Souls go to the purse, buffs to the held counts.
struct Reward {
    int32_t souls = 0;              ///< added to the purse
    int32_t clearScreenBuffs = 0;   ///< added to `ClearScreenBuff`
    int32_t invincibilityBuffs = 0; ///< added to `InvincibilityBuff`
};

/// One kind of daily challenge.
struct Kind {
    /// What adds to its progress: 1 per event, or the run's distance or souls.
    Events counts;
    /// Progress at which it is complete (reaching it is enough).
    float target;
    /// Must be met within one run: the progress goes back to 0 when a run ends without completing it.
    bool singleRun;
    /// Paid once, when the progress reaches the target.
    Reward reward;
};

/// How many kinds there are; the day's draw is uniform over 0 to kKindCount - 1.
inline constexpr int kKindCount = 13;

// clang-format off
/// Every kind, by its number: the one table that counting, resetting and rewarding read.
inline constexpr std::array<Kind, kKindCount> kKinds{{
    //  counts                                    target   single  reward: souls clear invincible
    {{Event::PetAbility},                         2,       true,   {200, 0, 0}},
    {{Event::PetAbility},                         5,       false,  {0,   1, 0}},
    {{Event::RunDistance},                        200000,  true,   {0,   0, 1}},
    {{Event::RunDistance},                        750000,  false,  {250, 0, 0}},
    {{Event::RunScore, Event::BuffUsed},          150,     true,   {150, 0, 0}},
    {{Event::RunScore},                           1000,    false,  {200, 0, 1}},
    {{Event::SpecialSoul},                        5,       false,  {500, 0, 0}},
    {{Event::SpecialSoul, Event::BuffUsed},       3,       true,   {300, 0, 0}},
    {{Event::Harvest},                            1,       false,  {200, 0, 0}},
    {{Event::Harvest},                            3,       false,  {500, 0, 0}},
    {{Event::BuffUsed},                           1,       false,  {150, 0, 0}},
    {{Event::BuffUsed},                           5,       false,  {0,   0, 1}},
    {{Event::Planting},                           2,       false,  {200, 0, 0}},
}};
// clang-format on

/// Whether a saved kind number names a kind. A save edited by hand may hold any number: such a
/// challenge counts nothing and pays nothing until the next day's draw replaces it.
constexpr bool isKind(int32_t kind) { return kind >= 0 && kind < kKindCount; }

} // namespace daily
