/*
 * Turns the tilt of the keys, d-pad and stick into touch events of one finger, fed to Input as
 * derived. Each update either lifts that finger or moves its height and reports it: a down first,
 * moves after that. The flag down_ decides which is due and lets lift() be called repeatedly
 * without sending a second up.
 */
#include "platform/FingerSteering.h"

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Keys.h"
#include "platform/Pad.h"
#include "platform/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// A stick at rest is seldom quite at rest.
constexpr float kStickDeadZone = 0.25f;

float heldAsOne(bool up, bool down) { return float(up) - float(down); }

} // namespace

float FingerSteering::tilt() {
    const float keys = heldAsOne(Keys::held(Key::Up), Keys::held(Key::Down));
    const float pad = heldAsOne(Pad::held(PadButton::Up), Pad::held(PadButton::Down));
    const float stick = std::abs(Pad::stickUp()) < kStickDeadZone ? 0.0f : Pad::stickUp();
    // Opposite inputs cancel and agreeing ones do not add speed: a held key (1) with the stick at
    // 0.5 sums to 1.5 and gives 1.
    return std::clamp(keys + pad + stick, -1.0f, 1.0f);
}

void FingerSteering::update() {
    const float t = tilt();
    const Camera* camera = Camera::main();
    const GameObject* followed = engine().findWithTag(follow);
    if (t == 0 || !camera || !followed) {
        lift();
        return;
    }
    const Vec3 at = followed->position();
    // The object's height is taken only as the finger comes down; from then on the finger keeps
    // its own.
    if (!down_) worldY_ = at.y;
    worldY_ =
        std::clamp(worldY_ + t * speed * Time::unscaledDeltaTime, -camera->orthographicSize, camera->orthographicSize);
    const Vec2 screen = camera->worldToScreen({at.x, worldY_});
    at_ = {std::clamp(screen.x, 0.0f, float(Screen::width - 1)), std::clamp(screen.y, 0.0f, float(Screen::height - 1))};
    if (!down_)
        Input::derivedDown(kFinger, at_);
    else
        Input::derivedMove(kFinger, at_);
    down_ = true;
}

void FingerSteering::onDisable() { lift(); }

void FingerSteering::lift() {
    if (!down_) return;
    // Uses the last position sent, since the camera or the followed object may be gone by now.
    Input::derivedUp(kFinger, at_);
    down_ = false;
}

} // namespace engine
