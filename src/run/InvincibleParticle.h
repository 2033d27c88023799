#pragma once
#include "platform/Animator.h"
#include "platform/Component.h"
#include "platform/Engine.h"

/// The invincibility shield: follows the reaper, dims after 3 s and is gone after 5 s.
class InvincibleParticle : public engine::Component {
public:
    ENGINE_COMPONENT(InvincibleParticle)

    /// The shield's animation, with the trigger "Low" for its last two seconds.
    engine::Animator* anim = nullptr;
    /// The reaper it follows, found by its tag.
    engine::GameObject* zize = nullptr;

    void onStart() override;

private:
    engine::Routine Shield();
};
