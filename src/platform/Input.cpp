#include "platform/Input.h"

#include <algorithm>

namespace engine {

void Input::touchDown(int fingerId, Vec2 screen) { events_.push_back({RawEvent::Down, fingerId, screen}); }
void Input::touchMove(int fingerId, Vec2 screen) { events_.push_back({RawEvent::Move, fingerId, screen}); }
void Input::touchUp(int fingerId, Vec2 screen) { events_.push_back({RawEvent::Up, fingerId, screen}); }
void Input::touchCancel(int fingerId) { events_.push_back({RawEvent::Cancel, fingerId, {}}); }
void Input::keySpace() { pendingSpace_ = true; }

void Input::discardPending() {
    events_.clear();
    for (const Finger& f : fingers_) events_.push_back({RawEvent::Cancel, f.id, f.position});
    pendingSpace_ = false;
}

bool Input::isDown(int fingerId) {
    bool down = std::any_of(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.id == fingerId; });
    for (const RawEvent& e : events_)
        if (e.fingerId == fingerId) down = e.kind == RawEvent::Down || e.kind == RawEvent::Move;
    return down;
}

void Input::beginFrame() {
    frameTouches_.clear();
    // Fingers that went down and up within the last frame end now, where they were.
    for (auto it = fingers_.begin(); it != fingers_.end();) {
        if (it->endsNextFrame) {
            frameTouches_.push_back({it->id, it->position, TouchPhase::Ended});
            it = fingers_.erase(it);
        } else {
            ++it;
        }
    }
    for (Finger& f : fingers_) frameTouches_.push_back({f.id, f.position, TouchPhase::Stationary});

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
    for (const RawEvent& e : events_) {
        Touch* touch = touchOf(e.fingerId);
        Finger* finger = fingerOf(e.fingerId);
        switch (e.kind) {
        case RawEvent::Down:
            if (finger) break;  // a second down of a finger that is down is noise
            fingers_.push_back({e.fingerId, e.position});
            if (touch) touch->phase = TouchPhase::Began, touch->position = e.position;
            else frameTouches_.push_back({e.fingerId, e.position, TouchPhase::Began});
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
            if (touch->phase == TouchPhase::Began) {
                finger->endsNextFrame = true;  // the began phase is shown first
            } else {
                touch->phase = e.kind == RawEvent::Up ? TouchPhase::Ended : TouchPhase::Cancelled;
                fingers_.erase(std::find_if(fingers_.begin(), fingers_.end(),
                                            [&](const Finger& f) { return f.id == e.fingerId; }));
            }
            break;
        }
        }
    }
    events_.clear();
    frameSpace_ = pendingSpace_;
    pendingSpace_ = false;
}

void Input::beginSteps() {
    stepTouches_ = frameTouches_;
    for (const Touch& unseen : unseenByStep_) {
        auto same = std::find_if(stepTouches_.begin(), stepTouches_.end(),
                                 [&](const Touch& t) { return t.fingerId == unseen.fingerId; });
        if (same == stepTouches_.end()) stepTouches_.push_back(unseen);
        else if (unseen.phase == TouchPhase::Began) same->phase = TouchPhase::Began;
    }
    stepSpace_ = frameSpace_ || unseenSpace_;
    inStep_ = true;
}

void Input::endSteps(bool anyStepRan) {
    inStep_ = false;
    if (anyStepRan) {
        unseenByStep_.clear();
        unseenSpace_ = false;
        return;
    }
    for (const Touch& t : frameTouches_) {
        if (t.phase == TouchPhase::Stationary || t.phase == TouchPhase::Moved) continue;
        auto same = std::find_if(unseenByStep_.begin(), unseenByStep_.end(),
                                 [&](const Touch& u) { return u.fingerId == t.fingerId; });
        // A began that no step saw outranks a later phase of the same finger: it is shown first.
        if (same == unseenByStep_.end()) unseenByStep_.push_back(t);
        else if (same->phase != TouchPhase::Began) *same = t;
    }
    unseenSpace_ = unseenSpace_ || frameSpace_;
}

void Input::reset() {
    events_.clear();
    fingers_.clear();
    frameTouches_.clear();
    stepTouches_.clear();
    unseenByStep_.clear();
    pendingSpace_ = frameSpace_ = stepSpace_ = unseenSpace_ = inStep_ = false;
}

} // namespace engine
