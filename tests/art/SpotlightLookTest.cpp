// The tutorial's spotlight as the desktop renderer draws it: the rest of the screen evenly dimmed, what is
// lit as it was, and no seam where its pieces meet, at any size of the screen.
#include "desktop/app/CatalogArt.h"
#include "desktop/app/PaintWorker.h"
#include "desktop/app/SceneRenderer.h"
#include "desktop/app/Screenshot.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "scenes/art/HubSprites.h"
#include "scenes/tutorial/Spotlight.h"
#include "support/TestReset.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

struct Case {
    int width, height;
    /// What is lit, in canvas units.
    engine::Vec2 centre, size;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.width << "x" << c.height << " lit at " << c.centre.x << "," << c.centre.y;
}

class SpotlightLook : public EngineTest, public ::testing::WithParamInterface<Case> {
protected:
    SpotlightLook() {
        engine::Screen::width = GetParam().width;
        engine::Screen::height = GetParam().height;
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, GetParam().width, GetParam().height, 32, SDL_PIXELFORMAT_RGBA32);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        texts_.emplace(*renderer_);
        scene_.emplace(*renderer_, *texts_, painter_);
        engine_.create("Camera").add<engine::Camera>();
        engine::GameObject& canvas = engine_.create("Canvas");
        canvas.add<engine::Canvas>();
        // A backdrop that changes only from top to bottom: every row under the dim is of one colour.
        engine::Image& backdrop = engine_.create("Backdrop", &canvas).add<engine::Image>();
        backdrop.sprite = hubsprites::Veil;
        backdrop.size = {4000, 1080};
        hand_ = &engine_.create("Hand", &canvas);
        spotlight_ = &engine_.create("Spotlight", &canvas);
        tutorialspot::light(*spotlight_, {{hand_, GetParam().centre, GetParam().size}});
    }
    ~SpotlightLook() override {
        scene_.reset();
        texts_.reset();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }

    draw::Image shot(bool handShown) {
        hand_->setActive(handShown);
        // The look a player sees once the hand is up, after the few frames in which the copies its first
        // frame orders are laid.
        for (int i = 0; i < 6; ++i) {
            engine_.frame(1.0f / 60);
            scene_->drawWhole(engine_);
        }
        std::optional<draw::Image> image = desktop::readScreen(*renderer_);
        EXPECT_TRUE(image);
        return image ? std::move(*image) : draw::Image{};
    }

    /// The spot's pixels, as the canvas lays it.
    SDL_Rect spot() const {
        const engine::GameObject* piece = spotlight_->findChild("Spot");
        const engine::Canvas& canvas = *engine::Canvas::of(*piece);
        const engine::Vec2 centre = canvas.toScreen(canvas.layoutPosition(*piece));
        const engine::Vec2 half = canvas.halfExtent(*piece, piece->get<engine::Image>()->size);
        return {int(std::lround(centre.x - half.x)), int(std::lround(centre.y - half.y)), int(std::lround(2 * half.x)),
                int(std::lround(2 * half.y))};
    }

    engine::Engine engine_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    desktop::CatalogArt art_;
    desktop::PaintWorker painter_{art_};
    std::optional<desktop::TextCache> texts_;
    std::optional<desktop::SceneRenderer> scene_;
    engine::GameObject* hand_ = nullptr;
    engine::GameObject* spotlight_ = nullptr;
};

TEST_P(SpotlightLook, DimsEverythingButWhatIsLitEvenlyAndOnlyWhileItsHandShows) {
    const draw::Image plain = shot(false);
    EXPECT_EQ(shot(false).bytes(), plain.bytes()) << "no hand, nothing dimmed";
    const draw::Image lit = shot(true);
    const SDL_Rect s = spot();
    // Every pixel beyond the spot as the one beside it in its row: a seam would stand out by a step.
    int unevenRows = 0, undimmed = 0;
    for (int y = 0; y < lit.height(); ++y) {
        const bool besideSpot = y >= s.y && y < s.y + s.h;
        const std::uint8_t* first = lit.at(besideSpot && s.x <= 0 ? lit.width() - 1 : 0, y);
        for (int x = 0; x < lit.width(); ++x) {
            if (besideSpot && x >= s.x && x < s.x + s.w) continue;
            const std::uint8_t* p = lit.at(x, y);
            if (std::abs(p[0] - first[0]) + std::abs(p[1] - first[1]) + std::abs(p[2] - first[2]) > 3) {
                ++unevenRows;
                break;
            }
            undimmed += p[0] + p[1] + p[2] + 12 >= plain.at(x, y)[0] + plain.at(x, y)[1] + plain.at(x, y)[2];
        }
    }
    EXPECT_EQ(unevenRows, 0);
    EXPECT_EQ(undimmed, 0);
    // The lit thing's middle shows as it was.
    const int cx = s.x + s.w / 2, cy = s.y + s.h / 2;
    if (cx >= 0 && cx < lit.width() && cy >= 0 && cy < lit.height()) {
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(lit.at(cx, cy)[c], plain.at(cx, cy)[c], 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, SpotlightLook,
                         ::testing::Values(Case{1280, 720, {560, -400}, {380, 140}},
                                           Case{1366, 768, {-123.4f, 57.7f}, {300, 360}},
                                           Case{997, 561, {850, 460}, {100, 100}},
                                           Case{1920, 1080, {0, 0}, {150, 190}}));

} // namespace
