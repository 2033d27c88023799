#pragma once
#include <string_view>

namespace engine {

/// The advertising SDK as the game calls it. Its only answers are the two readiness queries; display
/// and hide events go, as the strings of AdEvents.h, to onAdEventReceived of the scene object whose
/// name was given to setListenerObject. Everything runs on the main thread.
class Advertising {
public:
    virtual ~Advertising() = default;

    /// Sets the SDK key (a setting; never logged).
    virtual void setKey(std::string_view key) = 0;
    /// Starts the SDK with the key set before. Nothing loads until this has been called with a key.
    virtual void initialise() = 0;
    /// Sets the user consent, passed as text ("false" refuses personalised advertisements).
    virtual void setUserConsent(std::string_view consent) = 0;
    /// Names the scene object that receives the events; each scene registers its own.
    virtual void setListenerObject(std::string_view objectName) = 0;

    /// True when an interstitial is loaded and can be shown now.
    virtual bool isInterstitialPreloaded() const = 0;
    /// Starts loading an interstitial unless one is loaded or loading.
    virtual void preloadInterstitial() = 0;
    /// Shows the preloaded interstitial, which is used up by it; does nothing when none is preloaded.
    virtual void showInterstitial() = 0;

    /// True when a rewarded advertisement is loaded and can be shown now.
    virtual bool isRewardedReady() const = 0;
    /// Starts loading a rewarded advertisement unless one is loaded or loading.
    virtual void loadRewarded() = 0;
    /// Shows the loaded rewarded advertisement, which is used up by it; does nothing when none is ready.
    virtual void showRewarded() = 0;
};

} // namespace engine
