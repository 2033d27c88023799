#pragma once

#include "synth/Song.h"

// The recipes of the music loops, one function per clip. They are reached through the clip catalogue.
namespace sounds {

[[nodiscard]] synth::Song zizeHomeSong();    ///< Hub, basic furniture: a calm dusk loop of piano, flute and pad.
[[nodiscard]] synth::Song japanHubSong();    ///< Hub, japanese furniture: koto and shakuhachi by the bath house.
[[nodiscard]] synth::Song valhallaHubSong(); ///< Hub, norse furniture: a slow waltz of drone, choir and horn.
[[nodiscard]] synth::Song farmSong();        ///< Farm: a light swung pastoral tune.

[[nodiscard]] synth::Song mainThemeSong();   ///< Run, theme 1: a driving minor-key chase.
[[nodiscard]] synth::Song japaneseRunSong(); ///< Run, theme 2: taiko, koto and flute at speed.
[[nodiscard]] synth::Song valhallaRunSong(); ///< Run, theme 3: war drums, power chords and horn.
[[nodiscard]] synth::Song stonewallSong();   ///< Run, theme 4: a gothic gallop of harpsichord and strings.

} // namespace sounds
