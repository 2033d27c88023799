#include "PngReader.h"
#include "desktop/app/PaintWorker.h"
#include "desktop/app/SceneRenderer.h"
#include "desktop/app/Screenshot.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "scenes/art/HubSprites.h"
#include "scenes/art/RunSprites.h"
#include "scenes/art/SpriteCatalog.h"
#include "support/TestReset.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace {

/// Art with two pictures: a 2x2 white square, so the tint alone decides its colour, and "ghost", the same
/// at half alpha. The hub's veil, a gradient from top to bottom in the catalogue, is the white square too;
/// the run's panel is the game's own.
class OnePicture final : public desktop::SpriteArt {
public:
    OnePicture() : white_(2, 2), ghost_(2, 2) {
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 2; ++x) {
                std::fill(white_.at(x, y), white_.at(x, y) + 4, std::uint8_t(255));
                std::fill(ghost_.at(x, y), ghost_.at(x, y) + 3, std::uint8_t(255));
                ghost_.at(x, y)[3] = 128;
            }
    }
    std::optional<draw::Image> paint(const std::string& id, float scale) override {
        if (id == "ghost") return ghost_;
        if (id == runsprites::Panel) return art::makeSprite(id, scale);
        if (id == hubsprites::Veil) veilScale = scale;
        if (id == "white") ++whitePaints;
        return id == "white" || id == hubsprites::Veil ? std::optional(white_) : std::nullopt;
    }

    /// The scale the veil was last painted at; written on the painter's thread, read once it has finished.
    float veilScale = 0;
    /// How often "white" was painted: for a picture, or to lay a sized copy of it.
    std::atomic<int> whitePaints = 0;

private:
    draw::Image white_;
    draw::Image ghost_;
};

/// A 1280x720 scene drawn by the software renderer onto a plain surface, with a camera showing
/// 10 world units of height: 72 pixels per unit, world (0, 0) at pixel (640, 360).
class RendererTest : public EngineTest {
protected:
    RendererTest()
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGBA32)),
          renderer_(SDL_CreateSoftwareRenderer(surface_)), texts_(*renderer_), scene_(*renderer_, texts_, painter_) {
        engine_.create("Camera").add<engine::Camera>().orthographicSize = 5;
    }
    ~RendererTest() override {
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }

    engine::Sprite& sprite(engine::Vec3 at, engine::Color colour, int order = 0) {
        engine::GameObject& o = engine_.create("Sprite");
        o.localPosition = at;
        auto& s = o.add<engine::Sprite>();
        s.color = colour;
        s.order = order;
        return s;
    }

    SDL_Color pixel(int x, int y) {
        scene_.drawWhole(engine_);
        const std::optional<draw::Image> shot = desktop::readScreen(*renderer_);
        EXPECT_TRUE(shot);
        const std::uint8_t* p = shot->at(x, y);
        return {p[0], p[1], p[2], p[3]};
    }

    engine::Engine engine_;
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
    OnePicture art_;
    desktop::PaintWorker painter_{art_};
    desktop::TextCache texts_;
    desktop::SceneRenderer scene_;
};

void expectColour(SDL_Color actual, int r, int g, int b) {
    EXPECT_NEAR(actual.r, r, 2);
    EXPECT_NEAR(actual.g, g, 2);
    EXPECT_NEAR(actual.b, b, 2);
}

TEST_F(RendererTest, SpriteStandsWhereTheCameraSeesIt) {
    sprite({2, 1, 0}, {1, 0, 0, 1}); // pixels 604..676 x, 252..324 y, around (784, 288)
    expectColour(pixel(784, 288), 255, 0, 0);
    expectColour(pixel(784 + 30, 288 - 30), 255, 0, 0);
    // Just outside its one unit the sky shows.
    const SDL_Color beside = pixel(784 + 40, 288);
    EXPECT_LT(beside.r, 120);
}

TEST_F(RendererTest, HigherOrderIsDrawnOverEarlierCreation) {
    sprite({0, 0, 0}, {0, 0, 1, 1}, 1);
    sprite({0.5f, 0, 0}, {0, 1, 0, 1}, 0); // created later but lower: lies under the blue one
    expectColour(pixel(640 + 20, 360), 0, 0, 255);
    expectColour(pixel(640 + 60, 360), 0, 255, 0);
}

TEST_F(RendererTest, PictureIsTintedByTheSpriteColour) {
    engine::Sprite& s = sprite({-3, -2, 0}, {0, 1, 1, 1});
    s.sprite = "white";
    s.size = {2, 2};
    expectColour(pixel(640 - 216, 360 + 144), 0, 255, 255);
}

