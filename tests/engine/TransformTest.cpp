/*
 * Exercises the object tree of the engine: how world positions and scales come from a chain of
 * parents, how objects are looked up by tag, name or serial, and how components are found by type.
 * Each test builds its objects on a local engine and reads results back through the same public
 * calls the game uses. Lookups depend on two separate states: switching an object off hides it
 * from tag searches at once, while destroying it leaves it reachable by serial until a frame has
 * run.
 */
#include "platform/Body.h"
#include "platform/Collider.h"
#include "platform/Engine.h"
#include "platform/Tag.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Going down, the child lands at 1 + 1 * 2 = 3 and 2 + 1 * 3 = 5. Setting a world position runs
// the same sum backwards: (5 - 1) / 2 = 2 and (8 - 2) / 3 = 2.
TEST(Transform, WorldPositionAppliesParentsScaleAndPosition) {
    Engine e;
    GameObject& parent = e.create("p");
    parent.localPosition = {1, 2, 0};
    parent.localScale = {2, 3, 1};
    GameObject& child = e.create("c", &parent);
    child.localPosition = {1, 1, 0};
    EXPECT_EQ(child.position(), (Vec3{3, 5, 0}));
    EXPECT_EQ(child.lossyScale(), (Vec3{2, 3, 1}));
    child.setPosition({5, 8, 0});
    EXPECT_EQ(child.localPosition, (Vec3{2, 2, 0}));
}

// Without a second argument the local position is rewritten to hold the object still: 1 - 10 = -9.
// With false the local position is kept, so the object jumps to 10 + 1 = 11.
TEST(Transform, ReparentingKeepsTheWorldPositionUnlessAskedNotTo) {
    Engine e;
    GameObject& a = e.create("a");
    a.localPosition = {10, 0, 0};
    GameObject& b = e.create("b");
    b.localPosition = {1, 1, 0};
    b.setParent(&a);
    EXPECT_EQ(b.position(), (Vec3{1, 1, 0}));
    EXPECT_EQ(b.localPosition, (Vec3{-9, 1, 0}));
    GameObject& c = e.create("c");
    c.localPosition = {1, 1, 0};
    c.setParent(&a, false);
    EXPECT_EQ(c.position(), (Vec3{11, 1, 0}));
}

// The physics moves every body by translate, so its results must be the very floats of the long way.
TEST(Transform, TranslateLandsWhereSetPositionOfPositionPlusTheOffsetDoes) {
    // The quick and slow objects are siblings with equal local positions, so a difference can only
    // come from the route taken. Exact equality is asked for, not nearness, because a rounding
    // difference would add up over many steps.
    struct Case {
        Vec3 rootAt, rootScale, middleScale;
    };
    // The cases go from no scaling, through uneven and negative scales, to a middle object with a
    // y scale of 0, where dividing by the scale gives no way back from world to local.
    const Case cases[] = {
        {{0, 0, 0}, {1, 1, 1}, {1, 1, 1}},
        {{1.3f, -2.7f, 0}, {3, 0.1f, 1}, {-0.7f, 1.9f, 2}},
        {{1e4f, 3.3f, -1}, {0.333f, 7, 1}, {1, 0, 1}},
    };
    const Vec3 offsets[] = {{0.1f, -0.23f, 0}, {-13.5f, 1e-3f, 0.5f}};
    for (const Case& c : cases) {
        for (const Vec3 offset : offsets) {
            Engine e;
            GameObject& root = e.create("root");
            root.localPosition = c.rootAt;
            root.localScale = c.rootScale;
            GameObject& middle = e.create("middle", &root);
            middle.localPosition = {0.77f, -1.1f, 0};
            middle.localScale = c.middleScale;
            GameObject& quick = e.create("quick", &middle);
            GameObject& slow = e.create("slow", &middle);
            quick.localPosition = slow.localPosition = {2.9f, 0.41f, 0.3f};
            quick.translate(offset);
            slow.setPosition(slow.position() + offset);
            EXPECT_EQ(quick.localPosition, slow.localPosition) << "scales " << c.rootScale.x << ", " << c.middleScale.x;
            // The root has no parent, so its local position is its world position and the offset
            // is added without any scaling.
            root.translate(offset);
            EXPECT_EQ(root.localPosition, c.rootAt + offset);
        }
    }
}

TEST(Transform, FindByTagAndNameSeeOnlyActiveObjects) {
    Engine e;
    GameObject& a = e.create("reaper");
    a.setTag("Player");
    EXPECT_EQ(e.findWithTag("Player"), &a);
    // Switched off, the object is missed by both the tag and the name search; findAny still
    // returns it, which is how it can be found again to be switched on.
    a.setActive(false);
    EXPECT_EQ(e.findWithTag("Player"), nullptr);
    EXPECT_EQ(e.find("reaper"), nullptr);
    EXPECT_EQ(e.findAny("reaper"), &a);
    a.setActive(true);
    a.setTag("Grave2");
    EXPECT_EQ(e.countWithTag("Grave2"), 1);
}

