/*
 * Builds the per-frame callbacks that move, scale and tint the run's objects. Game code sets flags
 * and triggers on an animator; the callback reads them each frame and advances its own clock or
 * phase by dt. That progress lives in shared state, so it survives between frames and copies of a
 * callback share it. Scene objects are captured by reference or pointer and must outlive the
 * callback.
 */
#include "scenes/run/RunAnimations.h"

#include "platform/Time.h"
#include "scenes/run/RunLayout.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

namespace runanim {
namespace {

using engine::resumed;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kSwingSeconds = 0.5f;
constexpr float kPortalOpenSeconds = 1.0f;
constexpr float kPortalWide = 3.0f;
constexpr float kOfferSeconds = 5.0f;
constexpr float kOfferOutSeconds = 0.25f;
constexpr float kOfferDrop = 900;
constexpr float kBlinksPerSecond = 3;
constexpr float kRavenSeconds = 2.0f;
constexpr float kBrickSeconds = 1.0f;

float advance(float phase, float dt, float seconds) { return std::min(1.0f, phase + dt / seconds); }

/// A flight: while "Fly" is set the pet follows path(u, takeoff) for u from 0 to 1.
Animate flight(float seconds, engine::Vec3 (*path)(float, engine::Vec3)) {
    struct State {
        bool flying = false;
        float u = 0;
        engine::Vec3 takeoff;
    };
    auto s = std::make_shared<State>();
    return [s, seconds, path](engine::Animator& a, float dt) {
        engine::GameObject& pet = a.gameObject();
        if (!a.getBool("Fly")) {
            s->flying = false;
            return;
        }
        // The takeoff point is read once, on the first frame of the flag. Reading it every frame
        // would feed the path its own output. Clearing the flag re-arms the flight; while it stays
        // set after u reaches 1, the pet is held at the path's end.
        if (!s->flying) {
            s->flying = true;
            s->u = 0;
            s->takeoff = pet.position();
        }
        s->u = advance(s->u, dt, seconds);
        pet.setPosition(path(s->u, s->takeoff));
    };
}

engine::Vec3 lerp(engine::Vec3 a, engine::Vec3 b, float u) { return a + (b - a).scaled({u, u, u}); }

} // namespace

// One blow per setting of "Attack": the arc rises from 0 to 1 at 0.25 seconds and is back near 0
// at 0.5. If the flag stays set the phase rests at 1, so the blow doesn't repeat until the flag
// has been cleared. All the scythes move together, whichever is showing.
Animate swing(std::vector<engine::GameObject*> scythes) {
    auto phase = std::make_shared<float>(0.0f);
    return [scythes = std::move(scythes), phase](engine::Animator& a, float dt) {
        *phase = a.getBool("Attack") ? advance(*phase, dt, kSwingSeconds) : 0.0f;
        const float arc = std::sin(kPi * *phase);
        const float size = 1 + runlayout::kSwingGrowth * arc;
        for (engine::GameObject* s : scythes) {
            s->localPosition = runlayout::kScytheRest + runlayout::kSwingReach.scaled({arc, arc, arc});
            s->localScale = {size, size, 1};
        }
    };
}

Animate portal(engine::GameObject& ring) {
    auto size = std::make_shared<float>(1.0f);
    return [&ring, size](engine::Animator& a, float dt) {
        // The size changes by 3 per second, so closing from fully open takes one second, while
        // opening from the starting size of 1 takes two thirds. With no flag set the ring keeps
        // its size.
        const float rate = kPortalWide / kPortalOpenSeconds * dt;
        // Leaving outranks arriving: the portal that let the reaper in opens again to let him out.
        if (a.getBool("PortalIn") || a.getBool("Return"))
            *size = std::min(kPortalWide, *size + rate);
        else if (a.getBool("PortalOut"))
            *size = std::max(0.0f, *size - rate);
        ring.localScale = {*size, *size, 1};
    };
}

Animate offer(engine::GameObject& panel, engine::Text& countdown) {
    struct State {
        long long lastFrame = -2;
        float shown = 0;
        float out = 0;
        bool leaving = false;
    };
    auto s = std::make_shared<State>();
    const engine::Vec3 rest = panel.localPosition;
    return [&panel, &countdown, s, rest](engine::Animator& a, float dt) {
        // When the animation has not been running on, the whole state starts afresh, so an offer
        // shown again counts from 5 with its panel back at rest.
        if (!resumed(s->lastFrame)) *s = State{engine::Time::frameCount};
        if (a.consumeTrigger("Out")) s->leaving = true;
        s->shown += dt;
        if (s->leaving) s->out = advance(s->out, dt, kOfferOutSeconds);
        // Rounding up keeps each number for a full second: after 1.2 seconds, 3.8 remain and 4 is
        // shown. The count stops at 0.
        const int left = std::max(0, int(std::ceil(kOfferSeconds - s->shown)));
        countdown.text = std::to_string(left);
        // Squaring makes the panel start slowly and speed up: halfway through its exit it has
        // dropped 225 of the 900 units.
        panel.localPosition = rest - engine::Vec3{0, kOfferDrop * s->out * s->out, 0};
    };
}

Animate fuelLow(engine::Image& warning) {
    auto clock = std::make_shared<float>(0.0f);
    return [&warning, clock](engine::Animator& a, float dt) {
        if (!a.getBool("Low")) {
            *clock = 0;
            warning.color.a = 0;
            return;
        }
        *clock += dt;
        // Each blink lasts a third of a second, half bright and half at 0.2 alpha. The clock is
        // zeroed while the flag is off, so a new warning opens bright.
        warning.color.a = std::fmod(*clock * kBlinksPerSecond, 1.0f) < 0.5f ? 1.0f : 0.2f;
    };
}

Animate petFull(engine::Image& glow) {
    auto clock = std::make_shared<float>(0.0f);
    const engine::Color ready = glow.color;
    return [&glow, clock, ready](engine::Animator& a, float dt) {
        const bool full = a.getBool("Full");
        const bool dogFull = a.getBool("CerbFull");
        if (!full && !dogFull) {
            glow.color.a = 0;
            return;
        }
        *clock += dt;
        const float beat = 0.5f + 0.5f * std::sin(2 * kPi * *clock);
        // The reddish tint shows only when "CerbFull" is set alone; "Full" wins if both are set
        // and restores the glow's original colour. Alpha is written afterwards because this
        // assignment replaces it.
        glow.color = dogFull && !full ? engine::Color{1.0f, 0.45f, 0.3f, 1} : ready;
        glow.color.a = 0.4f + 0.6f * beat;
        a.gameObject().localScale = {1 + 0.1f * beat, 1 + 0.1f * beat, 1};
    };
}

Animate shield(engine::Sprite& bubble) {
    // A negative value means no dimming has begun, and the bubble is left untouched. The "Low"
    // trigger sets it to 0, which starts a blink of six per second between the bubble's original
    // alpha and a quarter of it; a further trigger restarts the rhythm.
    auto dimming = std::make_shared<float>(-1.0f);
    const float full = bubble.color.a;
    return [&bubble, dimming, full](engine::Animator& a, float dt) {
        if (a.consumeTrigger("Low")) *dimming = 0;
        if (*dimming < 0) return;
        *dimming += dt;
        const bool on = std::fmod(*dimming * kBlinksPerSecond * 2, 1.0f) < 0.5f;
        bubble.color.a = on ? full : full * 0.25f;
    };
}

Animate lunge(const char* parameter, engine::GameObject& part, engine::Vec3 reach) {
    auto phase = std::make_shared<float>(0.0f);
    const engine::Vec3 rest = part.localPosition;
    return [parameter, &part, reach, phase, rest](engine::Animator& a, float dt) {
        const float target = a.getBool(parameter) ? 1.0f : 0.0f;
        // The whole reach takes a quarter of a second either way. Since the phase moves from
        // wherever it stands, a flag changed midway turns the part back without a jump.
        const float step = dt * 4;
        *phase = *phase < target ? std::min(target, *phase + step) : std::max(target, *phase - step);
        part.localPosition = lerp(rest, rest + reach, *phase);
    };
}

Animate pulse(const char* parameter, engine::GameObject& part, Showing showing) {
    auto clock = std::make_shared<float>(0.0f);
    return [parameter, &part, showing, clock](engine::Animator& a, float dt) {
        const bool on = a.getBool(parameter);
        if (showing == Showing::WhileSet && part.activeSelf() != on) part.setActive(on);
        if (!on) {
            *clock = 0;
            part.localScale = {1, 1, 1};
            return;
        }
        *clock += dt;
        // Swells between 0.8 and 1.2 twice a second, starting from normal size because the clock
        // is zeroed while the flag is off.
        const float size = 1 + 0.2f * std::sin(2 * kPi * 2 * *clock);
        part.localScale = {size, size, 1};
    };
}

Animate ravenFlight() {
    return flight(kRavenSeconds, [](float u, engine::Vec3 takeoff) {
        // Out from the perch, then a full wave over the souls' lanes to beyond the right edge.
        const float x = takeoff.x + (runlayout::kHalfWidth + 1 - takeoff.x) * u;
        const float lane = runlayout::kSpawnHeights.back() * std::sin(2 * kPi * u);
        // The perch height fades with the square of the remaining flight while the wave takes
        // over. At u = 0.5 the wave crosses zero and a quarter of the takeoff height is left; at u
        // = 1 both are gone and the bird ends at height 0.
        const float y = takeoff.y * (1 - u) * (1 - u) + lane;
        return engine::Vec3{x, y, 0};
    });
}

Animate brickFlight() {
    return flight(kBrickSeconds, [](float u, engine::Vec3 takeoff) {
        // Eases in and out: a quarter of the time covers about 0.16 of the way, half the time
        // exactly half. The height stays that of takeoff.
        const float eased = u * u * (3 - 2 * u);
        return engine::Vec3{takeoff.x + (runlayout::kHalfWidth + 1 - takeoff.x) * eased, takeoff.y, 0};
    });
}

} // namespace runanim
