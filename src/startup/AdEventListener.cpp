#include "startup/AdEventListener.h"

#include "platform/sdk/AdEvents.h"
#include "progress/GameController.h"

#include <string_view>

namespace {

/// Sets the flag on the event that shows an ad of one kind, clears it on the one that hides it.
void track(std::string_view ev, std::string_view shown, std::string_view hidden, bool& showing) {
    if (ev.find(shown) != std::string_view::npos)
        showing = true;
    else if (ev.find(hidden) != std::string_view::npos)
        showing = false;
}

} // namespace

AdEventListener::AdEventListener() {
    expose(std::string(engine::AdEvent::ListenerOperation), &AdEventListener::onAdEventReceived);
}

void AdEventListener::onAdEventReceived(const std::string& ev) {
    // One flag for both kinds: closing either ad clears it, whichever is still up.
    bool& showing = GameController::Instance->adShowing;
    track(ev, engine::AdEvent::DisplayedInterstitial, engine::AdEvent::HiddenInterstitial, showing);
    track(ev, engine::AdEvent::DisplayedRewarded, engine::AdEvent::HiddenRewarded, showing);
}
