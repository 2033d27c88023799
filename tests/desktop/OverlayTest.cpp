/*
 * Draws the SDK overlays with SDL's software renderer onto a surface in memory, then judges them
 * by the pixels left there and by what the local SDKs report after a tap. The tests share one
 * path: put an SDK into a state that shows an overlay, move its time on with update(), draw, then
 * read a pixel or tap a box taken from overlayLayout(). No real time passes, as update() is told
 * how many seconds went by. The second fixture puts its own SDKs, on a filled database, in place
 * of the first's. The last test needs neither and follows the overlays' pictures alone.
 */
#include "desktop/app/SdkOverlays.h"
#include "scenes/art/HubSprites.h"
#include "scenes/art/SdkArt.h"
#include "sdk/LocalSdks.h"
#include "sdk/ServicesDatabase.h"

#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <numbers>

namespace {

/// A pixel of a surface, as drawn.
SDL_Color pixelAt(SDL_Surface* surface, float x, float y) {
    // The pitch is in bytes and the pixels are read as 32-bit values, hence the division by 4:
    // with rows of 5120 bytes, (640, 360) is index 360 * 1280 + 640. Fractions are cut off and
    // nothing is clamped, so the point must lie on a surface of 32-bit pixels.
    SDL_Color c{};
    const Uint32 p = static_cast<const Uint32*>(surface->pixels)[int(y) * surface->pitch / 4 + int(x)];
    SDL_GetRGBA(p, surface->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

/// The countdown ring's light: the souls' teal and cyan, far from the dial's dark track.
bool soulLit(SDL_Color c) { return c.g > 140 && c.b > 140 && c.r < 140; }

// From 0 to 765, alpha left out: {240, 200, 80} gives 520.
int brightness(SDL_Color c) { return c.r + c.g + c.b; }

/// The local SDKs on a fresh data directory, with their overlays drawn on a plain surface.
class OverlayTest : public ::testing::Test {
protected:
    // Members are built in the order they are declared, not the order written here. made_ is
    // declared between dataDir_ and sdks_ so that the directory exists before the SDKs are opened
    // on it.
    OverlayTest()
        : dataDir_(std::filesystem::temp_directory_path() / ("duskvale-overlay-" + std::to_string(::getpid()))),
          made_(std::filesystem::create_directories(dataDir_)), sdks_(engine::Settings(), dataDir_.string()),
          surface_(SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGBA32)),
          renderer_(SDL_CreateSoftwareRenderer(surface_)), texts_(*renderer_), overlays_(*renderer_, texts_, sdks_) {}
    ~OverlayTest() override {
        // The renderer draws into the surface's memory, so it goes first.
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
        // With an error code passed in, a failed removal does not throw out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(dataDir_, ignored);
    }

    void showInterstitial() {
        sdks_.ads.setKey("test-key");
        sdks_.ads.initialise();
        sdks_.ads.preloadInterstitial();
        sdks_.update(1.0);
        // A failed ASSERT returns from this helper only; the test that called it goes on.
        ASSERT_TRUE(sdks_.ads.isInterstitialPreloaded());
        sdks_.ads.showInterstitial();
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
    // Empty until the callback runs, so a dialog not yet answered differs from one declined.
    std::optional<bool> signedIn_;
};

TEST_F(OverlayTest, SignInButtonsAnswerTheDialog) {
    struct Case {
        // A pointer to a member of the layout, so that one loop can try either button.
        desktop::Box desktop::OverlayLayout::*button;
        bool accepted;
    };
    for (const Case c :
         {Case{&desktop::OverlayLayout::signInAccept, true}, Case{&desktop::OverlayLayout::signInDecline, false}}) {
        // The accepting case leaves the player signed in, and the dialog has to open again for the
        // declining one.
        if (sdks_.services.isAuthenticated()) sdks_.services.signOut();
        signedIn_.reset();
        openSignInDialog();
        overlays_.drawWhole();
        const desktop::Box box = desktop::overlayLayout().*c.button;
        EXPECT_TRUE(overlays_.tap(box.centreX, box.centreY));
        sdks_.update(1.0 / 60);
        EXPECT_EQ(signedIn_, c.accepted);
        EXPECT_FALSE(sdks_.services.pendingSignInDialog());
    }
}

TEST_F(OverlayTest, TapsOutsideButtonsStayWithTheOverlayAndTapsWithoutOneDoNot) {
    // tap() returns whether an overlay took the tap, which tells the caller if the game beneath
    // may have it.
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
    overlays_.drawWhole();
    // The sign-in dialog's button is no longer shown: a tap where it stood must not act on the
    // leaderboard.
    overlays_.tap(layout.signInAccept.centreX, layout.signInAccept.centreY);
    EXPECT_TRUE(sdks_.services.leaderboardShowing());
    overlays_.tap(layout.leaderboardClose.centreX, layout.leaderboardClose.centreY);
    EXPECT_FALSE(sdks_.services.leaderboardShowing());
}

TEST_F(OverlayTest, AdvertisementClosesOnlyOnceItsCountdownEnds) {
    showInterstitial();
    const desktop::Box close = desktop::overlayLayout().adClose;
    overlays_.drawWhole();
    // No time has passed since the advertisement was shown, so its close box does not work yet.
    overlays_.tap(close.centreX, close.centreY);
    EXPECT_TRUE(sdks_.ads.overlay());
    sdks_.update(3.5);
    overlays_.drawWhole();
    overlays_.tap(close.centreX, close.centreY);
    EXPECT_FALSE(sdks_.ads.overlay());
}

TEST_F(OverlayTest, CountdownRingDrainsClockwiseFromTheTop) {
    showInterstitial();
    const desktop::Box dial = desktop::overlayLayout().adClose;
    // The ring's radius is given for a dial kDialSize wide and is scaled to the width drawn here.
    const float radius = art::kRingRadius / float(art::kDialSize) * dial.width;
    // Whether the ring is lit a fraction of a turn clockwise from the top.
    const auto litAt = [&](float turn) {
        // Screen y grows downwards, so subtracting the cosine puts turn 0 at the top and 0.25 at
        // the right.
        const float angle = 2 * std::numbers::pi_v<float> * turn;
        return soulLit(
            pixelAt(surface_, dial.centreX + radius * std::sin(angle), dial.centreY - radius * std::cos(angle)));
    };
    struct Case {
        double shownFor;
        bool nearTop;
        bool pastHalf;
    };
    // The close button waits three seconds: the ring holds the part of them still to wait.
    double shown = 0;
    // After 0.1 s, 2.9 / 3 = 0.97 of the ring is left, which covers both 0.15 and 0.75. After 1.5
    // s half is left and covers only 0.15; after 2.8 s the 0.07 left covers neither.
    for (const Case c : {Case{0.1, true, true}, Case{1.5, true, false}, Case{2.8, false, false}}) {
        SCOPED_TRACE(c.shownFor);
        // Times in the table count from the start, while update() takes the step: 0.1, then 1.4,
        // then 1.3.
        sdks_.update(c.shownFor - shown);
        shown = c.shownFor;
        // Without clearing, light from the ring drawn before could still be read where this one
        // has drained.
        SDL_FillRect(surface_, nullptr, 0);
        overlays_.drawWhole();
        EXPECT_EQ(litAt(0.15f), c.nearTop);
        EXPECT_EQ(litAt(0.75f), c.pastHalf);
    }
    // This brings the total to 3.3 s, past the three-second wait.
    sdks_.update(0.5);
    SDL_FillRect(surface_, nullptr, 0);
    overlays_.drawWhole();
    EXPECT_FALSE(litAt(0.15f)) << "the close button shows no ring once it works";
}

TEST_F(OverlayTest, SignInDialogLetsTheScreenAboveItShowThrough) {
    const Uint32 bright = SDL_MapRGBA(surface_->format, 240, 200, 80, 255);
    SDL_FillRect(surface_, nullptr, bright);
    openSignInDialog();
    overlays_.drawWhole();
    const desktop::Box dialog = desktop::overlayLayout().signIn;
    // The upper two thirds, where the title card stands, are only lightly veiled.
    for (const float y : {100.0f, 300.0f, dialog.centreY - dialog.height / 2 - 4}) {
        const SDL_Color seen = pixelAt(surface_, 640, y);
        // The limit is 520 * 2 / 3, or 346 in whole numbers.
        EXPECT_GT(brightness(seen), brightness({240, 200, 80, 255}) * 2 / 3) << "at " << y;
    }
    const SDL_Color panel = pixelAt(surface_, dialog.centreX - dialog.width / 2 + 20, dialog.centreY);
    EXPECT_LT(brightness(panel), 200) << "the dialog's own panel is dark";
}

/// The leaderboard of a table of players, the device's own among them.
class LeaderboardTableTest : public OverlayTest {
protected:
    LeaderboardTableTest() {
        const std::string own = engine::LocalGameServices::deviceAccountName();
        {
            engine::ServicesDatabase db((dataDir_ / engine::LocalGameServices::DatabaseFileName).string());
            const std::string board = engine::Settings().leaderboardId();
            // The device's own player comes third of five, which is why the test below looks for
            // it in row 2.
            for (const auto& [player, score] :
                 {std::pair{"Morwen", 900}, {"Ashgrave", 800}, {own.c_str(), 700}, {"Lantern", 600}, {"Thistle", 500}})
                db.submitScore(board, {player, score, "2026-12-30"});
            db.setRemembered(own, true);
        }
        // Opened only after the block above has closed its database, so these SDKs start with the
        // table filled.
        sdks_.emplace(engine::Settings(), dataDir_.string());
        overlays_.emplace(*renderer_, texts_, *sdks_);
        sdks_->services.initialise({});
        sdks_->services.activate();
        sdks_->services.waitUntilStored();
        sdks_->services.authenticate([](bool) {}, true);
        sdks_->update(1.0 / 60);
        sdks_->services.showLeaderboard();
    }

    // These hide the base's members of the same names; the base's helpers, such as
    // openSignInDialog(), still act on the base's own. Declared in this order, the overlays are
    // destroyed before the SDKs they were given, and both before the base destroys the renderer.
    std::optional<engine::LocalSdks> sdks_;
    std::optional<desktop::SdkOverlays> overlays_;
};

TEST_F(LeaderboardTableTest, RowsAreBandedAndThePlayersOwnIsLit) {
    ASSERT_TRUE(sdks_->services.leaderboardShowing());
    ASSERT_EQ(sdks_->services.leaderboardEntries().size(), 5u);
    overlays_->drawWhole();
    const desktop::OverlayLayout layout = desktop::overlayLayout();
    // Just inside each band's left end, clear of its words.
    const auto bandAt = [&](size_t row) {
        const desktop::Box band = desktop::leaderboardRow(layout, row);
        return pixelAt(surface_, band.centreX - band.width / 2 + 10, band.centreY);
    };
    const SDL_Color first = bandAt(0), second = bandAt(1), own = bandAt(2), fourth = bandAt(3);
    EXPECT_GT(brightness(first), brightness(second)) << "every other row has a band";
    EXPECT_NEAR(brightness(second), brightness(fourth), 12) << "the rows between are the panel's own";
    EXPECT_GT(own.g, own.r + 15) << "the player's row is lit in a soul's teal";
    // Row 2 is an every-other row like row 0, so comparing the two shows that the teal is more
    // than the usual band.
    EXPECT_GT(own.g, first.g + 20);
}

} // namespace

namespace {

/// An overlay's pictures are painted once it shows, never for the overlays that do not, and go when it
/// closes.
TEST(OverlayArt, AnOverlaysPicturesArePaintedWhenItShowsAndGoWhenItCloses) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    {
        using desktop::Overlay;
        desktop::OverlayArt art(*renderer, 1.0f,
                                {{Overlay::Leaderboard, "panel", 40, 30, 1.0f, [](draw::Painter&) {}, 4}});
        EXPECT_FALSE(art.ready(Overlay::Leaderboard, true)) << "nothing is painted before its overlay shows";
        art.showOnly({false, false, true});
        ASSERT_TRUE(art.ready(Overlay::Leaderboard, true));
        EXPECT_EQ(art.size("panel").x, 40);
        // Only "panel" was handed to the constructor; the hub's icon is one that OverlayArt brings
        // itself.
        EXPECT_GT(art.size(hubsprites::Leaderboard).x, 0);
        EXPECT_EQ(art.size(hubsprites::SignIn).x, 0) << "the sign-in dialog's icon waits for the dialog";
        art.showOnly({false, false, false});
        EXPECT_FALSE(art.uploaded(Overlay::Leaderboard));
        // A picture that is not held has size 0.
        EXPECT_EQ(art.size("panel").x, 0);
    }
    // The block above has ended, so art is gone before the renderer it was built on.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

} // namespace
