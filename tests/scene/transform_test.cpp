/*
 * Checks how a transform combines with its parent's in both directions, and what reparenting and
 * reordering of siblings leave unchanged.
 */
#include <gtest/gtest.h>

#include "test_engine.h"

using platform::Vector3;

namespace {

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4);
    EXPECT_NEAR(actual.y, expected.y, 1e-4);
    EXPECT_NEAR(actual.z, expected.z, 1e-4);
}

TEST(TransformTest, WorldPlacementComposesParentPositionRotationAndScale) {
    testing_support::TestEngine test;
    auto& parent = test->CreateObject("P").transform();
    parent.SetLocalPosition({10, 5, 1});
    parent.SetLocalRotation(90);
    parent.SetLocalScale({2, 2, 1});
    auto& child = test->CreateObject("C", &parent).transform();
    child.SetLocalPosition({1, 0, 2});

    // Local (1, 0) doubles to (2, 0), turns by 90 degrees to (0, 2) and moves by (10, 5) to (10,
    // 7); z is 2 * 1 + 1.
    ExpectNear(child.position(), {10, 7, 3});
    EXPECT_FLOAT_EQ(child.rotation(), 90);

    child.SetPosition({0, 0, 0});
    ExpectNear(child.position(), {0, 0, 0});
    // The way back: the offset from the parent is (-10, -5, -1), which turns to (-5, 10) and
    // halves to (-2.5, 5).
    ExpectNear(child.localPosition(), {-2.5f, 5, -1});

    child.Translate({1, 0, 0});  // along its own x axis, which points up in the world
    // One unit and not two: the parent's scale does not stretch the step.
    ExpectNear(child.position(), {0, 1, 0});
}

TEST(TransformTest, ReparentingKeepsWorldOrLocalPlacement) {
    testing_support::TestEngine test;
    auto& a = test->CreateObject("A").transform();
    a.SetLocalPosition({5, 0, 0});
    auto& item = test->CreateObject("Item").transform();
    item.SetLocalPosition({1, 1, 0});

    item.SetParent(&a, true);
    ExpectNear(item.position(), {1, 1, 0});
    item.SetParent(nullptr, true);
    // Detached, the item's local position is (1, 1, 0) again; keeping it under a parent at x 5
    // gives 6.
    item.SetParent(&a, false);
    ExpectNear(item.position(), {6, 1, 0});
}

TEST(TransformTest, SiblingIndexOrdersChildren) {
    testing_support::TestEngine test;
    auto& parent = test->CreateObject("P").transform();
    auto& first = test->CreateObject("1", &parent).transform();
    auto& second = test->CreateObject("2", &parent).transform();
    auto& third = test->CreateObject("3", &parent).transform();
    EXPECT_EQ(third.GetSiblingIndex(), 2);
    third.SetSiblingIndex(0);
    EXPECT_EQ(parent.GetChild(0), &third);
    EXPECT_EQ(first.GetSiblingIndex(), 1);
    first.SetAsLastSibling();
    EXPECT_EQ(parent.GetChild(2), &first);
    // The order is now third, second, first.
    EXPECT_EQ(second.GetSiblingIndex(), 1);
}

}  // namespace
