#pragma once
#include "desktop/app/ColourVeil.h"
#include "desktop/app/Shapes.h"
#include "desktop/app/TextCache.h"

#include <SDL.h>
#include <string>

namespace engine {
class LocalSdks;
}

namespace desktop {

/// Where the overlays' buttons lie, in logical pixels: drawing and tapping share these boxes.
struct OverlayLayout {
    Box adClose;
    Box signInAccept;
    Box signInDecline;
    Box leaderboardClose;
};

/// The layout on the current logical screen.
OverlayLayout overlayLayout();

/// What the local SDKs show over the game: the house advertisement, the sign-in dialog and the
/// leaderboard. Drawn after the scene; while one is shown it takes the taps.
class SdkOverlays {
public:
    /// Overlays of these SDKs, drawn with renderer and texts.
    SdkOverlays(SDL_Renderer& renderer, TextCache& texts, engine::LocalSdks& sdks);

    /// Draws whichever overlay is shown, if any.
    void draw();
    /// A tap that ended at a logical pixel: presses the overlay's button there. True when an overlay
    /// was shown (the tap is the overlay's, whether or not it hit a button).
    bool tap(float x, float y);

private:
    void drawAdvertisement();
    void drawSignIn();
    void drawLeaderboard();
    void label(const std::string& text, float centreX, float centreY, int size, bool bold, SDL_Color colour);
    void button(const Box& box, const std::string& text, bool enabled);

    SDL_Renderer& renderer_;
    TextCache& texts_;
    engine::LocalSdks& sdks_;
    ColourVeil dimming_;
};

} // namespace desktop
