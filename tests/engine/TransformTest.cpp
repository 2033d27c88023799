#include "platform/Engine.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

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

TEST(Transform, FindByTagAndNameSeeOnlyActiveObjects) {
    Engine e;
    GameObject& a = e.create("reaper");
    a.setTag("Player");
    EXPECT_EQ(e.findWithTag("Player"), &a);
    a.setActive(false);
    EXPECT_EQ(e.findWithTag("Player"), nullptr);
    EXPECT_EQ(e.find("reaper"), nullptr);
    EXPECT_EQ(e.findAny("reaper"), &a);
    a.setActive(true);
    a.setTag("Grave2");
    EXPECT_EQ(e.countWithTag("Grave2"), 1);
}

} // namespace
