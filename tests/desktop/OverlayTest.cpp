#include "desktop/app/SdkOverlays.h"
#include "sdk/LocalSdks.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

/// The local SDKs on a fresh data directory, with their overlays drawn on a plain surface.
class OverlayTest : public ::testing::Test {
protected:
    OverlayTest()
        : dataDir_(std::filesystem::temp_directory_path() / ("duskvale-overlay-" + std::to_string(::getpid()))),
          made_(std::filesystem::create_directories(dataDir_)), sdks_(engine::Settings(), dataDir_.string()),
          surface_(SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGBA32)),
          renderer_(SDL_CreateSoftwareRenderer(surface_)), texts_(*renderer_), overlays_(*renderer_, texts_, sdks_) {}
    ~OverlayTest() override {
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
        std::error_code ignored;
        std::filesystem::remove_all(dataDir_, ignored);
    }

    void openSignInDialog() {
        sdks_.services.initialise({});
        sdks_.services.activate();
        sdks_.services.authenticate([this](bool ok) { signedIn_ = ok; }, false);
        sdks_.update(1.0 / 60);
        ASSERT_TRUE(sdks_.services.pendingSignInDialog());
    }

    std::filesystem::path dataDir_;
    bool made_;
    engine::LocalSdks sdks_;
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
    desktop::TextCache texts_;
    desktop::SdkOverlays overlays_;
    std::optional<bool> signedIn_;
};

TEST_F(OverlayTest, SignInButtonsAnswerTheDialog) {
    struct Case {
        desktop::Box desktop::OverlayLayout::*button;
        bool accepted;
    };
    for (const Case c :
         {Case{&desktop::OverlayLayout::signInAccept, true}, Case{&desktop::OverlayLayout::signInDecline, false}}) {
        if (sdks_.services.isAuthenticated()) sdks_.services.signOut();
        signedIn_.reset();
        openSignInDialog();
        overlays_.draw();
        const desktop::Box box = desktop::overlayLayout().*c.button;
        EXPECT_TRUE(overlays_.tap(box.centreX, box.centreY));
        sdks_.update(1.0 / 60);
        EXPECT_EQ(signedIn_, c.accepted);
        EXPECT_FALSE(sdks_.services.pendingSignInDialog());
    }
}

TEST_F(OverlayTest, TapsOutsideButtonsStayWithTheOverlayAndTapsWithoutOneDoNot) {
    EXPECT_FALSE(overlays_.tap(640, 360));
    openSignInDialog();
    EXPECT_TRUE(overlays_.tap(5, 5));
    EXPECT_TRUE(sdks_.services.pendingSignInDialog());
}

TEST_F(OverlayTest, LeaderboardListsScoresAndClosesOnItsButton) {
    openSignInDialog();
    const desktop::OverlayLayout layout = desktop::overlayLayout();
    overlays_.tap(layout.signInAccept.centreX, layout.signInAccept.centreY);
    sdks_.update(1.0 / 60);
    sdks_.services.reportScore(4321, engine::Settings().leaderboardId(), [](bool) {});
    sdks_.update(1.0 / 60);
    sdks_.services.showLeaderboard();
    ASSERT_TRUE(sdks_.services.leaderboardShowing());
    ASSERT_EQ(sdks_.services.leaderboardEntries().size(), 1u);
    overlays_.draw();
    overlays_.tap(layout.signInAccept.centreX, layout.signInAccept.centreY);
    EXPECT_TRUE(sdks_.services.leaderboardShowing());
    overlays_.tap(layout.leaderboardClose.centreX, layout.leaderboardClose.centreY);
    EXPECT_FALSE(sdks_.services.leaderboardShowing());
}

TEST_F(OverlayTest, AdvertisementClosesOnlyOnceItsCountdownEnds) {
    sdks_.ads.setKey("test-key");
    sdks_.ads.initialise();
    sdks_.ads.preloadInterstitial();
    sdks_.update(1.0);
    ASSERT_TRUE(sdks_.ads.isInterstitialPreloaded());
    sdks_.ads.showInterstitial();
    const desktop::Box close = desktop::overlayLayout().adClose;
    overlays_.draw();
    overlays_.tap(close.centreX, close.centreY);
    EXPECT_TRUE(sdks_.ads.overlay());
    sdks_.update(3.5);
    overlays_.draw();
    overlays_.tap(close.centreX, close.centreY);
    EXPECT_FALSE(sdks_.ads.overlay());
}

} // namespace
