/*
 * Acts as an advertising SDK using timers alone. Each kind has a slot that goes from Empty through
 * Loading to Ready, and back to Empty when its advertisement is shown or its load fails. A single
 * showing_ serves both kinds, so one advertisement at most is on screen. Calls only change state
 * and queue events; update moves the clocks and then delivers. A key has to be set before
 * initialise, and initialise has to come before a load.
 */
#include "sdk/LocalAdvertising.h"

#include "platform/NameCheck.h"
#include "platform/sdk/AdEvents.h"
#include "sdk/RealTime.h"
#include "sdk/SdkAnswers.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

std::string_view displayedEvent(AdKind kind) {
    return kind == AdKind::Interstitial ? AdEvent::DisplayedInterstitial : AdEvent::DisplayedRewarded;
}

std::string_view hiddenEvent(AdKind kind) {
    return kind == AdKind::Interstitial ? AdEvent::HiddenInterstitial : AdEvent::HiddenRewarded;
}

} // namespace

LocalAdvertising::LocalAdvertising(AdTimings timings) : timings_(timings) {}

void LocalAdvertising::setKey(std::string_view key) { key_ = key; }

// Without a key this does nothing and may be called again later. Once it has succeeded it stays
// so, even if the key is emptied afterwards.
void LocalAdvertising::initialise() { initialised_ = initialised_ || !key_.empty(); }

void LocalAdvertising::setUserConsent(std::string_view consent) { consent_ = consent; }

void LocalAdvertising::setListenerObject(std::string_view objectName) { listener_ = objectName; }

bool LocalAdvertising::isInterstitialPreloaded() const { return slot(AdKind::Interstitial).state == SlotState::Ready; }

void LocalAdvertising::preloadInterstitial() { load(AdKind::Interstitial); }

void LocalAdvertising::showInterstitial() { show(AdKind::Interstitial); }

bool LocalAdvertising::isRewardedReady() const { return slot(AdKind::Rewarded).state == SlotState::Ready; }

void LocalAdvertising::loadRewarded() { load(AdKind::Rewarded); }

void LocalAdvertising::showRewarded() { show(AdKind::Rewarded); }

// A negative duration counts as zero, so clocks never run back. Events go last: a load or show
// requested by a listener starts at 0 and gains no time from the current frame.
void LocalAdvertising::update(double realSeconds) {
    const double elapsed = std::max(0.0, realSeconds);
    advanceLoads(elapsed);
    if (showing_) shownFor_ += elapsed;
    events_.runAll();
}

void LocalAdvertising::setEventDelivery(EventDelivery deliver) { deliver_ = std::move(deliver); }

void LocalAdvertising::setFill(bool interstitial, bool rewarded) {
    setInterstitialFill(interstitial);
    setRewardedFill(rewarded);
}

// Changes only what a load finds when it completes: one already under way is decided by the new
// value, and a slot that is Ready stays Ready.
void LocalAdvertising::setInterstitialFill(bool fill) {
    SdkAnswers::tell(SdkAnswer::Kind::InterstitialFill, fill);
    slot(AdKind::Interstitial).fill = fill;
}

void LocalAdvertising::setRewardedFill(bool fill) {
    SdkAnswers::tell(SdkAnswer::Kind::RewardedFill, fill);
    slot(AdKind::Rewarded).fill = fill;
}

bool LocalAdvertising::close() {
    // Taken before showing_ is cleared, because the kind is still needed for the hidden event.
    const std::optional<AdOverlay> shown = overlay();
    if (!shown || !shown->closeEnabled) return false;
    SdkAnswers::tell(SdkAnswer::Kind::AdClosed);
    showing_.reset();
    post(hiddenEvent(shown->kind));
    return true;
}

bool LocalAdvertising::blocksInput() const { return showing_.has_value(); }

std::optional<AdOverlay> LocalAdvertising::overlay() const {
    if (!showing_) return std::nullopt;
    AdOverlay shown;
    shown.kind = *showing_;
    shown.secondsShown = shownFor_;
    // With the default 3 seconds, 1.2 seconds on screen leave 1.8, and the countdown rounds up to
    // 2. Once closing is allowed the rest is set to 0, as the subtraction would go negative.
    shown.closeEnabled = hasReached(shownFor_, timings_.closeAfterSeconds);
    shown.secondsUntilClose = shown.closeEnabled ? 0.0 : timings_.closeAfterSeconds - shownFor_;
    shown.closeCountdown = int(std::ceil(shown.secondsUntilClose));
    return shown;
}

bool LocalAdvertising::isInitialised() const { return initialised_; }

const std::string& LocalAdvertising::userConsent() const { return consent_; }

const std::string& LocalAdvertising::listenerObject() const { return listener_; }

// The kind's value is the index, so slots_ needs as many entries as AdKind has values.
LocalAdvertising::Slot& LocalAdvertising::slot(AdKind kind) { return slots_[size_t(kind)]; }

const LocalAdvertising::Slot& LocalAdvertising::slot(AdKind kind) const { return slots_[size_t(kind)]; }

void LocalAdvertising::load(AdKind kind) {
    Slot& requested = slot(kind);
    // A repeated request neither restarts a running load nor replaces a ready advertisement.
    if (!initialised_ || requested.state != SlotState::Empty) return;
    requested.state = SlotState::Loading;
    requested.loadingFor = 0.0;
}

void LocalAdvertising::show(AdKind kind) {
    Slot& requested = slot(kind);
    if (showing_ || requested.state != SlotState::Ready) return;
    // Emptied at once, so the next advertisement of this kind can load while this one is still on
    // screen.
    requested.state = SlotState::Empty;
    showing_ = kind;
    shownFor_ = 0.0;
    post(displayedEvent(kind));
}

void LocalAdvertising::advanceLoads(double realSeconds) {
    for (Slot& loading : slots_) {
        if (loading.state != SlotState::Loading) continue;
        loading.loadingFor += realSeconds;
        // At the default 0.5 seconds, frames of 0.2 complete the load on the third update. A
        // failed load goes back to Empty, which lets load accept a new request.
        if (hasReached(loading.loadingFor, timings_.loadSeconds))
            loading.state = loading.fill ? SlotState::Ready : SlotState::Empty;
    }
}

void LocalAdvertising::post(std::string_view event) {
    // The listener matches the known events only: any other text would reach it and change nothing.
    if (!AdEvent::isKnown(event))
        NameCheck::unknown("ad event \"" + std::string(event) + "\" is none the listener knows");
    // Only the view of the event is kept, so its characters must live until the queue runs. The
    // listener and the delivery function are read at that time, so a change made after posting
    // still counts.
    events_.post([this, event] {
        if (deliver_ && !listener_.empty()) deliver_(listener_, std::string(event));
    });
}

} // namespace engine
