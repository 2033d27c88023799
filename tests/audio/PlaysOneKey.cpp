// Game code as it plays an effect: the key is a literal, SOUND_KEY, given by the test that compiles it.
#include "audio/SoundSFX.h"

void playTheKey() { SoundSFX::PlaySound(SOUND_KEY); }