TEST(Transform, AChildReadAfterItsAncestorsMovedSeesWhereTheyAreNow) {
    Engine e;
    GameObject& root = e.create("root");
    GameObject& middle = e.create("middle", &root);
    GameObject& leaf = e.create("leaf", &middle);
    middle.localPosition = {1, 0, 0};
    leaf.localPosition = {0, 1, 0};
    // This read comes before the ancestors move on purpose: a world position remembered from here
    // would show up as a stale answer below.
    EXPECT_EQ(leaf.position(), (Vec3{1, 1, 0}));
    root.localPosition = {10, 0, 0};
    root.localScale = {2, 2, 1};
    // Middle now stands at 10 + 1 * 2 = 12, and the leaf's local y of 1 is doubled by the root's
    // scale.
    EXPECT_EQ(leaf.position(), (Vec3{12, 2, 0}));
    // The y scales multiply down the chain, 2 * 3 = 6, so the leaf's local y of 1 becomes 6 in the
    // world.
    middle.localScale = {1, 3, 1};
    Vec3 at, scale;
    leaf.worldTransform(at, scale);
    EXPECT_EQ(at, (Vec3{12, 6, 0}));
    EXPECT_EQ(at, leaf.position());
    EXPECT_EQ(scale, leaf.lossyScale());
    EXPECT_EQ(scale, (Vec3{2, 6, 1}));
    // The way back has to undo both ancestors: the leaf's local x becomes -6, since 12 - 6 * 2 =
    // 0.
    leaf.setPosition({0, 0, 0});
    EXPECT_EQ(leaf.position(), (Vec3{0, 0, 0}));
}

TEST(Transform, TagsChangedAtRunTimeAreFoundByTheirIds) {
    Engine e;
    const Tag player{"Player"};
    const Tag sweeper{"Grave2"};
    EXPECT_EQ(Tag{"Player"}, player) << "one name, one id";
    EXPECT_FALSE(player == sweeper);
    EXPECT_EQ(player.name(), "Player");
    GameObject& first = e.create("first");
    GameObject& soul = e.create("soul");
    EXPECT_EQ(e.findWithTag(player), nullptr);
    soul.setTag("Player");
    EXPECT_TRUE(soul.compareTag(player));
    EXPECT_EQ(e.findWithTag(player), &soul);
    // The later object was tagged first, so an index that merely appended on tagging would answer
    // with soul here.
    first.setTag(std::string(player.name()));
    EXPECT_EQ(e.findWithTag(player), &first) << "the first in creation order, not in order of tagging";
    EXPECT_EQ(e.countWithTag(player), 2);
    soul.setTag("Grave2");
    EXPECT_FALSE(soul.compareTag(player));
    EXPECT_TRUE(soul.compareTag(sweeper));
    EXPECT_EQ(e.findAllWithTag(player), std::vector<GameObject*>{&first});
    EXPECT_EQ(e.findAllWithTag(sweeper), std::vector<GameObject*>{&soul});
    first.setActive(false);
    EXPECT_EQ(e.findWithTag(player), nullptr);
}

// Searches by a tag's id go through an index kept as tags change and objects come and go; they
// must answer as a search of every object by the tag's name does.
TEST(Transform, SearchesByTagIdStayInStepWithRetaggingDestructionAndActivity) {
    Engine e;
    const Tag soul{"Soul"};
    // Compares the search by id with the search by name, each in its single, list and count form.
    // Agreement alone would not notice both being wrong together, so explicit expected lists
    // follow most calls.
    auto agree = [&](const char* when) {
        EXPECT_EQ(e.findWithTag(soul), e.findWithTag("Soul")) << when;
        EXPECT_EQ(e.findAllWithTag(soul), e.findAllWithTag("Soul")) << when;
        EXPECT_EQ(e.countWithTag(soul), e.countWithTag("Soul")) << when;
    };
    GameObject& a = e.create("a");
    GameObject& parent = e.create("parent");
    GameObject& b = e.create("b", &parent);
    GameObject& c = e.create("c");
    c.setTag("Soul");
    b.setTag("Soul");
    a.setTag("Soul");
    agree("tagged out of creation order");
    EXPECT_EQ(e.findAllWithTag(soul), (std::vector<GameObject*>{&a, &b, &c}));
    // Leaving the tag and coming back must put a in front again, by its creation, not at the end
    // as the latest one tagged.
    a.setTag("Untagged");
    a.setTag("Soul");
    agree("tagged away and back");
    EXPECT_EQ(e.findWithTag(soul), &a);
    // The child b keeps its own active flag and its tag; it drops out because its parent is off.
    parent.setActive(false);
    agree("a parent deactivated");
    EXPECT_EQ(e.findAllWithTag(soul), (std::vector<GameObject*>{&a, &c}));
    parent.setActive(true);
    // A destroyed object leaves the tag searches at once, before the frame that removes it.
    e.destroy(a);
    agree("destroyed, until the frame ends");
    EXPECT_EQ(e.findWithTag(soul), &b);
    // Destroying the parent takes b with it, and the frame carries the removal out. From here on
    // a, b and parent must not be used.
    e.destroy(parent);
    e.frame(1.0f / 60);
    agree("destroyed with its parent");
    EXPECT_EQ(e.findAllWithTag(soul), std::vector<GameObject*>{&c});
    GameObject& d = e.create("d");
    d.setTag("Soul");
    c.setTag("Player");
    agree("a new object after the old ones are gone");
    EXPECT_EQ(e.findAllWithTag(soul), std::vector<GameObject*>{&d});
}

