#include "synth/Pattern.h"
#include "synth/Pitch.h"
#include "synth/Song.h"

#include <algorithm>
#include <cmath>

namespace synth {
namespace {

/// A well-mixed seed per note, so every hat and snare has its own noise but the song is always the same.
std::uint32_t noteSeed(std::size_t track, std::size_t note, std::size_t layer) {
    std::uint32_t h = 2166136261u;
    for (const std::size_t part : {track, note, layer}) {
        h = (h ^ static_cast<std::uint32_t>(part)) * 16777619u;
    }
    return h;
}

/// Places steps on samples, with swing.
struct StepClock {
    double samplesPerStep;
    float swing;

    std::size_t sampleOf(int step) const {
        const double swung = (step % 2 == 1) ? static_cast<double>(swing) : 0.0;
        return static_cast<std::size_t>(std::llround((step + swung) * samplesPerStep));
    }
};

/// The clock of a song's steps; nothing for a song without tempo or steps.
std::optional<StepClock> clockOf(const Song& song) {
    if (song.bpm <= 0.0f || song.steps() <= 0) {
        return std::nullopt;
    }
    return StepClock{60.0 / song.bpm / song.stepsPerBeat * kSampleRate, song.swing};
}

/// The tone a patch layer plays for one note.
Tone layerTone(const Tone& layer, const Patch& patch, const NoteEvent& event, float stepSeconds, int transpose) {
    Tone tone = layer;
    if (patch.pitched) {
        tone.pitch = layer.pitch.scaled(noteHz(event.note + transpose));
        tone.gate = static_cast<float>(event.length) * stepSeconds * patch.legato;
    }
    tone.gain *= event.velocity;
    return tone;
}

/// Adds one track into the mix and the echo's send, at its gain and send level; false if its pattern
/// cannot be played.
bool renderTrack(const Song& song, std::size_t trackIndex, const StepClock& clock, std::span<float> mix,
                 std::span<float> send) {
    const Track& track = song.tracks[trackIndex];
    const std::optional<Pattern> pattern = parsePattern(track.pattern);
    if (!pattern || pattern->steps == 0 || song.steps() % pattern->steps != 0) {
        return false;
    }
    const Buses buses{mix, send, track.echoSend};
    std::size_t noteIndex = 0;
    for (int offset = 0; offset < song.steps(); offset += pattern->steps) {
        for (const NoteEvent& event : pattern->events) {
            if (track.patch.pitched == (event.note < 0)) {
                return false;
            }
            const std::size_t at = clock.sampleOf(offset + event.step);
            for (std::size_t layer = 0; layer < track.patch.layers.size(); ++layer) {
                Tone tone =
                    layerTone(track.patch.layers[layer], track.patch, event, song.stepSeconds(), track.transpose);
                tone.seed = noteSeed(trackIndex, noteIndex, layer);
                tone.gain *= track.gain;
                addTone(tone, buses, at + secondsToSamples(tone.start), true);
            }
            ++noteIndex;
        }
    }
    return true;
}

} // namespace

std::optional<Clip> renderSong(const Song& song) {
    const std::optional<StepClock> clockOrNone = clockOf(song);
    if (!clockOrNone) {
        return std::nullopt;
    }
    const StepClock& clock = *clockOrNone;
    Clip clip;
    clip.samples.assign(clock.sampleOf(song.steps()), 0.0f);
    // The tracks play straight into the mix: a song is rendered beside the painter's pictures as the game
    // starts, and a buffer of each track's own would be megabytes more at the peak.
    std::vector<float> send(song.echo.active() ? clip.samples.size() : 0, 0.0f);
    for (std::size_t i = 0; i < song.tracks.size(); ++i) {
        if (!renderTrack(song, i, clock, clip.samples, send)) {
            return std::nullopt;
        }
    }
    addEchoes(send, clip.samples, song.echo, true);
    master(clip.samples, song.master);
    return clip;
}

std::optional<float> songSeconds(const Song& song) {
    const std::optional<StepClock> clock = clockOf(song);
    if (!clock) {
        return std::nullopt;
    }
    return samplesToSeconds(clock->sampleOf(song.steps()));
}

} // namespace synth
