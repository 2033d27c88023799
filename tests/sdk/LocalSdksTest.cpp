/*
 * Shows that LocalSdks, once installed, is what the static Sdk accessors return, and that its
 * effect ends with the object. The inner block sets that lifetime: a sign-in and a score go
 * through while it stands, and afterwards the accessors still answer, but signed out and with no
 * rewarded ad ready.
 */
#include "sdk/LocalSdks.h"

#include "SdkTestSupport.h"
#include "platform/sdk/Sdk.h"

#include <gtest/gtest.h>
#include <optional>

namespace engine {
namespace {

TEST(LocalSdks, InstalledForGameCodeUntilTheyGo) {
    test::TempDataDir dataDir;
    {
        LocalSdks sdks(Settings(), dataDir.path());
        sdks.install();
        EXPECT_EQ(&Sdk::ads(), &sdks.ads);
        EXPECT_EQ(&Sdk::services(), &sdks.services);
        EXPECT_EQ(&Sdk::social(), &sdks.social);

        Sdk::services().initialise(GameServicesConfiguration{});
        Sdk::services().activate();
        sdks.services.presetSignInAnswer(true);
        // The preset answer must be in place before this call.
        Sdk::services().authenticate(nullptr, false);
        sdks.update(test::Frame);
        std::optional<bool> reported;
        Sdk::services().reportScore(42, Sdk::settings().leaderboardId(), [&](bool success) { reported = success; });
        sdks.update(test::Frame);
        EXPECT_EQ(reported, true) << "the installed leaderboard is the one the services know";
    }
    EXPECT_FALSE(Sdk::services().isAuthenticated());
    Sdk::ads().loadRewarded();
    EXPECT_FALSE(Sdk::ads().isRewardedReady());
}

} // namespace
} // namespace engine