TEST(Transform, ObjectsOfSeveralTagsComeInCreationOrder) {
    Engine e;
    const Tag soul{"Soul"}, fuel{"Fuel"}, obstacle{"Obstacles"};
    std::vector<GameObject*> made;
    const char* tagsInTurn[] = {"Fuel", "Soul", "Untagged", "Obstacles", "Soul", "Fuel"};
    for (const char* tag : tagsInTurn)
        made.push_back(&e.create(tag));
    // Tags are given from last to first, each object taking its own name as its tag, so that
    // creation order and tagging order disagree.
    for (auto it = made.rbegin(); it != made.rend(); ++it)
        (*it)->setTag((*it)->name());
    GameObject& parent = e.create("parent");
    e.create("hidden", &parent).setTag("Soul");
    parent.setActive(false);
    // Moves from one wanted tag to another, so it must appear once, still in its place between
    // made[3] and made[5].
    made[4]->setTag("Fuel");
    e.destroy(*made[0]);
    // Starts with an object that does not belong in the result, to show that collecting replaces
    // the list's contents instead of adding to them.
    std::vector<GameObject*> found{&parent};
    e.collectWithTags({soul, fuel, obstacle}, found);
    EXPECT_EQ(found, (std::vector<GameObject*>{made[1], made[3], made[4], made[5]}))
        << "creation order, whatever the order of tagging; neither inactive nor destroyed ones";
    e.collectWithTags({obstacle}, found);
    EXPECT_EQ(found, std::vector<GameObject*>{made[3]});
}

TEST(Transform, AnObjectIsFoundByItsSerialUntilItIsGone) {
    Engine e;
    GameObject& first = e.create("first");
    GameObject& doomed = e.create("doomed", &first);
    GameObject& last = e.create("last");
    last.setActive(false);
    // Copied now because doomed itself may not be read once the frame has removed it.
    const uint64_t doomedSerial = doomed.serial();
    EXPECT_LT(first.serial(), doomedSerial);
    EXPECT_LT(doomedSerial, last.serial());
    EXPECT_EQ(e.findBySerial(first.serial()), &first);
    EXPECT_EQ(e.findBySerial(last.serial()), &last) << "active or not";
    e.destroy(doomed);
    EXPECT_EQ(e.findBySerial(doomedSerial), &doomed) << "until the frame ends";
    e.frame(1.0f / 60);
    EXPECT_EQ(e.findBySerial(doomedSerial), nullptr);
    // Made after doomed has gone, so a serial handed out again would break both the ordering and
    // the null result below.
    const GameObject& next = e.create("next");
    EXPECT_GT(next.serial(), last.serial()) << "a serial is never given twice";
    EXPECT_EQ(e.findBySerial(doomedSerial), nullptr);
    EXPECT_EQ(e.findBySerial(next.serial()), &next);
    // One past the newest serial has not been given to an object, so the search must come back
    // empty rather than run off the end.
    EXPECT_EQ(e.findBySerial(next.serial() + 1), nullptr);
}

TEST(Transform, ComponentsAddedLaterAreFoundByType) {
    Engine e;
    GameObject& o = e.create("o");
    EXPECT_EQ(o.get<Body>(), nullptr);
    EXPECT_TRUE(o.colliders().empty());
    // A single number makes a circle and a Vec2 a box; both are the same component type, so
    // colliders() lists them together, in the order added.
    Collider& circle = o.add<Collider>(0.5f);
    Body& first = o.add<Body>();
    o.add<Body>();
    Collider& box = o.add<Collider>(Vec2{1, 2});
    EXPECT_EQ(o.get<Body>(), &first) << "the first one added stays the one found";
    EXPECT_EQ(o.colliders(), (std::vector<Collider*>{&circle, &box}));
}

} // namespace
