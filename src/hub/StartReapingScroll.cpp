/*
 * Slides a strip of cards between two positions, with buttonPressed as the one record of which
 * page is wanted. Right and Left change that number and hide the pressed arrow; update then moves
 * the strip frame by frame and shows the opposite arrow on arrival. Until the hub reports the
 * tutorial complete, both onEnable and update force page 0.
 */
#include "hub/StartReapingScroll.h"

#include "hub/HubController.h"
#include "platform/Fields.h"
#include "platform/Time.h"

#include <cmath>
#include <cstddef>

namespace {

/// Moves from towards to by at most step, stopping exactly on it.
engine::Vec3 moveTowards(engine::Vec3 from, engine::Vec3 to, float step) {
    const engine::Vec3 d = to - from;
    const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // Returning the target itself, not a computed point, lets the exact comparison in update
    // succeed. At 50 units a second, a 0.016 s frame gives a step of 0.8, so a remaining 0.6 ends
    // on the target.
    if (length <= step || length == 0) return to;
    const float k = step / length;
    return from + engine::Vec3{d.x * k, d.y * k, d.z * k};
}

} // namespace

StartReapingScroll::StartReapingScroll() {
    expose("Right", &StartReapingScroll::Right);
    expose("Left", &StartReapingScroll::Left);
}

// A null hub counts as an unfinished tutorial, so onEnable may read the hub without a check of its
// own once this returns true.
bool StartReapingScroll::TutorialDone() const { return hub && hub->CompletedTutorial; }

engine::Vec3 StartReapingScroll::Target() const {
    // A negative page turns into a huge index and fails the bounds check below, giving the origin.
    const auto slot = static_cast<std::size_t>(buttonPressed);
    return slot < movePos.size() && movePos[slot] ? movePos[slot]->localPosition : engine::Vec3{};
}

void StartReapingScroll::ShowArrow(int slot, bool shown) const {
    const auto at = static_cast<std::size_t>(slot);
    if (at < Buttons.size() && Buttons[at]) Buttons[at]->setActive(shown);
}

void StartReapingScroll::HoldFirstPage() {
    ShowArrow(0, false);
    ShowArrow(1, false);
    buttonPressed = 0;
    if (themes) themes->localPosition = Target();
}

void StartReapingScroll::onEnable() {
    if (!TutorialDone()) {
        HoldFirstPage();
        return;
    }
    const int page = hub->theme3E ? 1 : 0;
    ShowArrow(0, page == 1);
    ShowArrow(1, page == 0);
    buttonPressed = page;
    if (themes) themes->localPosition = Target();
}

void StartReapingScroll::update() {
    if (!themes) return;
    const engine::Vec3 target = Target();
    if (!(themes->localPosition == target))
        themes->localPosition = moveTowards(themes->localPosition, target, kSlideSpeed * engine::Time::deltaTime);
    // Compared again after the move, so the arrow appears in the same frame the strip arrives.
    if (themes->localPosition == target && TutorialDone()) {
        if (buttonPressed == 1) ShowArrow(0, true);
        if (buttonPressed == 0) ShowArrow(1, true);
    }
    // Runs last, so it undoes a page change or slide made while the tutorial is unfinished.
    if (!TutorialDone()) HoldFirstPage();
}

void StartReapingScroll::Right() {
    if (buttonPressed != 0) return;
    buttonPressed = 1;
    ShowArrow(1, false);
}

void StartReapingScroll::Left() {
    if (buttonPressed != 1) return;
    buttonPressed = 0;
    ShowArrow(0, false);
}

void StartReapingScroll::registerFields() {
    engine::Fields::addMember("StartReapingScroll.buttonPressed", &StartReapingScroll::buttonPressed);
    // Where the strip stands in its own space, read-only, so that scripts can watch it slide.
    engine::Fields::add({"StartReapingScroll.stripX", engine::Fields::Kind::Float,
                         []() -> std::optional<double> {
                             const StartReapingScroll* s =
                                 engine::Engine::exists()
                                     ? engine::Engine::current().findComponent<StartReapingScroll>()
                                     : nullptr;
                             if (!s || !s->themes) return std::nullopt;
                             return double(s->themes->localPosition.x);
                         },
                         [](double) { return false; }});
}
