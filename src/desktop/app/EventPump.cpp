#include "desktop/app/EventPump.h"

#include "desktop/app/Display.h"
#include "desktop/app/SdkOverlays.h"
#include "platform/Camera.h"
#include "platform/Input.h"
#include "platform/WindowFocus.h"
#include "sdk/LocalSdks.h"

#include <algorithm>
#include <utility>

namespace desktop {
namespace {

constexpr int kMouseTouch = 0;

/// A finger cannot leave a phone's screen, but a dragged mouse can leave the window (or enter the
/// letterbox bars): positions are held to the scene's edges, as a finger at the edge would be.
engine::Vec2 onScreen(float x, float y) {
    return {std::clamp(x, 0.0f, float(engine::Screen::width - 1)),
            std::clamp(y, 0.0f, float(engine::Screen::height - 1))};
}

engine::Vec2 fingerPosition(const SDL_TouchFingerEvent& e) {
    // With a logical size set, SDL gives finger positions as fractions of the letterboxed scene.
    return onScreen(e.x * float(engine::Screen::width), e.y * float(engine::Screen::height));
}

engine::Vec2 mousePosition(int x, int y) { return onScreen(float(x), float(y)); }

/// A key or a pad button going down: what presses a button or starts a steer. Releases still pass, so
/// that nothing held before stays held.
bool pressesSomething(const SDL_Event& event) {
    return (event.type == SDL_KEYDOWN && event.key.keysym.sym != SDLK_F11) || event.type == SDL_CONTROLLERBUTTONDOWN;
}

} // namespace

EventPump::EventPump(Display& display, SdkOverlays& overlays, engine::LocalSdks& sdks)
    : display_(display), overlays_(overlays), sdks_(sdks), keysAndPads_(overlays, sdks) {}

bool EventPump::pump(bool sceneUnseen) {
    sceneUnseen_ = sceneUnseen;
    SDL_Event event;
    bool open = true;
    while (SDL_PollEvent(&event))
        if (!handle(event)) open = false;
    return open;
}

int EventPump::touchId(SDL_FingerID finger) {
    if (auto it = fingers_.find(finger); it != fingers_.end()) return it->second;
    int id = kMouseTouch + 1;
    const auto taken = [this](int candidate) {
        return std::any_of(fingers_.begin(), fingers_.end(),
                           [candidate](const auto& f) { return f.second == candidate; });
    };
    while (taken(id))
        ++id;
    return fingers_[finger] = id;
}

bool EventPump::handle(const SDL_Event& event) {
    if (sceneUnseen_ && pressesSomething(event)) return true;
    if (!watchOnly_ && keysAndPads_.handle(event)) return true;
    switch (event.type) {
    case SDL_QUIT:
        return false;
    case SDL_WINDOWEVENT:
        windowEvent(event.window);
        break;
    case SDL_KEYDOWN:
        if (event.key.repeat) break;
        if (event.key.keysym.sym == SDLK_F11) display_.toggleFullScreen();
        if (event.key.keysym.sym == SDLK_SPACE && !watchOnly_) engine::Input::keySpace();
        break;
    default:
        if (!watchOnly_) playerInput(event);
        break;
    }
    return true;
}

void EventPump::playerInput(const SDL_Event& event) {
    switch (event.type) {
    // Touch screens also send mouse events; those come as fingers already.
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
            touchDown(kMouseTouch, mousePosition(event.button.x, event.button.y));
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID && (event.motion.state & SDL_BUTTON_LMASK))
            touchMove(kMouseTouch, mousePosition(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
            touchUp(kMouseTouch, mousePosition(event.button.x, event.button.y));
        break;
    case SDL_FINGERDOWN:
        touchDown(touchId(event.tfinger.fingerId), fingerPosition(event.tfinger));
        break;
    case SDL_FINGERMOTION:
        touchMove(touchId(event.tfinger.fingerId), fingerPosition(event.tfinger));
        break;
    case SDL_FINGERUP:
        touchUp(touchId(event.tfinger.fingerId), fingerPosition(event.tfinger));
        fingers_.erase(event.tfinger.fingerId);
        break;
    default:
        break;
    }
}

void EventPump::touchDown(int touch, engine::Vec2 at) {
    // Decided as the touch begins, not at the next frame: the tap that closes an overlay would
    // otherwise reach the game beneath it once the overlay is gone.
    if (sceneUnseen_)
        unseenTouches_.insert(touch);
    else if (sdks_.blocksInput())
        overlayTouches_.insert(touch);
    else
        engine::Input::touchDown(touch, at);
}

void EventPump::touchMove(int touch, engine::Vec2 at) {
    if (!overlayTouches_.contains(touch) && !unseenTouches_.contains(touch)) engine::Input::touchMove(touch, at);
}

void EventPump::touchUp(int touch, engine::Vec2 at) {
    if (unseenTouches_.erase(touch) > 0) return;
    if (overlayTouches_.erase(touch) > 0)
        overlays_.tap(at.x, at.y);
    else
        engine::Input::touchUp(touch, at);
}

bool EventPump::takeExposed() { return std::exchange(exposed_, false); }

void EventPump::windowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        exposed_ = true;
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        if (!watchOnly_) engine::WindowFocus::lose();
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        if (!watchOnly_) sdks_.social.setWindowVisible(false);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
        exposed_ = true;
        if (!watchOnly_) sdks_.social.setWindowVisible(true);
        break;
    default:
        break;
    }
}

} // namespace desktop
