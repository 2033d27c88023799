#pragma once
#include "platform/Engine.h"

/// A scene-editor list slot that holds a scene object, an object template, or both (a slot that the
/// game shows and hides, or one that it instantiates copies of).
struct Slot {
    engine::GameObject* object = nullptr;
    engine::Template recipe;
};
