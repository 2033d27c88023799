#pragma once
#include "desktop/app/ColourVeil.h"
#include "desktop/app/CountdownRing.h"
#include "desktop/app/OverlayArt.h"
#include "desktop/app/Shapes.h"
#include "desktop/app/TextCache.h"

#include <SDL.h>
#include <string>

namespace engine {
class LocalSdks;
struct AdOverlay;
} // namespace engine

namespace desktop {

/// Where the overlays lie, in logical pixels: drawing and tapping share these boxes.
struct OverlayLayout {
    Box adClose;
    /// The sign-in dialog's panel: low on the screen, so that the title card under it stays in sight.
    Box signIn;
    Box signInAccept;
    Box signInDecline;
    /// The leaderboard's panel.
    Box leaderboard;
    Box leaderboardClose;
};

/// The layout on the current logical screen.
OverlayLayout overlayLayout();

/// The leaderboard's row i (0 at the top) within its panel: where its band is drawn.
Box leaderboardRow(const OverlayLayout& layout, size_t i);

/// What the local SDKs show over the game: the house advertisement, the sign-in dialog and the
/// leaderboard, in the game's own panels, type and palette. Drawn after the scene; while one is shown
/// it takes the taps.
class SdkOverlays {
public:
    /// Overlays of these SDKs, drawn with renderer and texts.
    SdkOverlays(SDL_Renderer& renderer, TextCache& texts, engine::LocalSdks& sdks);

    /// True while an overlay covers the whole screen with nothing of the scene showing (an advertisement).
    bool hidesScene() const;
    /// Draws whichever overlay is shown, if any, once its pictures are painted.
    void draw();
    /// Draws whichever overlay is shown, waiting for its pictures (for screenshots and tests).
    void drawWhole();
    /// A tap that ended at a logical pixel: presses the overlay's button there. True when an overlay
    /// was shown (the tap is the overlay's, whether or not it hit a button).
    bool tap(float x, float y);

    /// The leaderboard's rows drawn at most.
    static constexpr size_t kRowsShown = 8;

private:
    enum class Align { Left, Centre, Right };

    void drawShown(bool wait);
    void drawAdvertisement();
    void drawCountdown(const engine::AdOverlay& ad, const Box& dial);
    void drawSignIn();
    void drawLeaderboard();
    void drawLeaderboardRow(size_t i, const Box& band);
    /// A line of text at a height, from x as aligned; its width in logical pixels.
    float label(const std::string& text, float x, float centreY, int size, SDL_Color colour,
                Align align = Align::Centre);
    void button(const Box& box, const std::string& text);
    /// Veils the screen around a panel about to be drawn: not under its solid middle, which hides it.
    void veilAround(const Box& panel, SDL_Color colour);

    SDL_Renderer& renderer_;
    TextCache& texts_;
    engine::LocalSdks& sdks_;
    OverlayArt art_;
    CountdownRing ring_;
    ColourVeil dimming_;
};

} // namespace desktop
