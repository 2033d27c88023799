#include "platform/Input.h"

#include "platform/Keys.h"
#include "platform/Pad.h"
#include "platform/WindowFocus.h"

#include <algorithm>
#include <utility>

namespace engine {

void Input::touchDown(int fingerId, Vec2 screen) {
    heard({RawInput::Kind::TouchDown, fingerId, screen});
    events_.push_back({RawEvent::Down, fingerId, screen});
}

void Input::touchMove(int fingerId, Vec2 screen) {
    heard({RawInput::Kind::TouchMove, fingerId, screen});
    events_.push_back({RawEvent::Move, fingerId, screen});
}

void Input::touchUp(int fingerId, Vec2 screen) {
    heard({RawInput::Kind::TouchUp, fingerId, screen});
    events_.push_back({RawEvent::Up, fingerId, screen});
}

void Input::touchCancel(int fingerId) {
    heard({RawInput::Kind::TouchCancel, fingerId, {}});
    events_.push_back({RawEvent::Cancel, fingerId, {}});
}

void Input::keySpace() {
    heard({RawInput::Kind::SpaceKey, 0, {}});
    pendingSpace_ = true;
}

void Input::feed(const RawInput& event) {
    switch (event.kind) {
    case RawInput::Kind::TouchDown:
        return touchDown(event.fingerId, event.position);
    case RawInput::Kind::TouchMove:
        return touchMove(event.fingerId, event.position);
    case RawInput::Kind::TouchUp:
        return touchUp(event.fingerId, event.position);
    case RawInput::Kind::TouchCancel:
        return touchCancel(event.fingerId);
    case RawInput::Kind::SpaceKey:
        return keySpace();
    case RawInput::Kind::KeyPress:
        return Keys::press(Key(event.code));
    case RawInput::Kind::KeyRelease:
        return Keys::release(Key(event.code));
    case RawInput::Kind::PadPress:
        return Pad::press(PadButton(event.code));
    case RawInput::Kind::PadRelease:
        return Pad::release(PadButton(event.code));
    case RawInput::Kind::PadStick:
        return Pad::stick(event.amount);
    case RawInput::Kind::FocusLost:
        return WindowFocus::lose();
    }
}

void Input::discardPending() {
    events_.clear();
    for (const Finger& f : fingers_)
        events_.push_back({RawEvent::Cancel, f.id, f.position});
    pendingSpace_ = false;
}

bool Input::isDown(int fingerId) {
    bool down = std::any_of(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.id == fingerId; });
    for (const RawEvent& e : events_)
        if (e.fingerId == fingerId) down = e.kind == RawEvent::Down || e.kind == RawEvent::Move;
    return down;
}

void Input::beginFrame(bool timeRuns) {
    frameTouches_.clear();
    // Fingers keep their order, so that "the first touch" stays the same finger while others come
    // and go; those that went down and up within the last frame end now, where they were.
    for (const Finger& f : fingers_)
        frameTouches_.push_back({f.id, f.position, f.endsNextFrame ? f.endPhase : TouchPhase::Stationary, f.interface});
    std::erase_if(fingers_, [](const Finger& f) { return f.endsNextFrame; });

    auto touchOf = [](int id) -> Touch* {
        for (Touch& t : frameTouches_)
            if (t.fingerId == id) return &t;
        return nullptr;
    };
    auto fingerOf = [](int id) -> Finger* {
        for (Finger& f : fingers_)
            if (f.id == id) return &f;
        return nullptr;
    };
    std::vector<RawEvent> later;
    auto endsThisFrame = [&](int id) {
        return std::any_of(later.begin(), later.end(), [id](const RawEvent& e) { return e.fingerId == id; });
    };
    for (const RawEvent& e : events_) {
        Touch* touch = touchOf(e.fingerId);
        Finger* finger = fingerOf(e.fingerId);
        // A finger shows one phase a frame: what follows its end waits for the next frame, so that a
        // quick second tap does not swallow the end of the first.
        if (endsThisFrame(e.fingerId) || (touch && !finger)) {
            later.push_back(e);
            continue;
        }
        switch (e.kind) {
        case RawEvent::Down:
            if (finger) break; // a second down of a finger that is down is noise
            fingers_.push_back({e.fingerId, e.position});
            frameTouches_.push_back({e.fingerId, e.position, TouchPhase::Began});
            break;
        case RawEvent::Move:
            if (!finger || !touch) break;
            finger->position = touch->position = e.position;
            if (touch->phase == TouchPhase::Stationary) touch->phase = TouchPhase::Moved;
            break;
        case RawEvent::Up:
        case RawEvent::Cancel: {
            if (!finger || !touch) break;
            if (e.kind == RawEvent::Up) finger->position = touch->position = e.position;
            const TouchPhase end = e.kind == RawEvent::Up ? TouchPhase::Ended : TouchPhase::Cancelled;
            if (touch->phase == TouchPhase::Began) {
                finger->endsNextFrame = true; // the began phase is shown first
                finger->endPhase = end;
            } else {
                touch->phase = end;
                std::erase_if(fingers_, [&](const Finger& f) { return f.id == e.fingerId; });
            }
            break;
        }
        }
    }
    events_ = std::move(later);
    frameSpace_ = pendingSpace_;
    pendingSpace_ = false;
    for (const Touch& t : frameTouches_)
        if (t.phase != TouchPhase::Stationary && t.phase != TouchPhase::Moved) rememberForSteps(t, timeRuns);
    unseenSpace_ = unseenSpace_ || frameSpace_;
}

