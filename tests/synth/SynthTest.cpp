/*
 * Tests the synthesizer from its smallest parts up to whole songs: envelopes, oscillators, glides,
 * filters, soft clipping and echo, then the pattern parser, the song renderer and the conversion
 * to 16 bits. Most tests render a short signal and measure it with the functions of ClipAnalysis,
 * because exact samples would tie them to one way of computing the sound. Where the right answer
 * is known exactly, as for parsed patterns and PCM values, they compare with it directly. Loops
 * get special care: what runs past a loop's end has to come back at its start.
 */
#include "ClipAnalysis.h"
#include "synth/Clip.h"
#include "synth/Effect.h"
#include "synth/Filter.h"
#include "synth/Oscillator.h"
#include "synth/Pattern.h"
#include "synth/SoftClip.h"
#include "synth/Song.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numeric>
#include <vector>

namespace synth {
namespace {

// Takes the oscillator by value, so the run starts from the state passed in and leaves the
// caller's own untouched.
std::vector<float> oscillate(Oscillator oscillator, float frequencyHz, float seconds) {
    std::vector<float> out(secondsToSamples(seconds));
    for (float& sample : out) {
        sample = oscillator.next(frequencyHz);
    }
    return out;
}

// A view, not a copy: the vector must outlive it. Fractions 0.8 to 1.0 of 1000 samples give
// samples 800 to 999.
std::span<const float> part(const std::vector<float>& samples, float fromFraction, float toFraction) {
    const auto from = static_cast<std::size_t>(fromFraction * samples.size());
    const auto to = static_cast<std::size_t>(toFraction * samples.size());
    return std::span<const float>(samples).subspan(from, to - from);
}

TEST(Envelope, PassesThroughItsKeyPoints) {
    const Envelope envelope{0.1f, 0.2f, 0.5f, 0.4f};
    struct Case {
        float t, gate, level;
    };
    // With the gate at 1 s the level rises to 1 by 0.1 s, falls to 0.5 by 0.3 s and holds. The
    // release takes 0.4 s and is curved: halfway through, at 1.2 s, a quarter of 0.5 is left,
    // which is 0.125.
    const Case cases[] = {
        {0.0f, 1.0f, 0.0f},
        {0.05f, 1.0f, 0.5f},
        {0.1f, 1.0f, 1.0f},
        {0.3f, 1.0f, 0.5f},
        {0.7f, 1.0f, 0.5f},
        {1.2f, 1.0f, 0.125f},
        {1.4f, 1.0f, 0.0f},
        {3.0f, 1.0f, 0.0f},
        // Let go during the attack: the release starts from wherever the attack had got to.
        {0.05f, 0.05f, 0.5f},
        {0.25f, 0.05f, 0.125f},
        {0.45f, 0.05f, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(envelope.level(c.t, c.gate), c.level, 1e-4f) << "t " << c.t << " gate " << c.gate;
    }
    EXPECT_FLOAT_EQ(envelope.length(1.0f), 1.4f);
}

TEST(Envelope, DecayAndReleaseOnlyFall) {
    const Envelope envelope{0.01f, 0.3f, 0.4f, 0.5f};
    float previous = 1.0f;
    // Starts where the attack peaks and runs past the end of the release at 0.8 + 0.5 = 1.3 s, so
    // the joins between the stages are covered too.
    for (float t = 0.01f; t < 1.5f; t += 0.005f) {
        const float level = envelope.level(t, 0.8f);
        EXPECT_LE(level, previous + 1e-6f) << "t " << t;
        previous = level;
    }
}

TEST(Oscillator, RunsAtTheAskedFrequency) {
    struct Case {
        Waveform wave;
        float pulseWidth, frequency;
    };
    const Case cases[] = {
        {Waveform::Sine, 0.5f, 440.0f}, {Waveform::Square, 0.5f, 440.0f},   {Waveform::Square, 0.2f, 220.0f},
        {Waveform::Saw, 0.5f, 330.0f},  {Waveform::Triangle, 0.5f, 550.0f}, {Waveform::Sine, 0.5f, 3000.0f},
    };
    for (const Case& c : cases) {
        const std::vector<float> wave = oscillate(Oscillator(c.wave, c.pulseWidth), c.frequency, 1.0f);
        EXPECT_NEAR(analysis::crossingFrequency(wave, kSampleRate), c.frequency, c.frequency * 0.01f)
            << "wave " << static_cast<int>(c.wave);
        // The bound is above 1 because of the narrow pulse. A two-level wave that spends a fifth
        // of its period on one side must reach four times as far there for its mean to be zero,
        // such as 1.6 against -0.4.
        EXPECT_LE(analysis::peak(wave), 2.0f);
        EXPECT_GT(analysis::rms(wave), 0.5f);
        EXPECT_NEAR(std::accumulate(wave.begin(), wave.end(), 0.0) / wave.size(), 0.0, 0.01) << "no DC offset";
    }
}

TEST(Oscillator, PinkNoiseIsDarkerThanWhite) {
    const std::vector<float> white = oscillate(Oscillator(Waveform::WhiteNoise, 0.5f, 7), 0.0f, 1.0f);
    const std::vector<float> pink = oscillate(Oscillator(Waveform::PinkNoise, 0.5f, 7), 0.0f, 1.0f);
    // The share of energy in the four lowest octave bands. Being a share, it does not depend on
    // how loud either noise is.
    const auto lowShare = [](const std::vector<float>& noise) {
        const analysis::Fingerprint print = analysis::fingerprint(noise, kSampleRate);
        return print.bands[0] + print.bands[1] + print.bands[2] + print.bands[3];
    };
    EXPECT_GT(lowShare(pink), 5.0f * lowShare(white));
    EXPECT_LE(analysis::peak(white), 1.0f);
    EXPECT_LE(analysis::peak(pink), 1.5f);
}

TEST(Glide, MovesEvenlyInPitchOrInValue) {
    const Glide exponential{200.0f, 800.0f, 1.0f, GlideCurve::Exponential};
    const Glide linear{200.0f, 800.0f, 1.0f, GlideCurve::Linear};
    EXPECT_FLOAT_EQ(exponential.at(0.0f), 200.0f);
    // Halfway, an even move in pitch gives the geometric mean, the root of 200 * 800 = 400, while
    // an even move in value gives 500. Past its duration the glide stays at its end value.
    EXPECT_NEAR(exponential.at(0.5f), 400.0f, 0.01f);
    EXPECT_NEAR(linear.at(0.5f), 500.0f, 0.01f);
    EXPECT_FLOAT_EQ(exponential.at(2.0f), 800.0f);
    GlideStepper stepper(exponential);
    float last = 0.0f;
    for (std::size_t i = 0; i < secondsToSamples(0.5f); ++i) {
        last = stepper.next();
    }
    // The stepper advances sample by sample, so it gets a wider tolerance than the direct formula
    // at the same moment.
    EXPECT_NEAR(last, 400.0f, 0.5f);
}

TEST(Tone, PitchSweepsTheWayItIsTold) {
    for (const Glide glide :
         {Glide{200.0f, 800.0f, 1.0f, GlideCurve::Exponential}, Glide{900.0f, 150.0f, 1.0f, GlideCurve::Exponential},
          Glide{300.0f, 600.0f, 1.0f, GlideCurve::Linear}}) {
        // The sustain level of 1 keeps the loudness flat almost throughout, so that the crossings
        // reflect the pitch alone.
        const Tone tone{
            .gate = 1.0f, .wave = Waveform::Sine, .pitch = glide, .envelope = Envelope{0.001f, 0.01f, 1.0f, 0.01f}};
        std::vector<float> out(secondsToSamples(1.0f), 0.0f);
        addTone(tone, out, 0, false);
        // Each window spans a fifth of the second, so its average frequency is compared with the
        // glide at the window's middle. Going from 200 to 800 Hz exponentially, that is about 230
        // Hz at 0.1 s and 696 Hz at 0.9 s.
        const float early = analysis::crossingFrequency(part(out, 0.0f, 0.2f), kSampleRate);
        const float late = analysis::crossingFrequency(part(out, 0.8f, 1.0f), kSampleRate);
        EXPECT_NEAR(early, glide.at(0.1f), glide.at(0.1f) * 0.05f) << glide.from << " to " << glide.to;
        EXPECT_NEAR(late, glide.at(0.9f), glide.at(0.9f) * 0.05f) << glide.from << " to " << glide.to;
    }
}

TEST(Filter, PassesItsOwnSideOfTheCutoff) {
    // The filter is copied for each call and so starts fresh. Only the second half is measured,
    // once the filter has settled, and dividing by the level of a full sine makes 1 mean
    // unchanged.
    const auto throughput = [](auto filter, float frequency) {
        std::vector<float> wave = oscillate(Oscillator(Waveform::Sine), frequency, 0.5f);
        for (float& sample : wave) {
            sample = filter.process(sample);
        }
        return analysis::rms(part(wave, 0.5f, 1.0f)) / std::sqrt(0.5f);
    };
    EXPECT_GT(throughput(OnePoleLowPass(1000.0f), 100.0f), 0.95f);
    // Three octaves above its cutoff a one-pole filter still passes about an eighth, hence the
    // looser bounds here than for the steeper state-variable filter below.
    EXPECT_LT(throughput(OnePoleLowPass(1000.0f), 8000.0f), 0.2f);
    EXPECT_GT(throughput(OnePoleHighPass(1000.0f), 8000.0f), 0.8f);
    EXPECT_LT(throughput(OnePoleHighPass(1000.0f), 100.0f), 0.15f);
    EXPECT_GT(throughput(StateVariableFilter(FilterMode::LowPass, 1000.0f, 0.2f), 100.0f), 0.95f);
    EXPECT_LT(throughput(StateVariableFilter(FilterMode::LowPass, 1000.0f, 0.2f), 8000.0f), 0.05f);
    EXPECT_GT(throughput(StateVariableFilter(FilterMode::HighPass, 1000.0f, 0.2f), 8000.0f), 0.95f);
    EXPECT_LT(throughput(StateVariableFilter(FilterMode::HighPass, 1000.0f, 0.2f), 100.0f), 0.05f);
    // The gain at the centre must stay near 1 at low and high resonance alike, so that turning
    // resonance up does not make a sound louder.
    for (const float resonance : {0.2f, 0.9f}) {
        EXPECT_NEAR(throughput(StateVariableFilter(FilterMode::BandPass, 1000.0f, resonance), 1000.0f), 1.0f, 0.05f);
    }
    EXPECT_LT(throughput(StateVariableFilter(FilterMode::BandPass, 1000.0f, 0.9f), 4000.0f), 0.1f);
}

TEST(SoftClip, IsBoundedSmoothAndTransparentWhenQuiet) {
    EXPECT_NEAR(softClip(0.05f), 0.05f, 1e-3f);
    EXPECT_FLOAT_EQ(softClip(3.0f), 1.0f);
    EXPECT_FLOAT_EQ(softClip(-50.0f), -1.0f);
    // The curve starts from its lower limit at -3 and may not turn back on the way to 3; the small
    // allowance is for rounding.
    float previous = -1.0f;
    for (float x = -3.0f; x <= 3.0f; x += 0.01f) {
        EXPECT_GE(softClip(x), previous - 1e-6f);
        EXPECT_LE(std::abs(softClip(x)), 1.0f);
        previous = softClip(x);
    }
}

TEST(Echo, RepeatsAfterItsDelayAndWrapsAroundALoop) {
    const EchoSettings echo{0.1f, 0.5f, 1.0f, 10000.0f};
    const std::size_t delay = secondsToSamples(echo.delay);
    std::vector<float> dry(secondsToSamples(0.5f), 0.0f);
    // The impulse sits half a delay before the end, at 0.45 s of 0.5 s. Its first repeat is due at
    // 0.55 s, past the end, which in a loop is 0.05 s after the start.
    dry[dry.size() - delay / 2] = 1.0f;

    std::vector<float> once = dry;
    // The dry signal is the source and the copy receives the repeats. Everything before the
    // impulse must stay exactly zero.
    addEchoes(dry, once, echo, false);
    EXPECT_EQ(analysis::peak(std::span<const float>(once).first(dry.size() - delay / 2)), 0.0f)
        << "a one-shot's repeats ring only after the sound";

    std::vector<float> looped = dry;
    addEchoes(dry, looped, echo, true);
    EXPECT_GT(analysis::peak(std::span<const float>(looped).first(delay)), 0.1f)
        << "a loop's repeat of its last moment sounds at its start";
}

TEST(Pattern, ReadsNotesChordsHoldsAndHits) {
    // The bar line takes no step. The chord starts at step 2, lasts two steps and is held for one
    // more by the dash, giving length 3. The lengths add up to 1 + 1 + 2 + 1 + 1 + 3 + 2 + 1 = 12.
    const std::optional<Pattern> pattern = parsePattern("C4 . E4+G4!:2 - | x? X:3 .:2 A4");
    ASSERT_TRUE(pattern);
    EXPECT_EQ(pattern->steps, 12);
    struct Expected {
        int step, length, note;
        float velocity;
    };
    // A chord gives one event for each note, both with the accent's velocity. Hits carry note -1,
    // and pitches are numbered with C4 as 60.
    const Expected expected[] = {{0, 1, 60, 0.8f},  {2, 3, 64, 1.0f}, {2, 3, 67, 1.0f},
                                 {5, 1, -1, 0.45f}, {6, 3, -1, 1.0f}, {11, 1, 69, 0.8f}};
    ASSERT_EQ(pattern->events.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(pattern->events[i].step, expected[i].step) << i;
        EXPECT_EQ(pattern->events[i].length, expected[i].length) << i;
        EXPECT_EQ(pattern->events[i].note, expected[i].note) << i;
        EXPECT_FLOAT_EQ(pattern->events[i].velocity, expected[i].velocity) << i;
    }
}

TEST(Pattern, RefusesWhatItCannotRead) {
    // Among these are a note without an octave, a hold with no note before it or after a rest, a
    // length of zero, and chords missing a side.
    for (const char* text : {"H4", "C", "C44", "- C4", "C4 . -", "C4:0", "C4:x", "C4+", "+E4", "!", "Cb"}) {
        EXPECT_FALSE(parsePattern(text)) << text;
    }
    // C-1 and G9 are notes 0 and 127, the two ends of the MIDI range.
    EXPECT_TRUE(parsePattern("Bb2 F#3 C-1 G9"));
}

// One sine voice over two bars at 120 bpm: 4 s, or 32 steps of 0.125 s. The release of 0.6 s is
// long enough to show what happens to sound that runs over the loop's end.
Song padSong(std::string pattern) {
    Patch pad{
        {Tone{.wave = Waveform::Sine, .pitch = Glide::steady(1.0f), .envelope = Envelope{0.05f, 0.1f, 0.8f, 0.6f}}}};
    Song song{.bpm = 120.0f, .bars = 2};
    song.tracks = {Track{pad, std::move(pattern)}};
    return song;
}

TEST(Song, IsAWholeNumberOfBarsLong) {
    const std::optional<Clip> clip = renderSong(padSong("C4:8 .:8"));
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->samples.size(), secondsToSamples(4.0f)); // 2 bars of 4 beats at 120 bpm
}

TEST(Song, NoteHeldOverTheEndRingsOnAtTheStartWithoutAClick) {
    // The note is released right at the loop's end, so its whole release belongs at the start.
    Song song = padSong(".:16 A3:16");
    song.tracks[0].patch.legato = 1.0f;
    const std::optional<Clip> clip = renderSong(song);
    ASSERT_TRUE(clip);
    const std::vector<float>& s = clip->samples;
    // Nothing else plays in the first half of the pattern, so sound this strong at the start can
    // only be the wrapped release.
    EXPECT_GT(analysis::peak(std::span<const float>(s).first(secondsToSamples(0.1f))), 0.3f);
    EXPECT_LE(analysis::seamStepRatio(s, 64), 1.0f);
}

TEST(Song, TracksPlayAtTheirGainsAndOnlyTheirSendsEcho) {
    // The first track plays at 0 s, dry; the second at 2 s, a quarter as loud, into a half-second echo.
    Song song = padSong("C4:2 .:30");
    song.tracks.push_back(Track{song.tracks[0].patch, ".:16 C4:2 .:14", 0.25f, 0, 1.0f});
    song.echo = EchoSettings{0.5f, 0.3f, 0.5f};
    song.master.drive = 0.3f; // nearly linear, so that levels keep their ratio
    const std::optional<Clip> clip = renderSong(song);
    ASSERT_TRUE(clip);
    // The loudest sample between two times, in seconds.
    const auto window = [&](float from, float to) {
        return analysis::peak(std::span<const float>(clip->samples)
                                  .subspan(secondsToSamples(from), secondsToSamples(to) - secondsToSamples(from)));
    };
    // The second window closes at 2.5 s, just as the first repeat arrives, so both windows compare
    // the notes themselves: 1 / 0.25 = 4.
    EXPECT_NEAR(window(0.0f, 0.5f) / window(2.0f, 2.5f), 4.0f, 0.2f);
    // A two-step note lasts 0.25 s and its release 0.6 s more, so by 3 s the second note is over
    // and only its repeats remain. The same stretch after the first note, from 1 s, must be nearly
    // empty as that track sends nothing to the echo.
    const float secondEchoes = window(3.0f, 3.6f);
    EXPECT_GT(secondEchoes, 0.05f * window(2.0f, 2.5f));
    EXPECT_LT(window(1.0f, 1.6f), 0.1f * secondEchoes);
}

TEST(Song, RefusesPatternsItCannotLoop) {
    EXPECT_FALSE(renderSong(padSong("C4 D4 E4"))); // 3 steps do not divide 32
    EXPECT_FALSE(renderSong(padSong("C4 Q4")));
    EXPECT_FALSE(renderSong(padSong("x ."))); // a hit on a pitched instrument
    // Four steps fit into the 32 eight times.
    EXPECT_TRUE(renderSong(padSong("C4 D4 E4 F4")));
}

TEST(Rendering, IsDeterministicAndSeeded) {
    const auto noisy = [](std::uint32_t seed) {
        Effect effect{.seconds = 0.2f};
        effect.tones.push_back(Tone{.gate = 0.1f, .wave = Waveform::WhiteNoise, .seed = seed});
        effect.tones.push_back(Tone{.gate = 0.1f, .wave = Waveform::Saw, .pitch = Glide::steady(300.0f)});
        return renderEffect(effect).samples;
    };
    // Whole sample vectors are compared. The saw is the same in each render, so a difference can
    // only come from the noise and its seed.
    EXPECT_EQ(noisy(5), noisy(5));
    EXPECT_NE(noisy(5), noisy(6));
}

TEST(Pcm16, ScalesRoundsAndClamps) {
    const Clip clip{kSampleRate, {0.0f, 1.0f, -1.0f, 0.5f, -0.25f, 2.0f, -3.0f}};
    // The scale is 32767 on both sides, so -1 gives -32767 and not -32768. 0.5 gives 16383.5 and
    // -0.25 gives -8191.75, which round to 16384 and -8192; the last two inputs are clamped.
    const std::vector<std::int16_t> expected{0, 32767, -32767, 16384, -8192, 32767, -32767};
    EXPECT_EQ(toPcm16(clip), expected);
}

} // namespace
} // namespace synth
