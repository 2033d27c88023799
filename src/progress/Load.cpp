/*
 * Overlays the saved record on the live progress state, which keeps its values when LoadPlayer
 * yields none.
 */
#include "progress/Load.h"

#include "progress/GameController.h"
#include "progress/SaveSystem.h"
#include "progress/SavedFields.h"

void Load::awake() {
    GameController* state = GameController::Instance;
    if (!state || !state->PlayIntro) return;
    if (const std::optional<PlayerData> saved = SaveSystem::LoadPlayer()) copySavedFields(*saved, *state);
}