void Input::setInterface(int fingerId, bool interface) {
    for (Finger& f : fingers_)
        if (f.id == fingerId) f.interface = interface;
    for (Touch& t : frameTouches_)
        if (t.fingerId == fingerId) t.interface = interface;
    if (Unseen* u = unseenOf(fingerId))
        for (Touch& t : u->phases)
            t.interface = interface;
}

bool Input::knownToSteps(int fingerId) {
    return std::find(knownToSteps_.begin(), knownToSteps_.end(), fingerId) != knownToSteps_.end();
}

void Input::rememberForSteps(const Touch& touch, bool timeRuns) {
    if (touch.phase == TouchPhase::Began) {
        // A finger that comes down while time stands still is shown to the steps only if it is still
        // down when time resumes: a Continue tapped on a pause menu must not reach the play field.
        if (!timeRuns) return;
        knownToSteps_.push_back(touch.fingerId);
    } else {
        if (!knownToSteps(touch.fingerId)) return;
        std::erase(knownToSteps_, touch.fingerId);
    }
    Unseen* unseen = unseenOf(touch.fingerId);
    if (!unseen) unseen = &unseen_.emplace_back(Unseen{touch.fingerId, {}});
    std::vector<Touch>& phases = unseen->phases;
    phases.push_back(touch);
    // While no step runs (a paused game) taps pile up: only the last whole tap and a finger that is
    // down again are worth showing, so older taps that no step saw make way.
    if (phases.size() > 3) phases.erase(phases.begin(), phases.begin() + 2);
}

Input::Unseen* Input::unseenOf(int fingerId) {
    for (Unseen& u : unseen_)
        if (u.fingerId == fingerId) return &u;
    return nullptr;
}

void Input::beginStep() {
    stepTouches_.clear();
    auto showOldest = [](Unseen& u) {
        stepTouches_.push_back(u.phases.front());
        u.phases.erase(u.phases.begin());
    };
    // A finger that ended in a frame without a step is gone from the frame but not from the steps.
    for (Unseen& u : unseen_) {
        const bool inFrame = std::any_of(frameTouches_.begin(), frameTouches_.end(),
                                         [&](const Touch& t) { return t.fingerId == u.fingerId; });
        if (!inFrame) showOldest(u);
    }
    for (const Touch& t : frameTouches_) {
        if (Unseen* u = unseenOf(t.fingerId); u && !u->phases.empty()) {
            showOldest(*u);
            continue;
        }
        // An earlier step of this frame has shown its began or its end already, or the finger's whole
        // life passed while time stood still.
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Cancelled) continue;
        if (!knownToSteps(t.fingerId)) {
            // Down since time stood still: to the steps it begins now.
            knownToSteps_.push_back(t.fingerId);
            stepTouches_.push_back({t.fingerId, t.position, TouchPhase::Began, t.interface});
            continue;
        }
        stepTouches_.push_back(
            {t.fingerId, t.position, t.phase == TouchPhase::Began ? TouchPhase::Stationary : t.phase, t.interface});
    }
    std::erase_if(unseen_, [](const Unseen& u) { return u.phases.empty(); });
    stepSpace_ = std::exchange(unseenSpace_, false);
    inStep_ = true;
}

void Input::endStep() { inStep_ = false; }

void Input::reset() {
    events_.clear();
    fingers_.clear();
    frameTouches_.clear();
    stepTouches_.clear();
    unseen_.clear();
    knownToSteps_.clear();
    pendingSpace_ = frameSpace_ = stepSpace_ = unseenSpace_ = inStep_ = false;
}

} // namespace engine
