#pragma once
#include <string>
#include <vector>

class GameController;

/// Every music loop, in the order a player is likely to hear them: the loop of the scene the game
/// starts in (the run's equipped theme with runFirst, else the hub's equipped furniture set), the
/// other of the two, the farm's, then the rest. Without progress it guesses a new player's: the
/// basic set and theme 1. What makes loops ahead of time makes them in this order.
[[nodiscard]] std::vector<std::string> musicByLikelyNeed(const GameController* progress, bool runFirst);
