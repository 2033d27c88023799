#include "desktop/app/PaintWorker.h"

#include "desktop/SoftwareScreen.h"
#include "desktop/app/Fit.h"
#include "desktop/app/PictureCache.h"
#include "scenes/art/RunSprites.h"
#include "scenes/art/SpriteCatalog.h"

#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

/// Art whose pictures are scale x 10 pixels square, one colour per id, and whose painting of "held"
/// waits until the test lets it go: what is ordered meanwhile waits in the queue.
class GatedArt final : public desktop::SpriteArt {
public:
    std::optional<draw::Image> paint(const std::string& id, float scale) override {
        if (id == "held") {
            holding = true;
            std::unique_lock hold(lock_);
            opened_.wait(hold, [this] { return open_; });
        }
        ++paints;
        if (id == "none") return std::nullopt;
        const int side = int(scale * 10);
        draw::Image image(side, side);
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                std::uint8_t* p = image.at(x, y);
                p[0] = std::uint8_t(id.size() * 40), p[1] = 100, p[2] = 200, p[3] = 255;
            }
        return image;
    }
    void open() {
        {
            const std::scoped_lock hold(lock_);
            open_ = true;
        }
        opened_.notify_all();
    }
    std::atomic<int> paints{0};
    std::atomic<bool> holding{false};

private:
    std::mutex lock_;
    std::condition_variable opened_;
    bool open_ = false;
};

/// The worker with "held" in hand, so that orders given now wait for it.
class PaintWorkerTest : public ::testing::Test {
protected:
    PaintWorkerTest() {
        worker_.order("held", 1);
        while (!art_.holding)
            std::this_thread::yield();
    }
    std::vector<desktop::Painting> finished() {
        art_.open();
        worker_.finish();
        return worker_.collect();
    }
    GatedArt art_;
    desktop::PaintWorker worker_{art_};
};

const desktop::Painting* find(const std::vector<desktop::Painting>& paintings, const std::string& id) {
    for (const desktop::Painting& p : paintings)
        if (p.id == id) return &p;
    return nullptr;
}

TEST_F(PaintWorkerTest, OrdersForOnePictureAreOnePaintingAtTheLargestScale) {
    worker_.order("b", 1);
    worker_.order("b", 2);
    worker_.order("b", 0.5f);
    const auto paintings = finished();
    ASSERT_EQ(paintings.size(), 2u);
    const desktop::Painting* b = find(paintings, "b");
    ASSERT_TRUE(b);
    EXPECT_EQ(b->scale, 2);
    EXPECT_EQ(b->width, 20);
    EXPECT_TRUE(b->opaque);
    ASSERT_EQ(b->pixels.size(), 20u * 20u * 4u);
    // Painted as red 40, green 100, blue 200: laid out as the texture's 32-bit words hold them.
    Uint32 first = 0;
    std::memcpy(&first, b->pixels.data(), 4);
    EXPECT_EQ(first & 0xffffff, 0x2864c8u);
    EXPECT_FALSE(worker_.busy());
    // Collected: the same order is painted again.
    worker_.order("b", 2);
    EXPECT_TRUE(worker_.busy());
}

TEST_F(PaintWorkerTest, FitsGoWithTheirPictureOrAlone) {
    worker_.order("c", 1);
    worker_.orderFit("c", 1, {5, 5});
    worker_.orderFit("c", 1, {7, 3, true});
    worker_.orderFit("dd", 1, {4, 6});
    const auto paintings = finished();
    const desktop::Painting* c = find(paintings, "c");
    const desktop::Painting* d = find(paintings, "dd");
    ASSERT_TRUE(c && d);
    EXPECT_TRUE(c->picture);
    ASSERT_EQ(c->fits.size(), 2u);
    EXPECT_EQ(c->fits[1].pixels.size(), 21u);
    // Only the sized copy was asked for: the picture itself stays behind.
    EXPECT_FALSE(d->picture);
    EXPECT_TRUE(d->pixels.empty());
    ASSERT_EQ(d->fits.size(), 1u);
    EXPECT_EQ(d->fits[0].pixels.size(), 24u);
}

TEST_F(PaintWorkerTest, ALargeOpaquePictureOrderedWithACopyComesAsTheCopyAlone) {
    // 520 x 520, opaque: a megabyte.
    worker_.order("wall", 52);
    worker_.orderFit("wall", 52, {500, 500});
    worker_.order("tile", 52);
    const auto paintings = finished();
    const desktop::Painting* wall = find(paintings, "wall");
    const desktop::Painting* tile = find(paintings, "tile");
    ASSERT_TRUE(wall && tile);
    EXPECT_TRUE(wall->copiesOnly);
    EXPECT_TRUE(wall->pixels.empty());
    EXPECT_EQ(wall->width, 520) << "what the picture would be is still told";
    ASSERT_EQ(wall->fits.size(), 1u);
    EXPECT_EQ(wall->fits[0].pixels.size(), 500u * 500u);
    EXPECT_FALSE(tile->copiesOnly) << "ordered alone, the picture is what is wanted";
    EXPECT_EQ(tile->pixels.size(), 520u * 520u * 4u);
}

