#pragma once
#include "platform/Component.h"
#include "platform/Curve.h"
#include "platform/Engine.h"

#include <vector>

/// Turns itself, as soon as it is placed, into one object drawn from its list (wider draws as the
/// run's distance grows), then removes itself.
class RandomObjectSpawner : public engine::Component {
public:
    ENGINE_COMPONENT(RandomObjectSpawner)

    /// The templates to choose from, slots 0 to 5; slot 2 is the jester.
    std::vector<engine::Template> Objects;
    /// Draw to slot number (the scene's keys only).
    engine::Curve probabilityCurve;
    /// Exclusive upper bound of the draw: 90, 98, 99 or 100 as the run goes on.
    int RandomisingRange = 90;
    /// The slot spawned; a curve value off the slots leaves the template's own.
    int spawnRandomSoul = 0;
    /// The draw.
    float randomSoul = 0;
    /// The curve's value at the draw, then rounded.
    float finalRandomSoul = 0;

    void onStart() override;

private:
    engine::Routine Range();
    engine::Routine SpawnObject();
    engine::Routine SpawningObject();
};
