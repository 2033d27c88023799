#pragma once
#include "draw/Rgba.h"

// The colours of the run's special souls that the shared palette does not hold. The souls of the run and
// the farm's plants they grow into are drawn from these, so that each kind keeps one look wherever it shows.
namespace art::souls {

/// The armored soul's body, and the plates of its plants.
inline constexpr draw::Rgba kArmoredBody = draw::Rgba::hex(0x4A78C8);
/// The armored soul's rim light and halo, the sheen of its plants.
inline constexpr draw::Rgba kArmoredSteel = draw::Rgba::hex(0x8AB4F0);
/// The swindler's top hat and mask, the dark sepals and stems of its plants.
inline constexpr draw::Rgba kSwindlerHat = draw::Rgba::hex(0x241A30);
/// The pale heart of the swindler soul, the throat of its bloom.
inline constexpr draw::Rgba kSwindlerCore = draw::Rgba::hex(0xFBE8FF);

} // namespace art::souls
