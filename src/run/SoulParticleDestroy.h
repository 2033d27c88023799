#pragma once
#include "platform/Component.h"

/// The collection effect: removes itself a quarter of a second after it appears.
class SoulParticleDestroy : public engine::Component {
public:
    ENGINE_COMPONENT(SoulParticleDestroy)
    SoulParticleDestroy();
    void onStart() override;
    /// Removes the effect (scheduled by name).
    void DestroySelf();
};
