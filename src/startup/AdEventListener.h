#pragma once
#include "platform/Component.h"

#include <string>

/// Receives the advertising SDK's events on the scene object named "AdEventListener" and keeps
/// `GameController::adShowing` true while an advertisement is on screen.
class AdEventListener : public engine::Component {
public:
    ENGINE_COMPONENT(AdEventListener)

    /// The name of the object that carries it, which every scene registers with the ad SDK.
    static constexpr const char* objectName = "AdEventListener";

    /// Makes onAdEventReceived callable by name, as the SDK delivers its events.
    AdEventListener();
    /// Sets or clears `adShowing` by the event's text.
    void onAdEventReceived(const std::string& ev);
};
