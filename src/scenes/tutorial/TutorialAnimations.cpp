/*
 * Makes the per-frame callbacks that move and fade the tutorial's pieces. Each keeps pointers to
 * the objects it was given, so these must outlive it. Those that keep time hold their clock in a
 * shared_ptr, so copies of a callback share one clock.
 */
#include "scenes/tutorial/TutorialAnimations.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace tutorialanim {
namespace {

using engine::resumed;
using engine::smooth;

constexpr float kEntrySeconds = 0.6f;
constexpr float kLeaveSeconds = 0.45f;
constexpr float kTapPeriod = 1.0f;
constexpr float kTapDepth = 26;
constexpr float kDragPeriod = 1.6f;
constexpr float kDragReach = 170;
constexpr float kPulsePeriod = 1.2f;
constexpr float kTau = 6.2831853f;

} // namespace

// The position body has at this call is taken as its resting place, so it must be placed first;
// fromX is the sideways offset it enters from and leaves to.
Animate guide(engine::GameObject& body, float fromX) {
    struct State {
        long long lastFrame = -2;
        float clock = 0;
        float leaving = -1;
    };
    auto s = std::make_shared<State>();
    engine::GameObject* moving = &body;
    const engine::Vec3 rest = body.localPosition;
    return [s, moving, rest, fromX](engine::Animator& a, float dt) {
        // The restart comes before the trigger is read, so an Out arriving in the same frame is
        // not wiped by it.
        if (!resumed(s->lastFrame)) {
            s->clock = 0;
            s->leaving = -1;
        }
        if (a.consumeTrigger("Out")) s->leaving = 0;
        s->clock += dt;
        float away = 1 - smooth(s->clock / kEntrySeconds);
        if (s->leaving >= 0) {
            s->leaving += dt;
            // The larger offset wins: the leave starts from 0, so an Out during the entry would
            // otherwise snap the body to rest.
            away = std::max(away, smooth(s->leaving / kLeaveSeconds));
        }
        moving->localPosition = rest + engine::Vec3{fromX * away, 0, 0};
    };
}

Animate hand(engine::GameObject& look, engine::Image& ring) {
    auto clock = std::make_shared<engine::ShownClock>();
    engine::GameObject* finger = &look;
    engine::Image* mark = &ring;
    return [clock, finger, mark](engine::Animator& a, float dt) {
        // Unscaled by the game's pauses: a hand that stood still would look like a hang.
        const float t = clock->advance(dt > 0 ? dt : 1.0f / 60.0f);
        if (a.getBool("Drag")) {
            const float u = std::sin(t / kDragPeriod * kTau);
            finger->localPosition = {0, kDragReach * u, 0};
            mark->color.a = 0;
            return;
        }
        const float phase = std::fmod(t, kTapPeriod) / kTapPeriod;
        const float press = phase < 0.5f ? smooth(phase * 2) : 1 - smooth((phase - 0.5f) * 2);
        finger->localPosition = {0, -kTapDepth * (1 - press), 0};
        // The ring runs half a period behind the finger, so it starts as the press peaks: at phase
        // 0.5 it is 60 wide and opaque, at 0.75 it is 80 wide with alpha 0.75.
        const float grow = std::fmod(phase + 0.5f, 1.0f);
        mark->size = {60 + 80 * grow, 60 + 80 * grow};
        mark->color.a = 1 - grow;
    };
}

Animate screenSized(engine::GameObject& root, engine::GameObject& content) {
    engine::GameObject* scaled = &root;
    engine::GameObject* held = &content;
    return [scaled, held](engine::Animator&, float) {
        const engine::Vec3 k = scaled->localScale;
        // Cancels the root's scale, 0.5 giving 2. A scale near zero has no usable inverse, so 1
        // stands in.
        const auto inverse = [](float v) { return std::fabs(v) > 1e-4f ? 1 / v : 1.0f; };
        held->localScale = {inverse(k.x), inverse(k.y), inverse(k.z)};
    };
}

Animate pulse(engine::GameObject& look) {
    struct State {
        float clock = 0;
    };
    auto s = std::make_shared<State>();
    engine::GameObject* beating = &look;
    return [s, beating](engine::Animator&, float dt) {
        // A frame without time still counts as a sixtieth of a second, so the beat goes on through
        // a pause.
        s->clock += dt > 0 ? dt : 1.0f / 60.0f;
        const float k = 1 + 0.08f * std::sin(s->clock / kPulsePeriod * kTau);
        beating->localScale = {k, k, 1};
    };
}

Animate readThenFade(engine::Image& plate, engine::Text& words, float readSeconds, float fadeSeconds) {
    auto clock = std::make_shared<engine::ShownClock>();
    engine::Image* drawn = &plate;
    engine::Text* said = &words;
    const float plateAlpha = plate.color.a, wordsAlpha = words.color.a;
    return [clock, drawn, said, plateAlpha, wordsAlpha, readSeconds, fadeSeconds](engine::Animator&, float dt) {
        // Both alphas are scaled from their values at creation, so plate and words fade in step.
        // fadeSeconds is a divisor and must be above zero.
        const float left = 1 - smooth((clock->advance(dt) - readSeconds) / fadeSeconds);
        drawn->color.a = plateAlpha * left;
        said->color.a = wordsAlpha * left;
    };
}

} // namespace tutorialanim
