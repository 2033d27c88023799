#include "LookScene.h"
#include "desktop/app/CatalogArt.h"
#include "desktop/app/PaintWorker.h"
#include "desktop/app/SceneRenderer.h"
#include "desktop/app/Screenshot.h"
#include "draw/Palette.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "support/TestReset.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

/// The look scene drawn with the game's art by the software renderer onto a plain 1280x720 surface.
class InterfaceLookTest : public EngineTest {
protected:
    InterfaceLookTest()
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGBA32)),
          renderer_(SDL_CreateSoftwareRenderer(surface_)), texts_(*renderer_), scene_(*renderer_, texts_, painter_),
          look_(artlook::buildLookScene(engine_)) {}
    ~InterfaceLookTest() override {
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }

    draw::Image shot() {
        scene_.drawWhole(engine_);
        std::optional<draw::Image> image = desktop::readScreen(*renderer_);
        EXPECT_TRUE(image);
        return image ? std::move(*image) : draw::Image{};
    }

    /// The button's rectangle on screen: left, top, right, bottom pixels.
    std::array<int, 4> screenRect(const engine::Button& button) const {
        const engine::Vec2 centre = button.screenCentre();
        const float k = engine::Canvas::of(button.gameObject())->scale();
        const float halfW = button.size.x * k / 2, halfH = button.size.y * k / 2;
        return {int(centre.x - halfW + 0.5f), int(centre.y - halfH + 0.5f), int(centre.x + halfW - 0.5f),
                int(centre.y + halfH - 0.5f)};
    }

    engine::Engine engine_;
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
    desktop::CatalogArt art_;
    desktop::PaintWorker painter_{art_};
    desktop::TextCache texts_;
    desktop::SceneRenderer scene_;
    artlook::LookScene look_;
};

int difference(const std::uint8_t* a, const std::uint8_t* b) {
    return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
}

TEST_F(InterfaceLookTest, ButtonsAreTheCataloguePiecesAndHeldOnesLookPressed) {
    look_.buy->held = false;
    const auto [left, top, right, bottom] = screenRect(*look_.buy);
    const draw::Image atRest = shot();
    look_.buy->held = true;
    const draw::Image held = shot();

    // The plain fallback fills the whole rectangle up to an ink rim; the piece rounds its corners off,
    // so the panel behind shows there.
    const std::uint8_t* corner = atRest.at(left + 1, top + 1);
    const std::uint8_t* behind = atRest.at(left - 4, top - 4);
    EXPECT_LT(difference(corner, behind), 12);

    long changed = 0;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            changed += difference(atRest.at(x, y), held.at(x, y)) > 30;
    EXPECT_GT(changed, long(right - left) * (bottom - top) / 3);
}

TEST_F(InterfaceLookTest, ImageWithoutSpriteIsTheRoundedPanel) {
    const draw::Image image = shot();
    // The panel is 620 x 520 canvas units at 2/3 of a pixel each, centred on the screen.
    const int left = 640 - 207, top = 360 - 173;
    EXPECT_LT(difference(image.at(left + 1, top + 1), image.at(left - 4, top - 4)), 12) << "corner rounded off";
    const std::uint8_t* inside = image.at(left + 30, 360);
    const draw::Rgba panel = draw::palette::kPanel;
    EXPECT_GT(inside[2], inside[1]) << "violet, not the sky's tint or white";
    EXPECT_LT(inside[0], int(255 * (panel.r + 0.15f)));
}

} // namespace
