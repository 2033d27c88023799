/*
 * Builds per-frame functions that move, scale and fade the hub's portal, panels, title card and
 * notes. The returned lambdas hold raw pointers to the scene objects passed in, so those must
 * outlive the animator. Progress sits behind a shared_ptr, because std::function may copy a lambda
 * and the copies must share one state. Resting positions are recorded at build time and offsets
 * are added to them afresh, so layout has to be finished first and nothing accumulates.
 */
#include "scenes/hub/HubAnimations.h"

#include "platform/TapGroup.h"
#include "platform/Time.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace hubanim {
namespace {

using engine::resumed;
using engine::smooth;

constexpr float kPortalWide = 1.6f;
constexpr float kPortalArrival = 1.35f;
constexpr float kPortalRate = 2.5f;
constexpr float kCloseSeconds = 0.45f;
/// Far enough, in canvas units, for the tallest panel to leave the screen from its middle.
constexpr float kCloseDrop = 1150;
/// The panel is out of the portal's way well within the second the portal takes to open.
constexpr float kLeaveSeconds = 0.75f;
/// Far enough, in canvas units, for the widest panel to leave the screen to the left from its middle.
constexpr float kLeaveReach = 1850;
constexpr float kTitleSeconds = 1.6f;
constexpr float kWordsDelay = 1.2f;

} // namespace

Animate portal(engine::Sprite& ring) {
    struct State {
        float size = 1;
        float clock = 0;
    };
    auto s = std::make_shared<State>();
    engine::Sprite* look = &ring;
    return [s, look](engine::Animator& a, float dt) {
        const bool arriving = a.getBool("PortalOut") && !a.getBool("Return");
        // PortalIn wins over the other two, and Return cancels PortalOut even while that is still
        // set.
        const float target = a.getBool("PortalIn") ? kPortalWide : (arriving ? kPortalArrival : 1.0f);
        // Closes a share of the remaining gap, 5% of it for a frame of 0.02 s. The cap makes a
        // frame longer than 0.4 s land on the target instead of overshooting.
        s->size += (target - s->size) * std::min(1.0f, kPortalRate * dt);
        s->clock += dt;
        const float breath = 1 + 0.035f * std::sin(s->clock * 2.2f);
        look->gameObject().localScale = {s->size * breath, s->size * breath, 1};
        look->color.a = 0.8f + 0.15f * std::sin(s->clock * 3.1f);
    };
}

void setLeaving(engine::GameObject& view, engine::GameObject& face, bool leaving) {
    // The face itself is passed over and only its children are switched below, so the panel still
    // catches taps while its buttons don't.
    for (engine::GameObject* part : view.children())
        if (part != &face) engine::TapGroup::setTakesTaps(*part, !leaving);
    for (engine::GameObject* part : face.children())
        engine::TapGroup::setTakesTaps(*part, !leaving);
}

Animate panelClose(engine::GameObject& body) {
    struct State {
        long long lastFrame = -2;
        bool closing = false;
        float u = 0;
    };
    auto s = std::make_shared<State>();
    engine::GameObject* sinking = &body;
    const engine::Vec3 rest = body.localPosition;
    return [s, sinking, rest](engine::Animator& a, float dt) {
        if (!resumed(s->lastFrame)) {
            s->closing = false;
            s->u = 0;
            setLeaving(a.gameObject(), *sinking, false);
        }
        // The trigger is consumed before `closing` is checked, so a second Close during the
        // sinking is used up without restarting it.
        if (a.consumeTrigger("Close") && !s->closing) {
            s->closing = true;
            setLeaving(a.gameObject(), *sinking, true);
        }
        // Halfway, at 0.225 s, u is 0.5 and the panel has dropped 1150 * 0.25 = 287.5 units.
        if (s->closing) s->u = std::min(1.0f, s->u + dt / kCloseSeconds);
        // Gathering pace, as a weight let go does.
        sinking->localPosition = rest + engine::Vec3{0, -kCloseDrop * s->u * s->u, 0};
    };
}

Animate portalLeave(const engine::Animator& portal, engine::GameObject& panel, engine::GameObject& cover,
                    engine::GameObject& light) {
    struct State {
        bool leaving = false;
        float clock = 0;
    };
    auto s = std::make_shared<State>();
    const engine::Animator* opening = &portal;
    engine::GameObject* drifting = &panel;
    engine::GameObject* shielding = &cover;
    engine::GameObject* glow = &light;
    const engine::Vec3 rest = panel.localPosition;
    return [s, opening, drifting, shielding, glow, rest](engine::Animator&, float dt) {
        const bool leaving = opening->getBool("PortalIn") && drifting->activeInHierarchy();
        // Acts only on a change, and the state starts as not leaving, so cover and light must
        // already be hidden when this is installed.
        if (leaving != s->leaving) {
            s->leaving = leaving;
            s->clock = 0;
            shielding->setActive(leaving);
            glow->setActive(leaving);
        }
        if (leaving) s->clock += dt;
        // The light is there at once; the panel eases off, then gathers pace.
        const float away = leaving ? smooth(s->clock / kLeaveSeconds) : 0;
        drifting->localPosition = rest + engine::Vec3{-kLeaveReach * away * away, 0, 0};
    };
}

Animate intro(engine::GameObject& card, engine::Text& title, engine::Text& words) {
    auto clock = std::make_shared<engine::ShownClock>();
    engine::GameObject* rising = &card;
    engine::Text* name = &title;
    engine::Text* line = &words;
    const engine::Vec3 rest = card.localPosition;
    return [clock, rising, name, line, rest](engine::Animator&, float dt) {
        const float t = clock->advance(dt);
        const float u = smooth(t / kTitleSeconds);
        rising->localPosition = rest + engine::Vec3{0, -60 * (1 - u), 0};
        name->color.a = u;
        // The argument is negative until 1.2 s and reaches 1 at 2.8 s, so the words begin while
        // the title, done at 1.6 s, is still appearing.
        line->color.a = smooth((t - kWordsDelay) / kTitleSeconds);
    };
}

Animate bob(engine::GameObject& notes) {
    auto clock = std::make_shared<float>(0.0f);
    engine::GameObject* floating = &notes;
    const engine::Vec3 rest = notes.localPosition;
    return [clock, floating, rest](engine::Animator&, float dt) {
        *clock += dt;
        // The unequal rates keep sway and lift out of step, so the notes wander instead of sliding
        // along one line.
        floating->localPosition = rest + engine::Vec3{6 * std::sin(*clock * 1.7f), 10 * std::sin(*clock * 2.6f), 0};
    };
}

} // namespace hubanim
