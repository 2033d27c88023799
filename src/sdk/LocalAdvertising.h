#pragma once
#include "platform/sdk/Advertising.h"
#include "sdk/CallbackQueue.h"

#include <array>
#include <functional>
#include <optional>
#include <string>

namespace engine {

/// The two kinds of advertisement.
enum class AdKind { Interstitial, Rewarded };

/// How long the local advertisements take, in real seconds.
struct AdTimings {
    /// From a load request to a loaded advertisement (or to a failed load when there is none to give).
    double loadSeconds = 0.5;
    /// From the advertisement's appearance to the moment the player may close it.
    double closeAfterSeconds = 3.0;
};

/// What the renderer draws while a house advertisement covers the game.
struct AdOverlay {
    /// Which kind is showing.
    AdKind kind = AdKind::Interstitial;
    /// Real seconds since it appeared.
    double secondsShown = 0.0;
    /// Real seconds until it may be closed; 0 once it may.
    double secondsUntilClose = 0.0;
    /// The whole seconds the close button counts down (1 in its last second); 0 once it may be closed.
    int closeCountdown = 0;
    /// True once the close button works.
    bool closeEnabled = false;
};

/// The local advertising SDK: full-screen house advertisements drawn by the app over the game.
///
/// Timing, all in real time counted by update() and all on the main thread:
/// - A load or preload completes loadSeconds later, in update(): the advertisement is then ready if the
///   SDK has one of that kind to give at that moment (see setFill), and the request has failed otherwise
///   (a new request is needed). Nothing loads before initialise() with a non-empty key.
/// - Showing a ready advertisement puts it on screen at once (blocksInput() is true from that call) and
///   uses it up; showing one that is not ready, or while another is on screen, does nothing.
/// - close() works once closeAfterSeconds have passed since it appeared.
/// - The events are delivered on the update() after the call that caused them, never inside the
///   game's show call or the app's close call: "DISPLAYED..." on the update after the show, "HIDDEN..."
///   on the update after the close, always in that order (both on the same update if the close came
///   before it). They go to the listener object named when they are delivered; with no listener or no
///   delivery function they are dropped. A call made from inside a delivery is delivered an update later.
class LocalAdvertising final : public Advertising {
public:
    /// Hands an event to the scene object of that name (set by the app, which knows the scenes).
    using EventDelivery = std::function<void(const std::string& objectName, const std::string& event)>;

    /// An SDK with an advertisement of each kind to give.
    explicit LocalAdvertising(AdTimings timings = {});

    void setKey(std::string_view key) override;
    void initialise() override;
    void setUserConsent(std::string_view consent) override;
    void setListenerObject(std::string_view objectName) override;
    bool isInterstitialPreloaded() const override;
    void preloadInterstitial() override;
    void showInterstitial() override;
    bool isRewardedReady() const override;
    void loadRewarded() override;
    void showRewarded() override;

    /// Advances loads and the advertisement on screen by a frame's real duration, then delivers events.
    void update(double realSeconds);
    /// Sets where events go.
    void setEventDelivery(EventDelivery deliver);

    /// Whether the SDK has an advertisement of each kind to give. Already loaded ones stay loaded.
    void setFill(bool interstitial, bool rewarded);
    /// Whether the SDK has an interstitial to give.
    void setInterstitialFill(bool fill);
    /// Whether the SDK has a rewarded advertisement to give.
    void setRewardedFill(bool fill);

    /// Closes the advertisement on screen if its close button works; true when it closed.
    bool close();
    /// True while an advertisement covers the game: input goes to it, not to the game.
    bool blocksInput() const;
    /// The advertisement on screen, if any.
    std::optional<AdOverlay> overlay() const;

    /// True once initialise() has been called with a key set.
    bool isInitialised() const;
    /// The consent text last set.
    const std::string& userConsent() const;
    /// The listener object's name last set.
    const std::string& listenerObject() const;

private:
    enum class SlotState { Empty, Loading, Ready };
    struct Slot {
        SlotState state = SlotState::Empty;
        double loadingFor = 0.0;
        bool fill = true;
    };

    Slot& slot(AdKind kind);
    const Slot& slot(AdKind kind) const;
    void load(AdKind kind);
    void show(AdKind kind);
    void advanceLoads(double realSeconds);
    void post(std::string_view event);

    AdTimings timings_;
    std::string key_;
    std::string consent_;
    std::string listener_;
    bool initialised_ = false;
    std::array<Slot, 2> slots_;
    std::optional<AdKind> showing_;
    double shownFor_ = 0.0;
    EventDelivery deliver_;
    CallbackQueue events_;
};

} // namespace engine
