#pragma once
#include "platform/Component.h"
#include "platform/Engine.h"

/// A scenery tile that scrolls left while the run moves and jumps to its neighbour's x at the kill zone.
class BackgroundElements : public engine::Component {
public:
    ENGINE_COMPONENT(BackgroundElements)

    /// World units per second.
    float speed = 0;
    /// The object whose x the tile jumps to when it is recycled.
    engine::GameObject* neighbour = nullptr;

    /// One frame's scroll, by the smoothed frame time.
    void Move();
    /// Recycles the tile: to the neighbour's x, keeping its own y.
    void SnapToNeighbour();
    void onTriggerEnter(engine::GameObject& other) override;
};
