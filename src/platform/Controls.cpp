#include "platform/Controls.h"

#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/FingerSteering.h"
#include "platform/Input.h"
#include "platform/Keys.h"
#include "platform/Pad.h"
#include "platform/WindowFocus.h"

#include <cmath>
#include <limits>
#include <span>

namespace engine {
namespace {

using Roles = std::span<const ButtonRole>;

/// Leaves a view, or pauses what is playing where there is no view to leave.
constexpr ButtonRole kLeave[] = {ButtonRole::Back, ButtonRole::Dismiss, ButtonRole::Pause};
/// The view's main action.
constexpr ButtonRole kMain[] = {ButtonRole::Main, ButtonRole::Dismiss};
constexpr ButtonRole kPause[] = {ButtonRole::Pause};
constexpr ButtonRole kPageLeft[] = {ButtonRole::PageLeft};
constexpr ButtonRole kPageRight[] = {ButtonRole::PageRight};

struct KeyBinding {
    Key key;
    Roles roles;
};
constexpr KeyBinding kKeys[] = {
    {Key::Escape, kLeave},
    {Key::Enter, kMain},
    {Key::Left, kPageLeft},
    {Key::Right, kPageRight},
};

/// The pad's B is Escape and Start pauses; A presses the focused button, or Enter's where none is.
struct PadBinding {
    PadButton button;
    Roles roles;
};
constexpr PadBinding kPadButtons[] = {
    {PadButton::B, kLeave},
    {PadButton::Start, kPause},
};

/// A phone pauses a game when a call takes the screen: so does a window that loses the focus.
constexpr Roles kFocusLoss = kPause;

/// The ways the focus moves: the d-pad's, and the arrow keys' where they turn no page.
struct Direction {
    PadButton button;
    Key key;
    Vec2 onScreen; ///< y grows downwards
};
constexpr Direction kDirections[] = {
    {PadButton::Up, Key::Up, {0, -1}},
    {PadButton::Down, Key::Down, {0, 1}},
    {PadButton::Left, Key::Left, {-1, 0}},
    {PadButton::Right, Key::Right, {1, 0}},
};

bool hasRole(const Button& button, Roles roles) {
    for (const ButtonRole role : roles)
        if (button.role == role) return true;
    return false;
}

/// The topmost reachable button with one of the roles.
const Button* withRole(const Engine& engine, Roles roles) {
    for (const Button* button : engine.pressableButtons())
        if (hasRole(*button, roles) && Controls::reachable(engine, *button)) return button;
    return nullptr;
}

/// The pad goes to buttons within 45 degrees of its direction, and of those to the one straight ahead
/// before one off to the side that is nearer: the distance across counts twice.
float travelCost(Vec2 from, Vec2 to, Vec2 direction) {
    const Vec2 d = to - from;
    const float along = d.x * direction.x + d.y * direction.y;
    const float across = std::abs(d.x * direction.y - d.y * direction.x);
    if (along < 1 || across > along) return std::numeric_limits<float>::infinity();
    return along + 2 * across;
}

} // namespace

bool Controls::reachable(const Engine& engine, const Button& button) {
    const std::optional<Vec2> at = button.onScreenMiddle();
    return at && engine.tapTargetAt(*at).button == &button;
}

Button* Controls::focused(const Engine& engine) const {
    if (!focusSerial_) return nullptr;
    const GameObject* object = engine.findBySerial(*focusSerial_);
    Button* button = object ? object->get<Button>() : nullptr;
    return button && button->pressable() && reachable(engine, *button) ? button : nullptr;
}

void Controls::focus(const Button* button) {
    focusSerial_.reset();
    if (button) focusSerial_ = button->gameObject().serial();
}

void Controls::tap(const Button& button) {
    const std::optional<Vec2> at = button.onScreenMiddle();
    if (!at) return;
    Input::derivedDown(kTapFinger, *at);
    Input::derivedUp(kTapFinger, *at);
}

void Controls::route(Engine& engine) {
    // One tap a frame: a finger taps one button at a time, and a second key of the same frame would
    // find the view as the first left it only once its tap has landed.
    auto pressRole = [&engine](Roles roles) {
        const Button* button = withRole(engine, roles);
        if (button) tap(*button);
        return button != nullptr;
    };
    if (WindowFocus::lostThisFrame() && pressRole(kFocusLoss)) return;
    // Enter presses the focused button where the arrows have shown one.
    if (Keys::wentDown(Key::Enter) && focused(engine) && pressFocused(engine)) return;
    for (const KeyBinding& k : kKeys)
        if (Keys::wentDown(k.key) && pressRole(k.roles)) return;
    if (Pad::wentDown(PadButton::A) && pressFocused(engine)) return;
    for (const PadBinding& p : kPadButtons)
        if (Pad::wentDown(p.button) && pressRole(p.roles)) return;
    if (engine.findComponent<FingerSteering>()) return;
    // Where no finger steers, the arrows that turn no page move the focus as the d-pad does: every
    // button is in a keyboard's reach, the farm's door and the graves among them.
    for (const Direction& d : kDirections)
        if (Pad::wentDown(d.button) || Keys::wentDown(d.key)) moveFocus(engine, d.onScreen);
}

bool Controls::pressFocused(const Engine& engine) {
    const Button* button = focused(engine);
    if (!button) button = withRole(engine, kMain);
    if (button) tap(*button);
    return button != nullptr;
}

void Controls::moveFocus(const Engine& engine, Vec2 direction) {
    const Button* from = focused(engine);
    if (!from) {
        // The first press shows the focus where Enter would press, or on the topmost button.
        const Button* start = withRole(engine, kMain);
        for (const Button* b : engine.pressableButtons())
            if (!start && reachable(engine, *b)) start = b;
        focus(start);
        return;
    }
    const Vec2 origin = *from->onScreenMiddle();
    const Button* best = nullptr;
    float bestCost = std::numeric_limits<float>::infinity();
    for (const Button* b : engine.pressableButtons()) {
        if (b == from || !reachable(engine, *b)) continue;
        const float cost = travelCost(origin, *b->onScreenMiddle(), direction);
        if (cost < bestCost) {
            best = b;
            bestCost = cost;
        }
    }
    if (best) focus(best);
}

} // namespace engine
