#pragma once
// What the pets and scythes change in a run, in the numbers the run applies: the run's start reads them,
// and the wardrobe tells them to the player.
#include <array>
#include <optional>

namespace items {

/// The charge that fills each pet, by pet number minus one; a soul adds 1. Pet 1 has no charge.
inline constexpr std::array<std::optional<float>, 7> kPetChargeMax = {std::nullopt, 15.0f, 25.0f, 40.0f,
                                                                      55.0f,        70.0f, 28.0f};
/// With scythe 4 the pet's charge loses its share over this (negative) number: about 30%.
inline constexpr float kScythe4ChargeDivisor = -3.34f;
/// Health a pickup gives, and with scythe 5.
inline constexpr float kHealthGain = 0.3f;
inline constexpr float kScythe5HealthGain = 0.36f;
/// Seconds invincibility and double souls last, and with scythe 7.
inline constexpr float kInvincibleSeconds = 8, kScythe7InvincibleSeconds = 11;
inline constexpr float kDoubleSoulsSeconds = 12, kScythe7DoubleSoulsSeconds = 16;

} // namespace items
