/*
 * Activates the text object indexed by the saved kind, rejecting negative numbers before the cast
 * to size_t.
 */
#include "daily/DailyCtrl.h"

#include "progress/GameController.h"

void DailyCtrl::onStart() {
    const GameController* game = GameController::Instance;
    if (!game || game->dailyChallenge < 0 || size_t(game->dailyChallenge) >= dailyChallenge.size()) return;
    if (engine::GameObject* text = dailyChallenge[size_t(game->dailyChallenge)]) text->setActive(true);
}
