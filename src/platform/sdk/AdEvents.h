#pragma once
#include <array>
#include <string_view>

namespace engine {

/// The event strings an advertising SDK sends to its listener object's ListenerOperation.
namespace AdEvent {
/// An interstitial appeared on screen.
inline constexpr std::string_view DisplayedInterstitial = "DISPLAYEDINTER";
/// An interstitial was closed.
inline constexpr std::string_view HiddenInterstitial = "HIDDENINTER";
/// A rewarded advertisement appeared on screen.
inline constexpr std::string_view DisplayedRewarded = "DISPLAYEDREWARDED";
/// A rewarded advertisement was closed.
inline constexpr std::string_view HiddenRewarded = "HIDDENREWARDED";

/// Every event above: what an SDK may send and the listener tells apart.
inline constexpr std::array<std::string_view, 4> All{DisplayedInterstitial, HiddenInterstitial, DisplayedRewarded,
                                                     HiddenRewarded};
/// Whether text is one of the events above, exactly.
constexpr bool isKnown(std::string_view text) {
    for (const std::string_view event : All)
        if (event == text) return true;
    return false;
}

/// The listener's operation that receives each event, with the event's text.
inline constexpr std::string_view ListenerOperation = "onAdEventReceived";
} // namespace AdEvent

} // namespace engine