TEST_F(PaintWorkerTest, CancelledOrdersAreNotPaintedAndPicturesWithoutArtComeEmpty) {
    worker_.order("gone", 1);
    worker_.cancel("gone");
    worker_.order("none", 1);
    const auto paintings = finished();
    EXPECT_FALSE(find(paintings, "gone"));
    const desktop::Painting* none = find(paintings, "none");
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->pixels.empty());
    EXPECT_FALSE(worker_.busy());
}

TEST_F(PaintWorkerTest, HeldBackByUploadsWaitingItStillFinishesWhenAsked) {
    // Two frames' worth waits on the main thread: the worker would wait for it, but a screenshot or a
    // test waiting for every order must not wait on itself.
    worker_.holdBack(desktop::PaintWorker::kAheadBytes);
    worker_.order("e", 1);
    worker_.orderFit("e", 1, {5, 4});
    std::vector<desktop::Painting> paintings = finished();
    const desktop::Painting* e = find(paintings, "e");
    ASSERT_TRUE(e);
    EXPECT_EQ(e->bytes(), 10u * 10u * 4u + 5u * 4u * 4u);
    worker_.discard(std::move(paintings));
    worker_.holdBack(0);
}

std::vector<std::uint8_t> bytesOf(const std::vector<Uint32>& pixels) {
    std::vector<std::uint8_t> bytes(pixels.size() * 4);
    std::memcpy(bytes.data(), pixels.data(), bytes.size());
    return bytes;
}

TEST(Fit, LaysWholeMirroredAndTinted) {
    const std::vector<Uint32> picture{0xff102030, 0xff405060, 0xff708090, 0xffa0b0c0};
    const auto bytes = bytesOf(picture);
    EXPECT_EQ(desktop::layPicture(bytes, SDL_PIXELFORMAT_ARGB8888, 2, 2, 0, {2, 2}), picture);
    const auto mirrored = desktop::layPicture(bytes, SDL_PIXELFORMAT_ARGB8888, 2, 2, 0, {2, 2, true});
    EXPECT_EQ(mirrored, (std::vector<Uint32>{0xff405060, 0xff102030, 0xffa0b0c0, 0xff708090}));
    // Red halved, green and blue kept, alpha untouched: as the renderer's colour modulation.
    const auto tinted = desktop::layPicture(bytes, SDL_PIXELFORMAT_ARGB8888, 2, 2, 0, {2, 2, false, 0, 0x80ffffff});
    EXPECT_EQ(tinted[0], 0xff082030u);
}

TEST(Fit, NineSlicesKeepTheCornersAndMeetOnWholePixels) {
    // A 6x6 panel: 2-pixel corners of their own colours around a grey middle.
    std::vector<Uint32> picture(36, 0xff808080);
    picture[0] = 0xffff0000;
    picture[35] = 0xff0000ff;
    const auto laid = desktop::layPicture(bytesOf(picture), SDL_PIXELFORMAT_ARGB8888, 6, 6, 2, {20, 10, false, 2});
    EXPECT_EQ(laid[0], 0xffff0000u);
    EXPECT_EQ(laid[20 * 10 - 1], 0xff0000ffu);
    EXPECT_EQ(laid[5 * 20 + 10], 0xff808080u);

    for (const SDL_FRect rect : {SDL_FRect{0.4f, 0.6f, 100.2f, 49.7f}, SDL_FRect{3, 3, 9, 5}}) {
        const auto slices = desktop::nineSlices(6, 6, 2, rect, 2.5f);
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 2; ++col) {
                const SDL_Rect& left = slices[size_t(row * 3 + col)].to;
                EXPECT_EQ(left.x + left.w, slices[size_t(row * 3 + col + 1)].to.x);
            }
        EXPECT_EQ(slices[0].to.x + slices[0].to.w + slices[1].to.w + slices[2].to.w, int(std::round(rect.x + rect.w)));
    }
}

/// A 300 x 300 picture per id (350 kB), painted on a worker: clear, but for "wall", an opaque backdrop of
/// 600 x 600 (1.4 MB).
class LargeArt final : public desktop::SpriteArt {
public:
    std::optional<draw::Image> paint(const std::string& id, float) override {
        const int side = id == "wall" ? 600 : 300;
        draw::Image image(side, side);
        if (id == "wall") std::fill(image.data(), image.data() + image.bytes().size(), std::uint8_t(255));
        return image;
    }
};

