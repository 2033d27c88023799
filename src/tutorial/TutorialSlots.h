#pragma once
// The slots of the tutorial object's lists, by what each holds. The scene fills the lists and the
// controller and the guides show and hide their objects by these names; the numbers are the lists'
// fixed order.
#include <cstddef>

/// The controller's `ZizeTuts`.
enum class TutGuide : std::size_t {
    /// The hub guide, `ZizeR`.
    Hub = 0,
    /// The run and farm guide, `ZizeL`.
    Left = 1,
};

/// The controller's `Hand`: each points at what the player is to do next.
enum class HandSlot : std::size_t {
    Reap = 0,
    FirstTheme = 1,
    Drag = 2,
    ReturnToHub = 3,
    FarmDoor = 4,
    Grave1 = 5,
    SwindlerSeed = 6,
    FarmBack = 7,
};
/// How long `Hand` is.
inline constexpr std::size_t kHands = 8;

/// The controller's `HomeUIBlock`: the panels that take the taps on what is not to be used yet.
enum class TutBlock : std::size_t {
    /// The right-hand column of the main menu.
    MenuColumn = 0,
    FarmDoor = 1,
    /// The corner of the advertisement button, covered by one or the other in turn.
    AdCorner1 = 2,
    ReapButton = 3,
    AdCorner2 = 4,
    /// The store and the furniture at the top left.
    StoreCorner = 5,
    FarmWayBack = 6,
    /// Graves 2 and 3.
    FarmGraves = 7,
};
/// How long `HomeUIBlock` is; the hub's panels come first, the farm's last two.
inline constexpr std::size_t kBlocks = 8;
inline constexpr std::size_t kHubBlocks = 6;

/// The controller's `TutBoxes`. The run's boxes follow one another in slot order: `box` is the slot of
/// the one on show.
enum class TutBox : std::size_t {
    /// Shown through the whole tutorial run.
    RunFrame = 0,
    RunSouls = 1,
    RunHealth = 2,
    /// Shown once the run is under way.
    RunPlaying = 3,
    /// The last box, back in the hub.
    LastBox = 4,
};

/// The hub guide's `TextsHub`, by `ZizeR::textHub`.
enum class HubText : std::size_t { Greeting = 0, Return = 1, Closing = 2 };
/// The run and farm guide's `TextsFarm`, by `ZizeL::textFarm`.
enum class FarmText : std::size_t { Grave = 0, Plant = 1, Leave = 2 };

/// A slot's place in its list.
constexpr std::size_t slot(TutGuide s) { return static_cast<std::size_t>(s); }
constexpr std::size_t slot(HandSlot s) { return static_cast<std::size_t>(s); }
constexpr std::size_t slot(TutBlock s) { return static_cast<std::size_t>(s); }
constexpr std::size_t slot(TutBox s) { return static_cast<std::size_t>(s); }
constexpr std::size_t slot(HubText s) { return static_cast<std::size_t>(s); }
constexpr std::size_t slot(FarmText s) { return static_cast<std::size_t>(s); }
