/*
 * Runs LocalAdvertising through simulated time and checks what it loads, shows and reports. A
 * request starts a load, updates carry it forward, a show uses up the loaded advertisement and
 * blocks input, and a close after the countdown lifts that block. The displayed and hidden events
 * wait for the next update, which passes them to the delivery callback under the registered
 * listener's name. The fixture records them in order, so tests can compare the whole sequence. A
 * key must be set before initialising, and both must come before a load.
 */
#include "sdk/LocalAdvertising.h"

#include "SdkTestSupport.h"
#include "platform/sdk/AdEvents.h"

#include <gtest/gtest.h>
#include <ostream>
#include <utility>
#include <vector>

namespace engine {
namespace {

using test::runFor;
using Delivered = std::vector<std::pair<std::string, std::string>>;

constexpr const char* Listener = "AdEventListener";

/// The ad SDK as start-up leaves it, recording what reaches the listener.
struct AdsFixture : ::testing::Test {
    AdsFixture() {
        ads.setEventDelivery(
            [this](const std::string& object, const std::string& event) { delivered.emplace_back(object, event); });
        ads.setKey("test-key");
        ads.initialise();
        ads.setListenerObject(Listener);
        ads.setUserConsent("false");
    }

    LocalAdvertising ads;
    Delivered delivered;
};

struct KindCase {
    const char* name;
    // GoogleTest finds this friend by argument-dependent lookup, so a failing case is printed by
    // its name and not as raw bytes.
    friend void PrintTo(const KindCase& c, std::ostream* out) { *out << c.name; }
    AdKind kind;
    void (LocalAdvertising::*load)();
    bool (LocalAdvertising::*ready)() const;
    void (LocalAdvertising::*show)();
    std::string_view displayed;
    std::string_view hidden;
};

const KindCase Kinds[] = {
    {"Interstitial", AdKind::Interstitial, &LocalAdvertising::preloadInterstitial,
     &LocalAdvertising::isInterstitialPreloaded, &LocalAdvertising::showInterstitial, AdEvent::DisplayedInterstitial,
     AdEvent::HiddenInterstitial},
    {"Rewarded", AdKind::Rewarded, &LocalAdvertising::loadRewarded, &LocalAdvertising::isRewardedReady,
     &LocalAdvertising::showRewarded, AdEvent::DisplayedRewarded, AdEvent::HiddenRewarded},
};

// AdsFixture already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
struct AdKindTest : AdsFixture, ::testing::WithParamInterface<KindCase> {};

TEST_P(AdKindTest, LoadsAfterHalfASecondThenShowsOnceWithBothEventsInOrder) {
    const KindCase& c = GetParam();
    (ads.*c.load)();
    // Stops one frame short of the half second, so the single update after it crosses the limit
    // and both sides of it are checked.
    runFor(ads, 0.5 - test::Frame);
    EXPECT_FALSE((ads.*c.ready)());
    ads.update(test::Frame);
    ASSERT_TRUE((ads.*c.ready)());

    (ads.*c.show)();
    EXPECT_TRUE(ads.blocksInput());
    EXPECT_FALSE((ads.*c.ready)()) << "showing uses the advertisement up";
    EXPECT_TRUE(delivered.empty()) << "events wait for the next update";
    ads.update(test::Frame);
    EXPECT_EQ(delivered, (Delivered{{Listener, std::string(c.displayed)}}));

    ASSERT_TRUE(ads.overlay());
    EXPECT_EQ(ads.overlay()->kind, c.kind);
    EXPECT_EQ(ads.overlay()->closeCountdown, 3);
    EXPECT_FALSE(ads.close());
    // One frame has passed since the show, so this brings the total to 3.0 seconds less one frame.
    // The countdown still reads 1 there, as it rounds up, and the next update completes the three
    // seconds.
    runFor(ads, 3.0 - 2 * test::Frame);
    EXPECT_EQ(ads.overlay()->closeCountdown, 1);
    EXPECT_FALSE(ads.close()) << "the close button counts down first";
    ads.update(test::Frame);
    EXPECT_TRUE(ads.overlay()->closeEnabled);
    EXPECT_TRUE(ads.close());

    EXPECT_FALSE(ads.blocksInput());
    EXPECT_FALSE(ads.overlay());
    ads.update(test::Frame);
    EXPECT_EQ(delivered, (Delivered{{Listener, std::string(c.displayed)}, {Listener, std::string(c.hidden)}}));

    (ads.*c.show)();
    EXPECT_FALSE(ads.blocksInput()) << "a used-up advertisement does not show again";
}

INSTANTIATE_TEST_SUITE_P(Kinds, AdKindTest, ::testing::ValuesIn(Kinds), test::CaseName());

TEST_F(AdsFixture, LoadsWithoutFillFailAndNeedANewRequest) {
    // The first flag is the interstitial's fill and the second the rewarded one's, as the two
    // results below show.
    ads.setFill(false, true);
    ads.preloadInterstitial();
    ads.loadRewarded();
    runFor(ads, 0.5);
    EXPECT_FALSE(ads.isInterstitialPreloaded());
    EXPECT_TRUE(ads.isRewardedReady());

    // Swapping the fill after both loads have ended must change neither result.
    ads.setFill(true, false);
    runFor(ads, 1.0);
    EXPECT_FALSE(ads.isInterstitialPreloaded()) << "the failed load is over";
    EXPECT_TRUE(ads.isRewardedReady()) << "a loaded advertisement stays loaded";
    ads.preloadInterstitial();
    runFor(ads, 0.5);
    EXPECT_TRUE(ads.isInterstitialPreloaded());
}

TEST_F(AdsFixture, ShowingWhatIsNotReadyOrOverAnotherDoesNothing) {
    ads.showInterstitial();
    ads.showRewarded();
    runFor(ads, 1.0);
    EXPECT_FALSE(ads.blocksInput());
    EXPECT_TRUE(delivered.empty());

    ads.preloadInterstitial();
    ads.loadRewarded();
    runFor(ads, 0.5);
    ads.showInterstitial();
    ads.showRewarded();
    EXPECT_EQ(ads.overlay()->kind, AdKind::Interstitial);
    EXPECT_TRUE(ads.isRewardedReady()) << "the refused show keeps its advertisement";
}

TEST(LocalAdvertising, NothingLoadsBeforeInitialisingWithAKey) {
    LocalAdvertising ads;
    ads.initialise();
    ads.loadRewarded();
    runFor(ads, 1.0);
    EXPECT_FALSE(ads.isRewardedReady());

    ads.setKey("test-key");
    ads.initialise();
    ads.loadRewarded();
    runFor(ads, 0.5);
    EXPECT_TRUE(ads.isRewardedReady());
}

TEST_F(AdsFixture, AShowFromInsideADeliveryIsDeliveredAnUpdateLater) {
    // Replaces the fixture's recorder with one that calls back into the service while it is
    // delivering. The event queued by that show must not join the batch being delivered, though
    // the overlay opens at once.
    ads.setEventDelivery([this](const std::string& object, const std::string& event) {
        delivered.emplace_back(object, event);
        if (event == AdEvent::HiddenInterstitial) ads.showRewarded();
    });
    ads.preloadInterstitial();
    ads.loadRewarded();
    runFor(ads, 0.5);
    ads.showInterstitial();
    runFor(ads, 3.0);
    ASSERT_TRUE(ads.close());
    ads.update(test::Frame);
    EXPECT_EQ(delivered.back().second, AdEvent::HiddenInterstitial);
    EXPECT_EQ(ads.overlay()->kind, AdKind::Rewarded);
    ads.update(test::Frame);
    EXPECT_EQ(delivered.back().second, AdEvent::DisplayedRewarded);
}

TEST(LocalAdvertising, EventsGoToTheListenerRegisteredWhenTheyAreDelivered) {
    // With both times at zero, one update finishes the load and one more lets the advertisement be
    // closed.
    LocalAdvertising ads({0.0, 0.0});
    Delivered delivered;
    ads.setEventDelivery(
        [&](const std::string& object, const std::string& event) { delivered.emplace_back(object, event); });
    ads.setKey("test-key");
    ads.initialise();
    ads.preloadInterstitial();
    ads.update(test::Frame);
    ads.showInterstitial();
    ads.update(test::Frame);
    EXPECT_TRUE(delivered.empty()) << "no listener registered yet";

    ASSERT_TRUE(ads.close());
    // The name is read at delivery, so registering after the close is still in time for the hidden
    // event. The displayed event, delivered to nobody, was dropped and does not turn up late.
    ads.setListenerObject("NextScene");
    ads.update(test::Frame);
    EXPECT_EQ(delivered, (Delivered{{"NextScene", std::string(AdEvent::HiddenInterstitial)}}));
}

} // namespace
} // namespace engine
