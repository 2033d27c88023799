// What the scenes show stands clear of what else they show: no button lies on the furniture of any set,
// no guide on a button of the run, and the tutorial's words leave the reaper and the souls in view.
#include "draw/Image.h"
#include "scenes/art/FarmSprites.h"
#include "scenes/art/FurnitureSprites.h"
#include "scenes/art/HubSprites.h"
#include "scenes/art/RunSprites.h"
#include "scenes/art/SpriteCatalog.h"
#include "scenes/hub/HubLayout.h"
#include "scenes/run/RunInterface.h"
#include "scenes/run/RunLayout.h"
#include "scenes/tutorial/TutorialLayout.h"
#include "scenes/tutorial/TutorialTemplate.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

namespace hub = hublayout;
namespace run = runlayout;
namespace tut = tutoriallayout;

/// Canvas units per world unit: the canvas's 1080 over the camera's 10, in the hub and in the run.
constexpr float kCanvasPerWorld = 108;

/// A box in canvas units.
struct Box {
    engine::Vec2 centre, size;
    float left() const { return centre.x - size.x / 2; }
    float right() const { return centre.x + size.x / 2; }
    float bottom() const { return centre.y - size.y / 2; }
    float top() const { return centre.y + size.y / 2; }
};

bool overlap(const Box& a, const Box& b) {
    return a.left() < b.right() && b.left() < a.right() && a.bottom() < b.top() && b.bottom() < a.top();
}

/// A sprite painted at its design size, shown over a box of the canvas.
struct Shown {
    draw::Image picture;
    Box box;

    /// Its alpha at a canvas point; 0 beyond it.
    int alphaAt(engine::Vec2 p) const {
        const float u = (p.x - box.left()) / box.size.x, v = (box.top() - p.y) / box.size.y;
        if (u < 0 || u >= 1 || v < 0 || v >= 1) return 0;
        return picture.at(int(u * float(picture.width())), int(v * float(picture.height())))[3];
    }
};

Shown shown(const char* sprite, Box box) {
    std::optional<draw::Image> picture = art::makeSprite(sprite);
    EXPECT_TRUE(picture) << sprite;
    return {picture ? std::move(*picture) : draw::Image{}, box};
}

Shown inTheWorld(const char* sprite, engine::Vec3 at, engine::Vec2 size) {
    return shown(sprite, {at.xy() * kCanvasPerWorld, size * kCanvasPerWorld});
}

/// Canvas points of box where picture has ink (alpha over a quarter), one per canvas unit.
int inkUnder(const Shown& picture, const Box& box) {
    int inked = 0;
    for (float y = box.bottom(); y < box.top(); ++y)
        for (float x = box.left(); x < box.right(); ++x)
            inked += picture.alphaAt({x, y}) > 64;
    return inked;
}

constexpr const char* kFurniture[3] = {hubsprites::FurnitureBasic, furnituresprites::Japanese, furnituresprites::Norse};

Shown furniture(int set) { return inTheWorld(kFurniture[set], hub::kFurnitureAt, hub::kFurnitureSize); }

TEST(RoomLayout, TheAdvertisementButtonLiesOnNoSetsFurniture) {
    const Box button{hub::kRewardAdAt.xy(), hub::kRewardAdButton};
    for (int set = 0; set < 3; ++set)
        EXPECT_EQ(inkUnder(furniture(set), button), 0) << kFurniture[set];
}

/// Whether picture has ink at p or within a clearance of it that keeps two pictures apart to the eye.
bool nearInk(const Shown& picture, engine::Vec2 p) {
    constexpr float kClear = 12;
    for (const engine::Vec2 d : {engine::Vec2{0, 0}, {kClear, 0}, {-kClear, 0}, {0, kClear}, {0, -kClear}})
        if (picture.alphaAt(p + d) > 32) return true;
    return false;
}

TEST(RoomLayout, TheMusicNotesFloatClearOfEachSetsInstrumentAsTheyBob) {
    for (int set = 0; set < 3; ++set) {
        const Shown room = furniture(set);
        // Their bob reaches 6 units aside and 10 up or down.
        for (const engine::Vec2 bob : {engine::Vec2{-6, -10}, {6, -10}, {-6, 10}, {6, 10}}) {
            const Shown notes = shown(hubsprites::MusicNotes, {hub::kMusicNotesAt[set].xy() + bob, {130, 130}});
            int onInk = 0;
            for (float y = notes.box.bottom(); y < notes.box.top(); ++y)
                for (float x = notes.box.left(); x < notes.box.right(); ++x)
                    onInk += notes.alphaAt({x, y}) > 32 && nearInk(room, {x, y});
            EXPECT_EQ(onInk, 0) << kFurniture[set] << " bobbed by " << bob.x << "," << bob.y;
        }
    }
}

TEST(RoomLayout, TheTutorialsDoneButtonLeavesEveryReapersHoodInView) {
    const Box done{(tut::kHubGuideAt + tut::kHubGuideButtonAt).xy(), tut::kHubGuideButtonSize};
    for (const char* reaper : runsprites::Reapers)
        EXPECT_EQ(inkUnder(inTheWorld(reaper, hub::kReaperAt, hub::kReaperSize), done), 0) << reaper;
    // And it stands clear of the guide's words above it.
    const Box words{(tut::kHubGuideAt + tut::kHubBubbleAt).xy(), tut::kBubbleSize};
    EXPECT_FALSE(overlap(done, words));
}

TEST(RunLayout, TheTutorialsGuideAndItsWordsStandClearOfTheRunsButtons) {
    tutorialscene::Places places;
    runinterface::placeTutorial(places);
    const Box guide{places.leftGuide.xy(), tut::kGuideSize};
    const Box words{(places.leftGuide + tut::kLeftBubbleAt).xy(), tut::kBubbleSize};
    const Box pet{run::kPetButtonAt.xy(), run::kPetButton};
    EXPECT_FALSE(overlap(guide, pet));
    EXPECT_FALSE(overlap(words, pet));
    for (const engine::Vec3 buff : run::kBuffButtons) {
        EXPECT_FALSE(overlap(guide, {buff.xy(), run::kRoundButton}));
        EXPECT_FALSE(overlap(words, {buff.xy(), run::kRoundButton}));
    }
}

TEST(RunLayout, TheTutorialRunsFrameLiesAboveTheHighestSouls) {
    const Box frame{tut::kFrameAt.xy(), tut::kFrameSize};
    const float highest = run::kSpawnHeights.back() * kCanvasPerWorld + run::kSpecialSoulSize * kCanvasPerWorld / 2;
    EXPECT_GT(frame.bottom(), highest);
    EXPECT_LE(frame.top(), run::kCanvasHalfHeight);
}

TEST(FarmLayout, TheGraveyardsFootWhereTheHintIsWrittenIsBareGround) {
    // The hint's words lie in the bottom 60 of the screen's 1080: nothing but the ground's own shading
    // may lie behind them, each row of one colour.
    const std::optional<draw::Image> yard = art::makeSprite(farmsprites::Graveyard);
    ASSERT_TRUE(yard);
    const int fromRow = yard->height() - yard->height() * 60 / 1080;
    for (int y = fromRow; y < yard->height(); ++y) {
        const std::uint8_t* first = yard->at(0, y);
        int uneven = 0;
        for (int x = 1; x < yard->width(); ++x) {
            const std::uint8_t* p = yard->at(x, y);
            uneven += std::abs(p[0] - first[0]) + std::abs(p[1] - first[1]) + std::abs(p[2] - first[2]) > 6;
        }
        EXPECT_EQ(uneven, 0) << "row " << y;
    }
}

} // namespace
