/*
 * Drives LocalSocial by hand-fed time: initialisation completes once the updates add up to the
 * delay, and window changes are held until the next update.
 */
#include "sdk/LocalSocial.h"

#include "SdkTestSupport.h"

#include <gtest/gtest.h>
#include <vector>

namespace engine {
namespace {

TEST(LocalSocial, InitialisesAfterAShortRealDelayAndCountsActivationsFromThen) {
    LocalSocial social(0.25);
    int initCalls = 0;
    social.activateApp();
    // Adds one only if the SDK already reports itself initialised inside the callback.
    social.initialise([&] { initCalls += social.isInitialised(); }, [](bool) {});
    // 0.25 s less a frame comes to 14 updates; the single one below is the fifteenth.
    test::runFor(social, 0.25 - test::Frame);
    EXPECT_FALSE(social.isInitialised());
    EXPECT_EQ(initCalls, 0);
    social.update(test::Frame);
    EXPECT_EQ(initCalls, 1) << "the callback sees the SDK initialised";
    test::runFor(social, 1.0);
    EXPECT_EQ(initCalls, 1);

    social.activateApp();
    EXPECT_EQ(social.activations(), 1) << "activation before initialisation is ignored";
}

TEST(LocalSocial, ReportsEachWindowVisibilityChangeOnTheNextUpdate) {
    LocalSocial social;
    std::vector<bool> shown;
    social.initialise([] {}, [&](bool isGameShown) { shown.push_back(isGameShown); });
    social.setWindowVisible(false);
    EXPECT_TRUE(shown.empty());
    social.update(test::Frame);
    social.setWindowVisible(false);
    social.setWindowVisible(true);
    // Repeats the current state, so it adds no entry to the expected two.
    social.setWindowVisible(true);
    social.update(test::Frame);
    EXPECT_EQ(shown, (std::vector<bool>{false, true}));
}

} // namespace
} // namespace engine