/// A picture cache on a software renderer, painting LargeArt.
class PictureCacheTest : public ::testing::Test {
protected:
    // Declared first, so that it goes after the cache that uploads to it.
    SoftwareScreen screen_;
    LargeArt art_;
    desktop::PaintWorker painter_{art_};
    desktop::PictureCache cache_{*screen_.renderer, painter_};
};

TEST_F(PictureCacheTest, PicturesComeFromThePainterAndThoseLongUnshownGo) {
    const auto show = [&](const std::string& id) { return cache_.picture(id, 1000, 1000, 0); };
    const std::vector<std::string> ids{"a", "b", "c", "e", "f"};
    for (const std::string& id : ids)
        EXPECT_TRUE(show(id).pending);
    EXPECT_TRUE(cache_.settle());
    for (const std::string& id : ids)
        EXPECT_TRUE(show(id).texture);
    // Three frames with only "c" shown: 1.4 MB of pictures rest unshown, over what is kept of them.
    for (int frame = 0; frame < 3; ++frame) {
        cache_.endFrame();
        cache_.beginFrame();
        EXPECT_TRUE(show("c").texture);
    }
    // The longest unshown go first, the rest stay.
    EXPECT_TRUE(show("a").pending);
    EXPECT_TRUE(show("f").texture);
    cache_.settle();

    // A view opening: the size it first shows "d" at comes laid with the picture. The picture itself
    // is not kept once its copy has been all the view shows for a while (not uploaded at all when
    // the copy comes with it, but the painter may have begun the picture before the copy was asked).
    const desktop::Fit half{150, 150};
    EXPECT_FALSE(cache_.fitted("d", show("d"), half, 255));
    EXPECT_TRUE(cache_.settle());
    desktop::Laid laid;
    for (int frame = 0; frame < 32; ++frame) {
        cache_.endFrame();
        cache_.beginFrame();
        laid = cache_.fitted("d", show("d"), half, 255);
        ASSERT_TRUE(laid.texture);
    }
    EXPECT_FALSE(show("d").texture);
    EXPECT_TRUE(show("d").evicted);
    EXPECT_FALSE(laid.standIn);

    // Shown at another size, the copy stands in while the picture is painted again; then the picture
    // is drawn scaled until the new size holds.
    const desktop::Fit third{100, 100};
    const desktop::Laid standing = cache_.fitted("d", show("d"), third, 255);
    EXPECT_TRUE(standing.standIn);
    EXPECT_EQ(standing.texture, laid.texture);
    EXPECT_TRUE(cache_.settle());
    EXPECT_TRUE(show("d").texture);
    EXPECT_FALSE(cache_.fitted("d", show("d"), third, 255));

    // Once every size shown has its copy again for a while, the picture goes again.
    for (int frame = 0; frame < 40; ++frame) {
        cache_.endFrame();
        cache_.beginFrame();
        ASSERT_TRUE(cache_.fitted("d", show("d"), half, 255));
    }
    EXPECT_TRUE(show("d").evicted);
}

/// A backdrop opening at a size of its own is kept as that copy alone; at another size the copy stands in
/// until the picture is painted again.
TEST_F(PictureCacheTest, ALargeBackdropOpeningAtAnotherSizeIsKeptAsItsCopyAlone) {
    const auto show = [&] { return cache_.picture("wall", 500, 500, 0); };
    const desktop::Fit shown{500, 500};
    // Held back, the painter has the picture's order still waiting when its copy is ordered, as a scene
    // opening orders both at once.
    painter_.holdBack(size_t(1) << 40);
    EXPECT_FALSE(cache_.fitted("wall", show(), shown, 255));
    EXPECT_TRUE(cache_.settle());
    EXPECT_FALSE(show().texture);
    EXPECT_TRUE(show().evicted);
    EXPECT_EQ(show().width, 600);
    const desktop::Laid laid = cache_.fitted("wall", show(), shown, 255);
    ASSERT_TRUE(laid.texture);
    EXPECT_FALSE(laid.standIn);

    const desktop::Fit smaller{400, 400};
    EXPECT_TRUE(cache_.fitted("wall", show(), smaller, 255).standIn);
    EXPECT_TRUE(cache_.settle());
    cache_.endFrame();
    cache_.beginFrame();
    EXPECT_TRUE(cache_.fitted("wall", show(), smaller, 255).texture);
}

