#include "desktop/app/SdkOverlays.h"

#include "draw/Palette.h"
#include "platform/Camera.h"
#include "scenes/art/ArtIds.h"
#include "scenes/art/HubSprites.h"
#include "scenes/art/InterfaceSprites.h"
#include "scenes/art/SdkArt.h"
#include "scenes/art/SdkSprites.h"
#include "sdk/LocalSdks.h"

#include <algorithm>
#include <cmath>

namespace desktop {
namespace {

namespace pal = draw::palette;

float screenW() { return float(engine::Screen::width); }
float screenH() { return float(engine::Screen::height); }
/// Overlays are laid out for a 720-pixel-high screen and scaled to the real one.
float unit() { return screenH() / 720.0f; }

Box wholeScreen() { return {screenW() / 2, screenH() / 2, screenW(), screenH()}; }

/// The leaderboard's table: the top of its first row and the height of each.
constexpr float kTableTop = 112;
constexpr float kRowPitch = 52;

/// The pieces painted at the size of their boxes, by name.
constexpr const char* kSignInPanel = "sign-in panel";
constexpr const char* kBoardPanel = "leaderboard panel";
constexpr const char* kButtonPiece = "button";
constexpr const char* kRowPiece = "row";
constexpr const char* kOwnRowPiece = "own row";

/// Pixels from a panel's edge within which its corners round and its rim runs; inside, it is solid.
float panelRim() { return float(art::kPanelSlice) * unit(); }

/// A piece for box, painted in design units of the interface (a pixel each on a 720-pixel-high screen)
/// times designScale.
SizedPiece sized(Overlay overlay, const char* name, const Box& box, float designScale, float rimUnits,
                 void (*paint)(draw::Painter&, float, float)) {
    const float scale = unit() * designScale;
    const float w = box.width / scale, h = box.height / scale;
    return {overlay,
            name,
            int(std::lround(box.width)),
            int(std::lround(box.height)),
            scale,
            [paint, w, h](draw::Painter& p) { paint(p, w, h); },
            int(std::lround(rimUnits * scale))};
}

std::vector<SizedPiece> sizedPieces() {
    const OverlayLayout layout = overlayLayout();
    const Box row = leaderboardRow(layout, 0);
    constexpr float kButtonScale = 0.8f;
    // Every button of the overlays has the one size; each dialog that has buttons paints its own.
    const auto button = [&layout](Overlay overlay) {
        return sized(overlay, kButtonPiece, layout.signInAccept, kButtonScale, art::kButtonSlice, art::drawButtonSized);
    };
    return {
        sized(Overlay::SignIn, kSignInPanel, layout.signIn, 1.0f, art::kPanelSlice, art::drawPanelSized),
        sized(Overlay::Leaderboard, kBoardPanel, layout.leaderboard, 1.0f, art::kPanelSlice, art::drawPanelSized),
        button(Overlay::SignIn),
        button(Overlay::Leaderboard),
        sized(Overlay::Leaderboard, kRowPiece, row, 1.0f, art::kRowRim,
              [](draw::Painter& p, float w, float h) { art::drawRowBand(p, w, h, false); }),
        sized(Overlay::Leaderboard, kOwnRowPiece, row, 1.0f, art::kRowRim,
              [](draw::Painter& p, float w, float h) { art::drawRowBand(p, w, h, true); }),
    };
}

} // namespace

OverlayLayout overlayLayout() {
    const float u = unit();
    // The title card fills the screen's upper two thirds; the dialog sits in the band below it.
    const Box signIn{screenW() / 2, screenH() - 118 * u, 720 * u, 204 * u};
    const Box board{screenW() / 2, screenH() / 2, 820 * u, 648 * u};
    const float buttonsY = signIn.centreY + 46 * u;
    const auto button = [u](float x, float y) { return Box{x, y, 220 * u, 64 * u}; };
    return {
        .adClose = {screenW() - 70 * u, 70 * u, 90 * u, 90 * u},
        .signIn = signIn,
        .signInAccept = button(signIn.centreX + 130 * u, buttonsY),
        .signInDecline = button(signIn.centreX - 130 * u, buttonsY),
        .leaderboard = board,
        .leaderboardClose = button(board.centreX, board.centreY + board.height / 2 - 58 * u),
    };
}

Box leaderboardRow(const OverlayLayout& layout, size_t i) {
    const float u = unit();
    const Box& board = layout.leaderboard;
    const float top = board.centreY - board.height / 2 + (kTableTop + kRowPitch * float(i)) * u;
    return {board.centreX, top + kRowPitch / 2 * u, board.width - 70 * u, (kRowPitch - 6) * u};
}

SdkOverlays::SdkOverlays(SDL_Renderer& renderer, TextCache& texts, engine::LocalSdks& sdks)
    : renderer_(renderer), texts_(texts), sdks_(sdks), art_(renderer, unit(), sizedPieces()), ring_(renderer),
      dimming_(renderer) {}

bool SdkOverlays::hidesScene() const {
    return sdks_.ads.overlay().has_value() && art_.uploaded(Overlay::Advertisement);
}

void SdkOverlays::draw() { drawShown(false); }

void SdkOverlays::drawWhole() { drawShown(true); }

void SdkOverlays::drawShown(bool wait) {
    const bool ad = sdks_.ads.overlay().has_value();
    const bool signIn = sdks_.services.pendingSignInDialog();
    const bool board = sdks_.services.leaderboardShowing();
    art_.showOnly({ad, signIn, board});
    // An overlay whose pictures are still being painted takes the taps but is not drawn yet: a frame or two
    // of the scene is better than a panel's words floating over it.
    if (ad && art_.ready(Overlay::Advertisement, wait)) drawAdvertisement();
    if (signIn && art_.ready(Overlay::SignIn, wait)) drawSignIn();
    if (board && art_.ready(Overlay::Leaderboard, wait)) drawLeaderboard();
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

float SdkOverlays::label(const std::string& text, float x, float centreY, int size, SDL_Color colour, Align align) {
    // The interface's own type: the regular face throughout, as the hub's panels and buttons have it.
    const TextTexture& line = texts_.line(text, int(float(size) * unit()), false, engine::FontStyle::Normal, colour);
    if (!line.texture) return 0;
    const float w = float(line.width);
    const float left = align == Align::Left ? x : align == Align::Right ? x - w : x - w / 2;
    const SDL_FRect r{std::round(left), std::round(centreY - float(line.height) / 2), w, float(line.height)};
    SDL_RenderCopyF(&renderer_, line.texture, nullptr, &r);
    return w;
}

void SdkOverlays::button(const Box& box, const std::string& text) {
    art_.drawSized(kButtonPiece, box);
    // The face stands on a lip along its bottom: its words sit on the face, a little above the middle.
    label(text, box.centreX, box.centreY - 3 * unit(), 28, toSdl(pal::kText));
}

void SdkOverlays::veilAround(const Box& panel, SDL_Color colour) {
    // A veil laid whole blends every pixel of the screen; the panel's middle would cover half of them.
    const float inset = panelRim();
    const SDL_FRect hole{panel.centreX - panel.width / 2 + inset, panel.centreY - panel.height / 2 + inset,
                         panel.width - 2 * inset, panel.height - 2 * inset};
    const float w = screenW(), h = screenH();
    const float below = hole.y + hole.h;
    dimming_.draw({w / 2, hole.y / 2, w, hole.y}, colour);
    dimming_.draw({w / 2, (below + h) / 2, w, h - below}, colour);
    dimming_.draw({hole.x / 2, hole.y + hole.h / 2, hole.x, hole.h}, colour);
    const float right = hole.x + hole.w;
    dimming_.draw({(right + w) / 2, hole.y + hole.h / 2, w - right, hole.h}, colour);
}

void SdkOverlays::drawAdvertisement() {
    const engine::AdOverlay ad = *sdks_.ads.overlay();
    const float u = unit();
    art_.draw(art::ids::kSky, wholeScreen());
    const bool rewarded = ad.kind == engine::AdKind::Rewarded;
    // What it offers, breathing slowly behind its halo, so that the screen looks alive while it waits.
    const std::string_view figure = rewarded ? art::ids::kSoulCoin : art::ids::kSoul;
    const SDL_Point size = art_.size(figure);
    const float breath = 0.5f - 0.5f * std::cos(float(ad.secondsShown) * 2.4f);
    const Box at{screenW() / 2, screenH() / 2 - 70 * u, float(size.x), float(size.y)};
    const SDL_Point halo = art_.size(sdksprites::Halo);
    art_.draw(sdksprites::Halo, {at.centreX, at.centreY, float(halo.x), float(halo.y)}, Uint8(70 + 90 * breath));
    art_.draw(figure, at);
    label("DUSKVALE", screenW() / 2, screenH() / 2 + 125 * u, 88, toSdl(pal::kGold));
    label(rewarded ? "Watch to the end for your reward" : "A house advertisement", screenW() / 2,
          screenH() / 2 + 205 * u, 30, toSdl(pal::kText));
    drawCountdown(ad, overlayLayout().adClose);
}

void SdkOverlays::drawCountdown(const engine::AdOverlay& ad, const Box& dial) {
    if (ad.closeEnabled) {
        art_.draw(sdksprites::Close, dial);
        label("X", dial.centreX, dial.centreY - 3 * unit(), 36, toSdl(pal::kText));
        return;
    }
    // The ring holds the time still to wait: whole when the advertisement appears, gone as it may close.
    const double whole = ad.secondsShown + ad.secondsUntilClose;
    const float left = whole > 0 ? float(ad.secondsUntilClose / whole) : 0.0f;
    art_.draw(sdksprites::CountdownDial, dial);
    ring_.draw(dial, left);
    label(std::to_string(ad.closeCountdown), dial.centreX, dial.centreY, 30, toSdl(pal::kText));
}

void SdkOverlays::drawSignIn() {
    const float u = unit();
    // A light veil: the title card behind is meant to be seen, the dialog only stands in front of it.
    const OverlayLayout layout = overlayLayout();
    const Box& dialog = layout.signIn;
    veilAround(dialog, {0, 0, 0, 70});
    art_.drawSized(kSignInPanel, dialog);
    const float titleY = dialog.centreY - 60 * u;
    const SDL_Point icon = art_.size(hubsprites::SignIn);
    // The account's round icon leads the two lines, which stand centred beside it.
    const float textX = dialog.centreX + (float(icon.x) + 14 * u) / 2;
    const float w = label("Sign in to game services?", textX, titleY, 34, toSdl(pal::kText));
    label("Account: " + sdks_.services.playerName(), textX, titleY + 38 * u, 24, toSdl(pal::kSoulCyan));
    art_.draw(hubsprites::SignIn,
              {textX - w / 2 - 14 * u - float(icon.x) / 2, titleY + 19 * u, float(icon.x), float(icon.y)});
    button(layout.signInDecline, "Not now");
    button(layout.signInAccept, "Sign in");
}

void SdkOverlays::drawLeaderboard() {
    const float u = unit();
    const OverlayLayout layout = overlayLayout();
    const Box& board = layout.leaderboard;
    veilAround(board, {0, 0, 0, 160});
    art_.drawSized(kBoardPanel, board);
    const float titleY = board.centreY - board.height / 2 + 58 * u;
    const SDL_Point icon = art_.size(hubsprites::Leaderboard);
    const float textX = board.centreX + (float(icon.x) + 14 * u) / 2;
    const float w = label("Leaderboard", textX, titleY, 44, toSdl(pal::kGold));
    art_.draw(hubsprites::Leaderboard,
              {textX - w / 2 - 14 * u - float(icon.x) / 2, titleY, float(icon.x), float(icon.y)});
    const auto& entries = sdks_.services.leaderboardEntries();
    if (entries.empty())
        label("No scores yet", board.centreX, leaderboardRow(layout, 1).centreY, 28, toSdl(pal::kTextDim));
    for (size_t i = 0; i < std::min(entries.size(), kRowsShown); ++i)
        drawLeaderboardRow(i, leaderboardRow(layout, i));
    button(layout.leaderboardClose, "Close");
}

void SdkOverlays::drawLeaderboardRow(size_t i, const Box& band) {
    const float u = unit();
    const engine::LeaderboardEntry& entry = sdks_.services.leaderboardEntries()[i];
    const bool own = entry.player == sdks_.services.playerName();
    // Bands on every other row lead the eye along a row; the player's own row is lit in a soul's light.
    if (own)
        art_.drawSized(kOwnRowPiece, band);
    else if (i % 2 == 0)
        art_.drawSized(kRowPiece, band);
    const float left = band.centreX - band.width / 2, right = band.centreX + band.width / 2;
    const bool podium = i < 3;
    label(std::to_string(i + 1) + ".", left + 62 * u, band.centreY, 26, toSdl(podium ? pal::kGoldLight : pal::kTextDim),
          Align::Right);
    label(entry.player, left + 92 * u, band.centreY, 26, toSdl(own ? pal::kSoulCyan : pal::kText), Align::Left);
    label(std::to_string(entry.score), right - 200 * u, band.centreY, 26, toSdl(pal::kGold), Align::Right);
    label(entry.date, right - 24 * u, band.centreY, 22, toSdl(pal::kTextDim), Align::Right);
}

} // namespace desktop
