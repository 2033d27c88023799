#pragma once
#include "platform/Audio.h"

#include <string>

/// Registers with the script runner the volume of the music source at *source ("<player>.volume",
/// none while there is no source) and, for each clip, "<player>.<clip>.playing": the source plays that
/// clip. Read-only: scripts steer the music through the progress, as players do.
void registerMusicFields(const std::string& player, engine::AudioSource* const* source,
                         std::initializer_list<std::pair<const char*, const engine::AudioClip*>> clips);
