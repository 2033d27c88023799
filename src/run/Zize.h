#pragma once
#include "platform/Animator.h"
#include "platform/Body.h"
#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/Vec.h"

#include <cstddef>
#include <vector>

/// The player's reaper: steers towards the finger, shows the equipped scythe, swings at what comes
/// into reach and halts at stop zones.
class Zize : public engine::Component {
public:
    ENGINE_COMPONENT(Zize)

    /// The reaper closes the gap to the finger at this rate: velocity = gap × steeringGain.
    static constexpr float steeringGain = 5;

    /// The reaper's body, taken from its own object at start.
    engine::Body* rb = nullptr;
    /// The screen canvas; the reaper rides in it.
    engine::GameObject* canvas = nullptr;
    /// World position of the current touch, z = 0.
    engine::Vec3 TouchPosition;
    /// From the reaper to the touch.
    engine::Vec3 direction;
    /// Slot N-1 for scythe N.
    std::vector<engine::GameObject*> scythe;
    /// The reaper's animator, with the bool "Attack".
    engine::Animator* anim = nullptr;
    /// A swing is playing.
    bool attackPlaying = false;
    /// The reaper has entered a stop zone and must halt.
    bool stop = false;

    /// Takes the body, joins the canvas and shows the equipped scythe.
    void onStart() override;
    /// Steers towards the first touch while the run moves.
    void fixedUpdate() override;
    /// Swings at souls and fuel; notes stop zones.
    void onTriggerEnter(engine::GameObject& other) override;
    /// Leaving a stop zone lets the reaper move again.
    void onTriggerExit(engine::GameObject& other) override;

private:
    engine::Routine ScytheEquip();
    engine::Routine Attack();
    void showOnlyScythe(size_t slot);
    void setVelocity(engine::Vec2 velocity);
};
