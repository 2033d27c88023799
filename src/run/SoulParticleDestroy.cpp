#include "run/SoulParticleDestroy.h"

#include "platform/Engine.h"

namespace {
/// Long enough for the burst to be seen, short enough not to pile up in a dense wave.
constexpr float kLifetime = 0.25f;
} // namespace

SoulParticleDestroy::SoulParticleDestroy() { expose("DestroySelf", &SoulParticleDestroy::DestroySelf); }

void SoulParticleDestroy::onStart() { invoke("DestroySelf", kLifetime); }

void SoulParticleDestroy::DestroySelf() { engine().destroy(gameObject()); }
