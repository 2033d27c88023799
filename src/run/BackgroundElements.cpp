#include "run/BackgroundElements.h"

#include "platform/Time.h"
#include "run/Drift.h"

void BackgroundElements::Move() {
    // The smoothed frame time keeps the scroll even when single frames stutter.
    gameObject().translate({-speed * engine::Time::smoothDeltaTime, 0, 0});
}

void BackgroundElements::SnapToNeighbour() {
    if (!neighbour) return;
    gameObject().setPosition({neighbour->position().x, gameObject().position().y, 0});
}

void BackgroundElements::onTriggerEnter(engine::GameObject& other) {
    if (other.compareTag(tags::Death)) SnapToNeighbour();
}
