#include "desktop/app/SdkOverlays.h"

#include "draw/Palette.h"
#include "platform/Camera.h"
#include "sdk/LocalSdks.h"

#include <algorithm>

namespace desktop {
namespace {

namespace pal = draw::palette;

float screenW() { return float(engine::Screen::width); }
float screenH() { return float(engine::Screen::height); }
/// Overlays are laid out for a 720-pixel-high screen and scaled to the real one.
float unit() { return screenH() / 720.0f; }

Box dialogBox() { return {screenW() / 2, screenH() / 2, 640 * unit(), 360 * unit()}; }
Box leaderboardBox() { return {screenW() / 2, screenH() / 2, 720 * unit(), 600 * unit()}; }

} // namespace

OverlayLayout overlayLayout() {
    const float u = unit();
    const Box dialog = dialogBox();
    const Box board = leaderboardBox();
    return {
        .adClose = {screenW() - 70 * u, 60 * u, 80 * u, 80 * u},
        .signInAccept = {dialog.centreX + 130 * u, dialog.centreY + 110 * u, 220 * u, 70 * u},
        .signInDecline = {dialog.centreX - 130 * u, dialog.centreY + 110 * u, 220 * u, 70 * u},
        .leaderboardClose = {board.centreX, board.centreY + board.height / 2 - 55 * u, 220 * u, 70 * u},
    };
}

SdkOverlays::SdkOverlays(SDL_Renderer& renderer, TextCache& texts, engine::LocalSdks& sdks)
    : renderer_(renderer), texts_(texts), sdks_(sdks), dimming_(renderer) {}

void SdkOverlays::draw() {
    if (sdks_.ads.overlay()) drawAdvertisement();
    if (sdks_.services.pendingSignInDialog()) drawSignIn();
    if (sdks_.services.leaderboardShowing()) drawLeaderboard();
}

bool SdkOverlays::tap(float x, float y) {
    const OverlayLayout layout = overlayLayout();
    if (sdks_.ads.overlay()) {
        if (layout.adClose.contains(x, y)) sdks_.ads.close();
        return true;
    }
    if (sdks_.services.pendingSignInDialog()) {
        if (layout.signInAccept.contains(x, y))
            sdks_.services.answerSignIn(true);
        else if (layout.signInDecline.contains(x, y))
            sdks_.services.answerSignIn(false);
        return true;
    }
    if (sdks_.services.leaderboardShowing()) {
        if (layout.leaderboardClose.contains(x, y)) sdks_.services.closeLeaderboard();
        return true;
    }
    return false;
}

void SdkOverlays::label(const std::string& text, float centreX, float centreY, int size, bool bold, SDL_Color colour) {
    const TextTexture& line = texts_.line(text, int(float(size) * unit()), bold, engine::FontStyle::Normal, colour);
    if (!line.texture) return;
    const SDL_FRect r{centreX - float(line.width) / 2, centreY - float(line.height) / 2, float(line.width),
                      float(line.height)};
    SDL_RenderCopyF(&renderer_, line.texture, nullptr, &r);
}

void SdkOverlays::button(const Box& box, const std::string& text, bool enabled) {
    panel(renderer_, box, toSdl(enabled ? pal::kButton : pal::kButtonDisabled), toSdl(pal::kInk));
    label(text, box.centreX, box.centreY, 28, true, toSdl(enabled ? pal::kText : pal::kTextDim));
}

void SdkOverlays::drawAdvertisement() {
    const engine::AdOverlay ad = *sdks_.ads.overlay();
    const float u = unit();
    fillBox(renderer_, {screenW() / 2, screenH() / 2, screenW(), screenH()}, toSdl(pal::kSkyTop));
    // A slow pulse of the soul, so that the panel looks alive while the countdown runs.
    const float pulse = 1.0f + 0.06f * float(std::clamp(ad.secondsShown - double(int(ad.secondsShown)), 0.0, 1.0));
    fillDisc(renderer_, screenW() / 2, screenH() / 2 - 40 * u, 120 * u * pulse, toSdl(pal::kSoulGlow));
    fillDisc(renderer_, screenW() / 2, screenH() / 2 - 40 * u, 80 * u, toSdl(pal::kSoulTeal));
    fillDisc(renderer_, screenW() / 2, screenH() / 2 - 40 * u, 36 * u, toSdl(pal::kSoulCore));
    label("DUSKVALE", screenW() / 2, screenH() / 2 + 150 * u, 64, true, toSdl(pal::kGold));
    label(ad.kind == engine::AdKind::Rewarded ? "Watch to the end for your reward" : "A house advertisement",
          screenW() / 2, screenH() / 2 + 220 * u, 30, false, toSdl(pal::kText));
    const OverlayLayout layout = overlayLayout();
    button(layout.adClose, ad.closeEnabled ? "X" : std::to_string(ad.closeCountdown), ad.closeEnabled);
}

void SdkOverlays::drawSignIn() {
    const float u = unit();
    dimming_.draw({screenW() / 2, screenH() / 2, screenW(), screenH()}, {0, 0, 0, 140});
    const Box dialog = dialogBox();
    panel(renderer_, dialog, toSdl(pal::kPanel), toSdl(pal::kPanelBorder));
    label("Sign in to game services?", dialog.centreX, dialog.centreY - 110 * u, 36, true, toSdl(pal::kText));
    label("Account: " + sdks_.services.playerName(), dialog.centreX, dialog.centreY - 30 * u, 28, false,
          toSdl(pal::kSoulCyan));
    const OverlayLayout layout = overlayLayout();
    button(layout.signInDecline, "Not now", true);
    button(layout.signInAccept, "Sign in", true);
}

void SdkOverlays::drawLeaderboard() {
    const float u = unit();
    dimming_.draw({screenW() / 2, screenH() / 2, screenW(), screenH()}, {0, 0, 0, 160});
    const Box board = leaderboardBox();
    panel(renderer_, board, toSdl(pal::kPanel), toSdl(pal::kPanelBorder));
    const float top = board.centreY - board.height / 2;
    label("Leaderboard", board.centreX, top + 45 * u, 40, true, toSdl(pal::kGold));
    const auto& entries = sdks_.services.leaderboardEntries();
    if (entries.empty()) label("No scores yet", board.centreX, top + 140 * u, 28, false, toSdl(pal::kTextDim));
    constexpr size_t kRowsShown = 8;
    for (size_t i = 0; i < std::min(entries.size(), kRowsShown); ++i) {
        const float y = top + (110 + 48 * float(i)) * u;
        const SDL_Color colour = toSdl(entries[i].player == sdks_.services.playerName() ? pal::kSoulCyan : pal::kText);
        label(std::to_string(i + 1) + ".", board.centreX - 300 * u, y, 26, true, colour);
        label(entries[i].player, board.centreX - 150 * u, y, 26, false, colour);
        label(std::to_string(entries[i].score), board.centreX + 80 * u, y, 26, true, toSdl(pal::kGold));
        label(entries[i].date, board.centreX + 250 * u, y, 22, false, toSdl(pal::kTextDim));
    }
    button(overlayLayout().leaderboardClose, "Close", true);
}

} // namespace desktop