TEST_F(RendererTest, CanvasImagesLieOverTheWorldAndHeldButtonsDarken) {
    sprite({0, 0, 0}, {1, 0, 0, 1});
    engine::GameObject& canvasObject = engine_.create("Canvas");
    canvasObject.add<engine::Canvas>();
    engine::GameObject& panel = engine_.create("Panel", &canvasObject);
    panel.localPosition = {0, 0, 0};
    auto& image = panel.add<engine::Image>();
    image.color = {0, 1, 0, 1};
    image.size = {60, 60}; // canvas units: 40 pixels at 720 of 1080
    auto& button = panel.add<engine::Button>();
    expectColour(pixel(640, 360), 0, 255, 0);
    expectColour(pixel(640 + 30, 360), 255, 0, 0);
    button.held = true;
    const SDL_Color held = pixel(640, 360);
    EXPECT_GT(held.g, 100);
    EXPECT_LT(held.g, 230);
}

TEST_F(RendererTest, AFadeWeighsTheAlphaInAgainAfterThePieceHasFadedIn) {
    sprite({0, 0, 0}, {1, 0, 0, 1}).size = {3, 3};
    engine::Sprite& ghost = sprite({0, 0, 0}, {1, 1, 1, 1}, 1);
    ghost.sprite = "ghost";
    // White at half alpha, weighed by the fade, over red: green is the alpha that shows.
    for (const float fade : {0.5f, 1.0f, 0.25f, 1.0f, 0.75f}) {
        ghost.color.a = fade;
        EXPECT_NEAR(pixel(640, 360).g, 128 * fade, 3) << "at a fade of " << fade;
    }
}

/// Screen-sized pieces in four tints hold more sized copies than the budget keeps: each is still laid
/// once, not dropped as it arrives and ordered again.
TEST_F(RendererTest, CopiesOverTheBudgetAreLaidOnceWhileTheirPiecesStandStill) {
    for (int i = 0; i < 4; ++i) {
        engine::Sprite& s = sprite({0, 0, 0}, {1, 0.2f * float(i), 0, 1}, i);
        s.sprite = "white";
        s.size = {17, 10};
    }
    for (int frame = 0; frame < 10; ++frame)
        scene_.drawWhole(engine_);
    const int painted = art_.whitePaints;
    for (int frame = 0; frame < 20; ++frame)
        scene_.drawWhole(engine_);
    EXPECT_EQ(art_.whitePaints, painted);
}

TEST_F(RendererTest, PicturesBeingPaintedShowOnceTheyArePainted) {
    engine::Sprite& s = sprite({0, 0, 0}, {1, 0, 0, 1});
    s.sprite = "white";
    const auto centre = [&] {
        const std::optional<draw::Image> shot = desktop::readScreen(*renderer_);
        const std::uint8_t* p = shot->at(640, 360);
        return SDL_Color{p[0], p[1], p[2], p[3]};
    };
    scene_.draw(engine_);
    // Not yet painted: the sky shows through rather than a flat panel of the tint.
    EXPECT_LT(centre().r, 120);
    scene_.drawWhole(engine_);
    expectColour(centre(), 255, 0, 0);
}

TEST_F(RendererTest, APieceShrunkToNothingIsNeitherPaintedNorFilled) {
    // A closed view's pieces scaled to nothing: their pictures would be kept painted for nobody.
    engine::Sprite& s = sprite({0, 0, 0}, {1, 0, 0, 1});
    s.sprite = "white";
    s.size = {0.01f, 0.01f};
    EXPECT_LT(pixel(640, 360).r, 120);
    EXPECT_FALSE(painter_.busy());
    s.size = {1, 1};
    scene_.draw(engine_);
    EXPECT_TRUE(painter_.busy());
}

TEST_F(RendererTest, WhatACoverHidesShowsTheFrameTheCoverGoes) {
    // A title card over the whole screen for longer than an unshown picture is kept: the piece under it
    // shows in the first frame after, not once it has been painted again.
    engine::Sprite& piece = sprite({0, 0, 0}, {1, 0, 0, 1});
    piece.sprite = "white";
    engine::GameObject& canvasObject = engine_.create("Canvas");
    canvasObject.add<engine::Canvas>();
    engine::GameObject& card = engine_.create("Card", &canvasObject);
    auto& cover = card.add<engine::Image>();
    cover.sprite = "white";
    cover.color = {0, 0, 1, 1};
    cover.size = {1920, 1080};
    expectColour(pixel(640, 360), 0, 0, 255);
    for (int frame = 0; frame < 300; ++frame)
        scene_.draw(engine_);
    card.setActive(false);
    scene_.draw(engine_);
    const std::optional<draw::Image> shot = desktop::readScreen(*renderer_);
    ASSERT_TRUE(shot);
    const std::uint8_t* shown = shot->at(640, 360);
    expectColour({shown[0], shown[1], shown[2], shown[3]}, 255, 0, 0);
}

