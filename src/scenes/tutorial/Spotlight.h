#pragma once
// The spotlight: while a hand shows the player what to use next, the rest of the screen is dimmed softly
// round it. It is only looked at: every tap goes through it to what lies beneath.
#include "platform/GameObject.h"
#include "platform/Vec.h"

#include <vector>

namespace tutorialspot {

/// What is lit while a hand is on show: its middle and size, in the spotlight's own units.
struct Lit {
    const engine::GameObject* hand = nullptr;
    engine::Vec2 centre;
    engine::Vec2 size;
};

/// Fills spotlight, an empty object placed where it is to be drawn, with its spot and its four strips of
/// dim, and lays them round the first of lit whose hand shows; with none shown, nothing is drawn. Its
/// pieces meet on whole pixels, so that no seam shows between them at any size of the screen.
void light(engine::GameObject& spotlight, std::vector<Lit> lit);

} // namespace tutorialspot
