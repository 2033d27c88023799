/*
 * Publishes one music player's state to the script runner: its volume, and for each clip whether
 * the source is playing it. The readers keep the address of the caller's source pointer and look
 * through it at each read, so they follow a source that comes and goes; that pointer and the clips
 * must outlive the registration.
 */
#include "audio/MusicFields.h"

#include "platform/Fields.h"

#include <optional>

void registerMusicFields(const std::string& player, engine::AudioSource* const* source,
                         std::initializer_list<std::pair<const char*, const engine::AudioClip*>> clips) {
    const auto readOnly = [](double) { return false; };
    engine::Fields::add({player + ".volume", engine::Fields::Kind::Float,
                         [source]() -> std::optional<double> {
                             if (!*source) return std::nullopt;
                             return double((*source)->volume);
                         },
                         readOnly});
    for (const auto& [name, entry] : clips) {
        const engine::AudioClip* clip = entry;
        engine::Fields::add({player + "." + name + ".playing", engine::Fields::Kind::Bool,
                             [source, clip]() -> std::optional<double> {
                                 if (!*source) return std::nullopt;
                                 const engine::AudioSource& src = **source;
                                 // Clips are compared by name; the empty-name test keeps an
                                 // unloaded clip from matching a source that has none.
                                 return src.isPlaying() && !clip->name.empty() && src.clip.name == clip->name;
                             },
                             readOnly});
    }
}