TEST_F(RendererTest, WhatAnOpaquePanelHidesIsLeftOutAndAllAroundItIsDrawn) {
    // Pieces under a panel's solid middle, wholly (the blue one) or crossing its edge (the red and the
    // veil's strips), against the same frame with the panel a shade translucent, drawn in full.
    engine::Sprite& red = sprite({-5, 0, 0}, {1, 0, 0, 1});
    red.size = {4, 8}; // pixels 136..424 x, 72..648 y
    for (engine::Sprite* s : {&red, &sprite({0, 0, 0}, {0, 0, 1, 1}), &sprite({0, 3.2f, 0}, {0, 1, 0, 0.5f})})
        s->sprite = "white";
    engine::GameObject& canvasObject = engine_.create("Canvas");
    canvasObject.add<engine::Canvas>();
    engine::GameObject& veilObject = engine_.create("Veil", &canvasObject);
    auto& veil = veilObject.add<engine::Image>();
    veil.sprite = hubsprites::Veil;
    veil.color = {1, 1, 0, 0.5f};
    veil.size = {1920, 1080};
    engine::GameObject& panelObject = engine_.create("Panel", &canvasObject);
    auto& panel = panelObject.add<engine::Image>();
    panel.sprite = runsprites::Panel;
    panel.size = {1200, 700}; // 800 x 467 pixels round the centre, from (240, 127)
    const auto frame = [&](float alpha) {
        panel.color = {1, 1, 1, alpha};
        scene_.drawWhole(engine_);
        for (int i = 0; i < 4; ++i)
            scene_.draw(engine_);
        return desktop::readScreen(*renderer_);
    };
    const std::optional<draw::Image> full = frame(254.0f / 255), solid = frame(1);
    ASSERT_TRUE(full && solid);
    int worst = 0;
    for (int y = 0; y < 720; ++y)
        for (int x = 0; x < 1280; ++x)
            for (int c = 0; c < 3; ++c)
                worst = std::max(worst, std::abs(int(full->at(x, y)[c]) - int(solid->at(x, y)[c])));
    EXPECT_LE(worst, 2);
    // The red piece shows beside the panel, the veil's yellow over it.
    EXPECT_GT(solid->at(200, 360)[0], 200);
    EXPECT_LT(solid->at(200, 360)[2], 60);
}

TEST_F(RendererTest, AGradientIsLaidInStripsThatMeetAcrossItsBox) {
    // 986.4 x 144 pixels from x = 168.4: a whole copy would cover columns 168 to 1153.
    engine::Sprite& veil = sprite({0.3f, 0, 0}, {0, 1, 0, 1});
    veil.sprite = hubsprites::Veil;
    veil.size = {13.7f, 2};
    scene_.drawWhole(engine_);
    const std::optional<draw::Image> shot = desktop::readScreen(*renderer_);
    ASSERT_TRUE(shot);
    const auto green = [&](int x) { return shot->at(x, 360)[1] > 200 && shot->at(x, 360)[0] < 50; };
    for (int x = 168; x <= 1153; ++x)
        ASSERT_TRUE(green(x)) << "column " << x;
    EXPECT_FALSE(green(167));
    EXPECT_FALSE(green(1154));
    // Painted for its height alone, as a strip: not at the largest scale its width would ask for.
    EXPECT_FLOAT_EQ(art_.veilScale, 2.0f);
}

TEST_F(RendererTest, TextsChangingSizeAreScaledUntilTheSizeHolds) {
    const SDL_Color white{255, 255, 255, 255};
    const desktop::TextTexture small = texts_.line("Reap", 20, false, engine::FontStyle::Normal, white);
    ASSERT_TRUE(small.texture);
    texts_.endFrame();
    const desktop::TextTexture growing = texts_.line("Reap", 40, false, engine::FontStyle::Normal, white);
    EXPECT_EQ(growing.texture, small.texture);
    EXPECT_NEAR(growing.width, small.width * 2, 1);
    texts_.endFrame();
    const desktop::TextTexture held = texts_.line("Reap", 40, false, engine::FontStyle::Normal, white);
    EXPECT_NE(held.texture, small.texture);
    EXPECT_NEAR(held.width, small.width * 2, small.width / 5);
    // A text never rendered before has nothing to stand in for it.
    EXPECT_NE(texts_.line("Sow", 40, false, engine::FontStyle::Normal, white).texture, nullptr);
}

