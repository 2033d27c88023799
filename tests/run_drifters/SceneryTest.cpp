/*
 * Runs the scenery pieces of a run through time: a scrolling background tile, the shield around
 * the reaper and the short-lived collection effect. Time advances in frames of a sixtieth of a
 * second, and the checks sit just before and just after each expected moment. The tile test calls
 * Move by hand, while the other two objects act through the frames alone.
 */
#include "DrifterFixture.h"
#include "platform/Animator.h"
#include "platform/Time.h"
#include "run/BackgroundElements.h"
#include "run/InvincibleParticle.h"
#include "run/SoulParticleDestroy.h"

using namespace drifters;

namespace {

using SceneryTest = Drifters;

TEST_F(SceneryTest, ATileScrollsEvenlyRestsWhilePausedAndJumpsToItsNeighbourAtTheKillZone) {
    engine::GameObject& neighbour = e.create("Neighbour");
    neighbour.localPosition = {40, -7, 3};
    engine::GameObject& tileObject = e.create("Tile");
    tileObject.localPosition = {10, 2, 0};
    tileObject.add<engine::Body>();
    tileObject.add<engine::Collider>(0.5f);
    BackgroundElements& tile = tileObject.add<BackgroundElements>();
    tile.speed = 6;
    tile.neighbour = &neighbour;

    // Three equal frames come first to settle the smoothed frame time at a sixtieth of a second.
    // They do not move the tile; the single Move call does: 10 - 6/60 = 9.9.
    frames(3);
    tile.Move();
    EXPECT_NEAR(tileObject.position().x, 9.9f, 1e-5f) << "6 units a second, a sixtieth of a second a frame";
    EXPECT_FLOAT_EQ(tileObject.position().y, 2);

    // One stuttering frame of a tenth of a second moves the tile less than its own length would.
    e.frame(0.1f);
    tile.Move();
    EXPECT_LT(tileObject.position().x, 9.9f - 0.1f);
    // Unsmoothed, the long frame would move the tile 6 x 0.1 = 0.6. Smoothing has to keep the move
    // below that, yet above the 0.1 of a regular frame.
    EXPECT_GT(tileObject.position().x, 9.9f - 0.6f);

    // Paused, the smoothed time falls to nothing and the tile comes to rest.
    engine::Time::timeScale = 0;
    seconds(1);
    const float resting = tileObject.position().x;
    tile.Move();
    EXPECT_FLOAT_EQ(tileObject.position().x, resting);
    engine::Time::timeScale = 1;

    toucher("Death", tileObject.position());
    frames(1);
    // Only x comes from the neighbour; the tile keeps its own y of 2 and z of 0 instead of taking
    // -7 and 3.
    EXPECT_EQ(tileObject.position(), (engine::Vec3{40, 2, 0}));
}

TEST_F(SceneryTest, TheShieldFollowsTheReaperDimsAtThreeSecondsAndGoesAtFive) {
    engine::GameObject& reaper = e.create("Zize");
    reaper.setTag("Player");
    reaper.localPosition = {2, 1, 0};
    engine::GameObject& shieldObject = e.create("Shield");
    shieldObject.localPosition = {2, 1, 0};
    engine::Animator& anim = shieldObject.add<engine::Animator>();
    shieldObject.add<InvincibleParticle>().anim = &anim;

    frames(1);
    EXPECT_EQ(shieldObject.parent(), &reaper);
    reaper.setPosition({5, 1, 0});
    EXPECT_EQ(shieldObject.position(), (engine::Vec3{5, 1, 0}));
    // One frame has already run, so the three checks fall at about 2.92, 3.12 and 5.12 seconds,
    // around the limits of 3 and 5.
    seconds(2.9f);
    EXPECT_FALSE(anim.isTriggerSet("Low"));
    seconds(0.2f);
    EXPECT_TRUE(anim.isTriggerSet("Low"));
    EXPECT_TRUE(shieldObject.activeSelf());
    seconds(2);
    EXPECT_FALSE(shieldObject.activeSelf());
}

TEST_F(SceneryTest, TheCollectionEffectRemovesItselfAfterAQuarterSecond) {
    e.create("Burst").add<SoulParticleDestroy>();
    // 12 frames make 0.2 s, and the 6 that follow bring it to 0.3 s, which puts the limit of 0.25
    // s between the two checks.
    seconds(0.2f);
    EXPECT_NE(e.find("Burst"), nullptr);
    seconds(0.1f);
    EXPECT_EQ(e.find("Burst"), nullptr);
}

} // namespace
