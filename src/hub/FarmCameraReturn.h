#pragma once
#include "platform/Animator.h"
#include "platform/Component.h"

/// On the farm's camera rig: while the camera goes back to the room, holds the rig animator's "Move"
/// false, so that the rig animates home. What sets "Move" true is the rig's own animation.
class FarmCameraReturn : public engine::Component {
public:
    ENGINE_COMPONENT(FarmCameraReturn)

    /// The rig's animator, the one on this object, taken when it starts.
    engine::Animator* anim = nullptr;

    void onStart() override;
    /// Clears "Move" on every physics step of the way back.
    void fixedUpdate() override;
};
