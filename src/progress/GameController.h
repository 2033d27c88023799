#pragma once
#include "platform/Component.h"
#include "progress/ItemFamily.h"
#include "progress/SavedFields.h"

#include <cstdint>

/// The one live record of the player's progress for the app's lifetime. Every scene reaches it
/// through `Instance` and reads and writes its fields directly; the fields are the interface.
/// The first object that carries it survives every scene load; any later one removes itself.
class GameController : public engine::Component {
public:
    ENGINE_COMPONENT(GameController)

    /// The live progress state; empty until the first GameController object is created.
    static inline GameController* Instance = nullptr;

    // The saved fields, one member for each row of the saved field table and in its order, zero or
    // false until the start-up scene or the saved record sets them.
    DUSKVALE_SAVED_FIELDS(DUSKVALE_DECLARE_SAVED_FIELD)

    // The fields that live only while the app runs: a restart begins them again from the start-up
    // scene's values.
    /// Run distance not yet credited to the graves; a restart loses it.
    float distanceTravelledForPlant = 0;
    /// From app start until the hub's opening sequence has played; the saved record loads meanwhile.
    bool PlayIntro = false;
    /// From a hub play button until the run returns to the hub: the tutorial and the sound effects
    /// read it.
    bool inGame = false;
    /// The tutorial's run has returned to the hub; the tutorial reads it.
    bool returnHub = false;
    /// Runs restarted since the last interstitial, kept between 0 and 2.
    int32_t deaths = 0;
    /// An advertisement covers the screen: music and sound effects are silent meanwhile.
    bool adShowing = false;

    /// Which items of a family are equipped, slot N-1 for item N (see `equippedFlags`).
    EquippedFlags equipped(ItemFamily family) const { return equippedFlags(*this, family); }

    /// Becomes `Instance` and outlives every scene load, or, when there is one already, removes its
    /// own object so that the first instance's values stay in force.
    void awake() override;
    /// Empties `Instance` when the live record itself goes.
    void onDestroy() override;

    /// Registers every field with the script runner as "GameController.<field>".
    static void registerFields();
};
