#include "progress/GameController.h"

#include "platform/Engine.h"
#include "platform/Fields.h"
#include "progress/SaveSystem.h"
#include "progress/SavedFields.h"

#include <filesystem>

void GameController::awake() {
    if (Instance && Instance != this) {
        // A later scene carries its own copy; the first instance and its values stay in force.
        engine().destroy(gameObject());
        return;
    }
    Instance = this;
    gameObject().dontDestroyOnLoad();
}

void GameController::onDestroy() {
    if (Instance == this) Instance = nullptr;
}

void GameController::registerFields() {
    using engine::Fields;
#define DUSKVALE_REGISTER(field) Fields::addMember("GameController." #field, &GameController::field);
    // The unsaved fields first, then the saved ones through the saved table.
    DUSKVALE_REGISTER(distanceTravelledForPlant)
    DUSKVALE_REGISTER(PlayIntro)
    DUSKVALE_REGISTER(inGame)
    DUSKVALE_REGISTER(returnHub)
    DUSKVALE_REGISTER(deaths)
    DUSKVALE_REGISTER(adShowing)
#define DUSKVALE_REGISTER_SAVED(type, name, hubName) DUSKVALE_REGISTER(name)
    DUSKVALE_SAVED_FIELDS(DUSKVALE_REGISTER_SAVED)
#undef DUSKVALE_REGISTER_SAVED
#undef DUSKVALE_REGISTER
    // Read only: whether the save file is there, for scripts that check when the first save happens.
    // What the writer thread has been handed counts: a script sees the file as a player would later.
    Fields::add({"SaveSystem.fileExists", Fields::Kind::Bool,
                 [] {
                     SaveSystem::waitForWrites();
                     std::error_code ignored;
                     return std::optional<double>(std::filesystem::exists(SaveSystem::savePath(), ignored) ? 1 : 0);
                 },
                 [](double) { return false; }});
}