// An installed game whose font is not where it looks draws every text blank: the log says which file.
TEST_F(RendererTest, AFontThatCannotBeOpenedIsNamedInTheLogOnce) {
    desktop::TextCache texts(*renderer_, {"/nowhere/Regular.ttf", "/nowhere/Bold.ttf"});
    const SDL_Color white{255, 255, 255, 255};
    EXPECT_EQ(texts.line("Reap", 20, false, engine::FontStyle::Normal, white).texture, nullptr);
    EXPECT_EQ(texts.line("Sow", 40, false, engine::FontStyle::Normal, white).texture, nullptr);
    const auto& lines = engine::Log::lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) {
                                return line.starts_with("cannot open the font /nowhere/Regular.ttf");
                            }),
              1);
}

TEST_F(RendererTest, RichTextDrawsEachSpanInItsOwnWeightAndColour) {
    engine::GameObject& canvasObject = engine_.create("Canvas");
    canvasObject.add<engine::Canvas>();
    engine::Text& text = engine_.create("Line", &canvasObject).add<engine::Text>();
    text.rich = true;
    text.color = {1, 1, 1, 1};
    text.fontSize = 90;
    text.size = {1800, 120};
    struct Ink {
        int white = 0;
        int red = 0;
        int whiteRight = -1; ///< The last column with white ink.
        int redLeft = 1280;  ///< The first column with red ink.
    };
    const auto inkOf = [&](const std::string& words) {
        text.text = words;
        scene_.drawWhole(engine_);
        const std::optional<draw::Image> shot = desktop::readScreen(*renderer_);
        Ink ink;
        for (int y = 300; y < 420; ++y)
            for (int x = 0; x < 1280; ++x) {
                const std::uint8_t* p = shot->at(x, y);
                if (p[0] > 200 && p[1] > 200 && p[2] > 200) {
                    ++ink.white;
                    ink.whiteRight = std::max(ink.whiteRight, x);
                } else if (p[0] > 200 && p[1] < 80 && p[2] < 80) {
                    ++ink.red;
                    ink.redLeft = std::min(ink.redLeft, x);
                }
            }
        return ink;
    };
    const Ink plain = inkOf("Reap the souls");
    const Ink boldWord = inkOf("Reap <b>the</b> souls");
    const Ink allBold = inkOf("<b>Reap the souls</b>");
    // A bold word is heavier than the line without it, and lighter than the line all bold.
    EXPECT_GT(boldWord.white, plain.white * 21 / 20);
    EXPECT_LT(boldWord.white, allBold.white * 19 / 20);
    EXPECT_EQ(plain.red, 0);
    // A coloured word is drawn in its colour, and only it: it is the last word of the line.
    const Ink redWord = inkOf("Reap <b>the</b> <color=#ff2020>souls</color>");
    EXPECT_GT(redWord.red, plain.white / 4);
    EXPECT_LT(redWord.whiteRight, redWord.redLeft);
    EXPECT_LT(redWord.white, boldWord.white * 3 / 4);
}

TEST_F(RendererTest, ScreenshotIsAPngOfTheScreen) {
    sprite({0, 0, 0}, {1, 1, 0, 1});
    scene_.drawWhole(engine_);
    const std::optional<draw::Image> screen = desktop::readScreen(*renderer_);
    ASSERT_TRUE(screen);
    const std::string path =
        (std::filesystem::temp_directory_path() / ("duskvale-renderer-test-" + std::to_string(getpid()) + ".png"))
            .string();
    ASSERT_FALSE(desktop::saveScreenshot(*renderer_, path));
    const std::optional<draw::Image> shot = drawtest::readPng(path);
    std::filesystem::remove(path);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width(), 1280);
    EXPECT_EQ(shot->height(), 720);
    EXPECT_TRUE(shot->bytes() == screen->bytes());
    EXPECT_EQ(std::vector<std::uint8_t>(shot->at(640, 360), shot->at(640, 360) + 4),
              (std::vector<std::uint8_t>{255, 255, 0, 255}));
}

} // namespace
