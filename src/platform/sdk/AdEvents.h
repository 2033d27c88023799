#pragma once
#include <string_view>

namespace engine {

/// The event strings an advertising SDK sends to its listener object's onAdEventReceived.
namespace AdEvent {
/// An interstitial appeared on screen.
inline constexpr std::string_view DisplayedInterstitial = "DISPLAYEDINTER";
/// An interstitial was closed.
inline constexpr std::string_view HiddenInterstitial = "HIDDENINTER";
/// A rewarded advertisement appeared on screen.
inline constexpr std::string_view DisplayedRewarded = "DISPLAYEDREWARDED";
/// A rewarded advertisement was closed.
inline constexpr std::string_view HiddenRewarded = "HIDDENREWARDED";
} // namespace AdEvent

} // namespace engine
