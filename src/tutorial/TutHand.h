#pragma once
#include "platform/Animator.h"
#include "platform/Component.h"

/// A pointing hand of the tutorial. It taps at what it points at, or, in the run's drag step, drags.
class TutHand : public engine::Component {
public:
    ENGINE_COMPONENT(TutHand)

    /// Its animator: the bool "Drag" chooses the dragging animation over the tapping one.
    engine::Animator* anim = nullptr;

    void onStart() override;
};