TEST_F(PictureCacheTest, CopiesOfAViewClosedAreKeptWithinABudgetOfTheirOwn) {
    const desktop::Fit half{260, 260}; // 270 kB a copy
    const std::vector<std::string> ids{"a", "b", "c", "d", "e"};
    const auto laid = [&](const std::string& id) {
        return cache_.fitted(id, cache_.picture(id, 1000, 1000, 0), half, 255);
    };
    // A frame showing the pieces from first on.
    const auto showFrom = [&](size_t first) {
        cache_.endFrame();
        cache_.beginFrame();
        for (size_t i = first; i < ids.size(); ++i)
            laid(ids[i]);
    };
    showFrom(0);
    EXPECT_TRUE(cache_.settle());
    // Long enough for the pictures to go: their copies are all the view shows.
    for (int frame = 0; frame < 32; ++frame)
        showFrom(0);
    for (const std::string& id : ids)
        ASSERT_TRUE(cache_.picture(id, 1000, 1000, 0).evicted) << id;
    // The view closes piece by piece, until four copies, just over a megabyte, rest unshown.
    for (size_t first = 1; first <= 4; ++first)
        showFrom(first);
    showFrom(4);
    // The longest unshown goes; the other three fit what is kept of them, and the one shown stays.
    EXPECT_FALSE(laid("a").texture);
    for (const char* id : {"b", "c", "d", "e"})
        EXPECT_TRUE(laid(id).texture) << id;
}

TEST_F(PictureCacheTest, APieceLaidAtANewSizeLetsGoOfTheSizeItLeft) {
    // A pulsing glow holds each size a moment: only the sizes it still shows keep their copies.
    const auto laid = [&](const desktop::Fit& fit) {
        return cache_.fitted("a", cache_.picture("a", 1000, 1000, 0), fit, 255);
    };
    const auto frame = [&] {
        cache_.endFrame();
        cache_.beginFrame();
    };
    const desktop::Fit large{250, 250}, small{200, 200}, tinted{250, 250, false, 0, 0xff0000ff};
    laid(large);
    laid(tinted);
    cache_.settle();
    frame();
    ASSERT_TRUE(laid(large).texture);
    for (int i = 0; i < 6; ++i) {
        frame();
        laid(small);
        cache_.settle();
    }
    ASSERT_TRUE(laid(small).texture);
    EXPECT_FALSE(laid(large).texture);
    // A copy at another tint is another look, not a size left behind.
    EXPECT_TRUE(laid(tinted).texture);
}

TEST_F(PictureCacheTest, ATranslucentPieceAtANewSizeEachFrameIsLaidOnTheMove) {
    // A pulsing glow: no size held long enough for a copy of its own.
    const auto laid = [&](int size) {
        return cache_.fitted("a", cache_.picture("a", 1000, 1000, 0), desktop::Fit{size, size}, 200);
    };
    const auto frame = [&] {
        cache_.endFrame();
        cache_.beginFrame();
    };
    laid(500);
    cache_.settle();
    // Its first frame at a size without a copy may be a view's first, waiting for its copies: scaled.
    frame();
    EXPECT_FALSE(laid(501));
    for (int size = 502; size < 506; ++size) {
        frame();
        const desktop::Laid moving = laid(size);
        EXPECT_TRUE(moving.texture && moving.onTheMove) << size;
    }
    // Back at the size whose copy came with the picture, it is that copy.
    frame();
    const desktop::Laid resting = laid(500);
    EXPECT_TRUE(resting.texture && !resting.onTheMove);
}

/// The game's own sprites, painted at the scale asked.
class CatalogueArt final : public desktop::SpriteArt {
public:
    std::optional<draw::Image> paint(const std::string& id, float scale) override { return art::makeSprite(id, scale); }
};

TEST(PictureCacheScales, ACopyAskedForWhileALargerPictureIsPaintedComesWithIt) {
    // A theme's scenery shown small on a card, then over the run at three times the size.
    SoftwareScreen screen;
    CatalogueArt art;
    desktop::PaintWorker painter{art};
    desktop::PictureCache cache{*screen.renderer, painter};
    const std::string far = runsprites::Themes[0].far; // 448 x 112 design units
    const auto frame = [&] {
        cache.endFrame();
        cache.beginFrame();
    };
    cache.picture(far, 448, 112, 0);
    ASSERT_TRUE(cache.settle());
    frame();
    frame();
    const desktop::Fit fit{1344, 336};
    const desktop::Picture& small = cache.picture(far, 1344, 336, 0);
    EXPECT_TRUE(small.undersized);
    const desktop::Laid waiting = cache.fitted(far, small, fit, 255);
    EXPECT_TRUE(!waiting && waiting.coming);
    // Laid from the larger picture, not from the small one and dropped when the larger came.
    ASSERT_TRUE(cache.settle());
    frame();
    const desktop::Picture& large = cache.picture(far, 1344, 336, 0);
    EXPECT_FALSE(large.undersized);
    EXPECT_TRUE(cache.fitted(far, large, fit, 255).texture);
}

} // namespace
