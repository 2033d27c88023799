/*
 * Styles the text once at start from the rewarded flag; without progress it is shown plain.
 */
#include "daily/DailChalText.h"

#include "platform/GameObject.h"
#include "progress/GameController.h"

void DailChalText::awake() {
    if (!text) text = gameObject().get<engine::Text>();
}

void DailChalText::onStart() {
    if (!text) return;
    const GameController* game = GameController::Instance;
    const bool rewarded = game && game->newChallenge;
    text->fontStyle = rewarded ? engine::FontStyle::Strikethrough : engine::FontStyle::Normal;
}
