/*
 * Fills the progress state from the save file; without a state, with PlayIntro false or without a
 * record, nothing changes.
 */
#include "progress/Load.h"

#include "progress/GameController.h"
#include "progress/SaveSystem.h"
#include "progress/SavedFields.h"
#include "progress/SettledRecord.h"

void Load::awake() {
    GameController* state = GameController::Instance;
    if (!state || !state->PlayIntro) return;
    std::optional<PlayerData> saved = SaveSystem::LoadPlayer();
    if (!saved) return;
    settleLoadedRecord(*saved);
    copySavedFields(*saved, *state);
}
