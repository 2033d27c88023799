#pragma once

#include "synth/Effect.h"

// The recipes of the sound effects, one function per clip. They are reached through the clip catalogue.
namespace sounds {

[[nodiscard]] synth::Effect wardrobeEffect();    ///< Cloth swish and a little reveal, as the wardrobe opens.
[[nodiscard]] synth::Effect cashEffect();        ///< Coin "cha-ching" of a purchase.
[[nodiscard]] synth::Effect scytheEffect();      ///< Blade drawn: a swish and a metallic ring.
[[nodiscard]] synth::Effect furnitureEffect();   ///< Two knocks on wood.
[[nodiscard]] synth::Effect bellEffect();        ///< A small hand bell, ringing out.
[[nodiscard]] synth::Effect plantEffect();       ///< A soft dig and a sprouting rise.
[[nodiscard]] synth::Effect leaderboardEffect(); ///< A button click and a short brass fanfare.
[[nodiscard]] synth::Effect needleUpEffect();    ///< Needle lifted: scratch and pop, the record winds down.
[[nodiscard]] synth::Effect needleDownEffect();  ///< Needle dropped: thump, crackle, the record spins up.
[[nodiscard]] synth::Effect farmDoorEffect();    ///< A creaking barn door closing with a thud.
[[nodiscard]] synth::Effect portalEffect();      ///< A rising magical whoosh with a shimmering chord.

[[nodiscard]] synth::Effect soulCollectEffect(); ///< Bright short chime of a collected soul.
[[nodiscard]] synth::Effect healthEffect();      ///< Warm rising arpeggio of a health pickup.
[[nodiscard]] synth::Effect crashEffect();       ///< Heavy dull impact of an obstacle.
[[nodiscard]] synth::Effect breakEffect();       ///< Crisp shatter of a broken obstacle.
[[nodiscard]] synth::Effect jesterEffect();      ///< Jingling bells and a silly falling whistle.

[[nodiscard]] synth::Effect cerberusEffect(); ///< Three barks over a growl.
[[nodiscard]] synth::Effect dullahanEffect(); ///< Galloping hooves under a ghostly wail.
[[nodiscard]] synth::Effect ratsEffect();     ///< Squeaks and scurrying claws.
[[nodiscard]] synth::Effect ravensEffect();   ///< Two caws and beating wings.
[[nodiscard]] synth::Effect samuraiEffect();  ///< Two sword cuts and a strike.

} // namespace sounds
