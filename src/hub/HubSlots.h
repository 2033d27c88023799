#pragma once
// The slots of the hub's scene lists, by what each holds. The scene fills the lists and the hub's
// components show and hide their objects by these names; the numbers are the lists' fixed order.
#include <cstddef>

/// The hub's `UI` list.
enum class HubSlot : std::size_t {
    MainMenu = 0,
    ThemeSelection = 1,
    EquipMenu = 2,
    /// The farm element shown again when the grave purchase dialog closes.
    FarmHint = 3,
    ScythePage = 4,
    PetPage = 5,
    SkinPage = 6,
    SoundPanel = 7,
    GravePurchase = 8,
    Grave1Marker = 9,
    SeedMenu = 10,
    /// The hub addresses none of slots 11 to 13.
    Unused11 = 11,
    Unused12 = 12,
    Unused13 = 13,
    Grave2ForSale = 14,
    Grave3ForSale = 15,
    SkinMark = 16,
    PetMark = 17,
    ScytheMark = 18,
    Grave2Marker = 19,
    Grave3Marker = 20,
    /// The main-screen object hidden while the credits show.
    TopBar = 21,
    FurnitureMenu = 22,
    MusicOnNotes = 23,
    IntroOverlay = 24,
};
/// How long `UI` is.
inline constexpr std::size_t kHubSlots = 25;

/// The planting markers of graves 1, 2 and 3.
inline constexpr HubSlot kPlantingMarker[3] = {HubSlot::Grave1Marker, HubSlot::Grave2Marker, HubSlot::Grave3Marker};
/// The for-sale markers of graves 2 and 3.
inline constexpr HubSlot kForSale[2] = {HubSlot::Grave2ForSale, HubSlot::Grave3ForSale};

/// The store's own `UI` list: what closing the menu hides, its buy/equip button, what closing shows.
enum class StoreSlot : std::size_t {
    /// Slots 0 to 5 are hidden when the menu closes.
    HiddenOnClose = 0,
    Button = 6,
    ShownOnClose = 7,
};
/// How many objects closing the store hides, from `StoreSlot::HiddenOnClose`.
inline constexpr std::size_t kStoreHiddenOnClose = 6;
/// How long the store's `UI` is.
inline constexpr std::size_t kStoreSlots = 8;

/// The farm's `notification` list.
enum class FarmNotice : std::size_t { Ripe = 0, ChallengeDone = 1 };

/// A grave's stage objects in the farm's `plants`, from the grave's first slot.
enum class PlantStage : std::size_t {
    Seedling = 0,
    Stage1 = 1,
    /// Then one per plant type.
    Stage2 = 2,
    /// Then one per plant type.
    Ripe = 5,
};

/// The furniture menu's `fur` list: slots 0 to 2 the page decorations (slot 2 - s on page s), then what
/// closing the menu hides and what it shows.
enum class FurSlot : std::size_t { HiddenOnClose = 3, ShownOnClose = 4 };
/// The furniture menu's `prices`.
enum class FurPrice : std::size_t { Japanese = 0, Norse = 1 };

/// A slot's place in its list.
constexpr std::size_t slot(HubSlot s) { return static_cast<std::size_t>(s); }
constexpr std::size_t slot(StoreSlot s) { return static_cast<std::size_t>(s); }
constexpr std::size_t slot(FarmNotice s) { return static_cast<std::size_t>(s); }
constexpr std::size_t slot(PlantStage s) { return static_cast<std::size_t>(s); }
constexpr std::size_t slot(FurSlot s) { return static_cast<std::size_t>(s); }
constexpr std::size_t slot(FurPrice s) { return static_cast<std::size_t>(s); }
