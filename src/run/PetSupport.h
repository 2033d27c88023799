#pragma once
// What every pet does alike: ride with the reaper, fly in the canvas, take up the pet button.
#include "platform/GameObject.h"

/// Makes the pet a child of the reaper (keeping where it was placed) and returns the reaper, or none
/// when the scene has no reaper.
engine::GameObject* followReaper(engine::GameObject& pet);

/// The screen canvas that the flying pets move in, or none.
engine::GameObject* findCanvas(const engine::GameObject& pet);

/// Moves the pet between the canvas and the reaper, leaving it where it is when the parent is missing.
void moveUnder(engine::GameObject& pet, engine::GameObject* parent);

/// Takes up a pending pet-ability request: true (and the request cleared) when there was one.
bool takeAbilityRequest();
