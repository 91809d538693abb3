// The tools as a child handles them: dragged with a finger over the real car, hitting through real
// physics contacts at their own pace, hitting by themselves when held still, gliding home.
#include <cmath>
#include <vector>

#include "wash_fixture.h"

namespace {

using platform::TouchPhase;
using platform::Vector2;

// Where a tool must be held for its contact area (the spray's, for the tools that spray) to cover
// a target.
Vector2 HoldPointFor(minigames::wash::ToolController& tool, Vector2 target) {
    // If the first child carries a collider, that collider is what must touch the target, so the
    // child's offset from the tool is subtracted. With the child 1 to the left of the tool and a
    // target at x = 3, the tool is held at x = 4. Without such a child the tool itself goes to the
    // target.
    const platform::Transform& t = tool.transform();
    if (t.childCount() == 0 || !t.GetChild(0)->gameObject().GetComponent<platform::Collider>()) return target;
    return target - (t.GetChild(0)->position() - t.position()).xy();
}

TEST_F(WashTest, AFingerDragsTheToolAndLettingGoSendsItHomeStillUsable) {
    OpenAt(minigames::wash::Blow);
    minigames::wash::ToolController& dryer = Tool(minigames::wash::Blow);
    // The rest place is copied before the drag; it serves as the point to press and as the place
    // the tool must come back to.
    const platform::Vector3 home = dryer.startPos;
    Finger(TouchPhase::Began, home.xy());
    ASSERT_TRUE(dryer.touched) << "the press landed on the dryer";
    Finger(TouchPhase::Moved, {-3, 4});
    Finger(TouchPhase::Moved, {-4, 4.5f});
    t.StepFrames(1);
    EXPECT_NEAR(dryer.transform().position().x, -4, 0.01);
    EXPECT_NEAR(dryer.transform().position().y, 4.5, 0.01);
    Finger(TouchPhase::Ended, {-4, 4.5f});
    EXPECT_FALSE(dryer.touched);

    t.StepSeconds(2);
    // The tool glides home, so it is only required to come within a tenth of a unit, not to land
    // exactly.
    EXPECT_LT(platform::Distance(dryer.transform().position(), home), 0.1f);
    EXPECT_TRUE(dryer.gameObject().activeInHierarchy());
    EXPECT_FALSE(dryer.toBeDeactivated) << "a tool whose step goes on never pops out";
    // Presses where the tool really is now, not at the old home point, since the two may differ
    // slightly.
    Finger(TouchPhase::Began, dryer.transform().position().xy());
    EXPECT_TRUE(dryer.touched) << "and it can be grabbed again";
    Finger(TouchPhase::Ended, dryer.transform().position().xy());
}

TEST_F(WashTest, AHeldBottleOnTheDirtHitsOncePerQuarterSecondNotOncePerPhysicsStep) {
    OpenAt(minigames::wash::Water);
    minigames::wash::ToolController& bottle = Tool(minigames::wash::Water);
    // Grab and DragTo drive the tool directly, without a pointer, so the hits depend only on
    // contact and time.
    bottle.Grab();
    bottle.DragTo(HoldPointFor(bottle, wash().dirtColliders.front()->transform().position().xy()));
    // Every hit takes an eighth of one spot's alpha, whichever of the spots under the spray it lands on.
    const auto hits = [&] {
        // Sums the lost alpha over all spots and turns it into a number of hits. Two hits on one
        // spot and one on another give 0.25 + 0.125 = 0.375, and 0.375 / 0.125 = 3; rounding
        // absorbs small float errors.
        float cleared = 0;
        for (const auto& spot : wash().dirt) cleared += 1 - AlphaOf(*spot);
        return static_cast<int>(std::lround(cleared / 0.125f));
    };
    std::vector<double> hitTimes;
    // Steps 180 frames one by one, so each hit is stamped with the time of the frame in which it
    // showed.
    for (int frame = 0; frame < 3 * 60; ++frame) {
        const int before = hits();
        t.StepFrames(1);
        if (hits() != before) hitTimes.push_back(engine().time().time());
    }
    // A quarter of a second is fifteen frames; the hit comes with the first contact report after it.
    ASSERT_GE(hitTimes.size(), 10u);
    // Three seconds hold at most twelve quarters. A hit that waits one more frame for its contact
    // comes every 16 frames, which makes about eleven, so ten to twelve are accepted.
    EXPECT_LE(hitTimes.size(), 12u);
    for (std::size_t i = 1; i < hitTimes.size(); ++i)
        EXPECT_NEAR(hitTimes[i] - hitTimes[i - 1], 0.25, 1.5 / 60)
            << "between hits " << i << " and " << i + 1;
}

TEST_F(WashTest, AHeldTowelOnTheCarCountsOneStrokeASecond) {
    OpenAt(minigames::wash::Towel);
    minigames::wash::ToolController& towel = Tool(minigames::wash::Towel);
    towel.Grab();
    towel.DragTo(wash().body->transform().position().xy());
    // The checks fall halfway between whole seconds, at 2.5 and 3.5, so a frame of delay cannot
    // change the count.
    t.StepSeconds(2.5);
    EXPECT_EQ(wash().towelStateProgress, 2);
    t.StepSeconds(1);
    EXPECT_EQ(wash().towelStateProgress, 3);
}

TEST_F(WashTest, AToolHeldAwayFromEverythingHitsByItselfEveryThreeSeconds) {
    OpenAt(minigames::wash::Blow);
    minigames::wash::ToolController& dryer = Tool(minigames::wash::Blow);
    t.StepSeconds(4);  // lying untouched past the three seconds
    dryer.Grab();
    dryer.DragTo({6, 5});  // over the sky, touching nothing
    // The tool has been out for over four seconds by now, yet being grabbed must not release a hit
    // saved up while it lay there.
    t.StepSeconds(1.1);
    EXPECT_EQ(wash().leavesColliders.size(), 4u) << "the first comes once the interval has passed";
    t.StepSeconds(2.8);
    EXPECT_EQ(wash().leavesColliders.size(), 4u);
    // The hit falls between 3.9 and 4.3 seconds after the drag, and it takes one of the four
    // leaves.
    t.StepSeconds(0.4);
    EXPECT_EQ(wash().leavesColliders.size(), 3u);

    dryer.Release();
    // Six seconds is twice the interval, so a tool that went on hitting after its release would
    // show it.
    t.StepSeconds(6);
    EXPECT_EQ(wash().leavesColliders.size(), 3u) << "nothing while it lies at rest";
}

TEST_F(WashTest, AFinishedToolPopsOutOnceAndThenHides) {
    OpenAt(minigames::wash::Comb);
    minigames::wash::ToolController& combTool = Tool(minigames::wash::Comb);
    combTool.Grab();
    // Five strokes complete the combing, and the frame that runs after the last one switches the
    // tool off.
    for (int stroke = 0; stroke < 5; ++stroke) HitAndCheck(&BodyOutline());
    ASSERT_FALSE(combTool.toolActive);
    t.StepSeconds(3.5);
    EXPECT_EQ(Plays("wash_tool_disappear"), 0u) << "held, it waits in the hand";
    combTool.Release();
    // The pop starts some time after the release, so the half second below is measured from the
    // moment the flag goes up.
    ASSERT_TRUE(StepUntil([&] { return combTool.toBeDeactivated; }, 3));
    t.StepSeconds(0.5);
    EXPECT_TRUE(combTool.gameObject().activeSelf());
    // The tool is still there 0.5 seconds into the pop and hidden by 1.1, so it hides somewhere in
    // between.
    t.StepSeconds(0.6);
    EXPECT_FALSE(combTool.gameObject().activeSelf());
    EXPECT_EQ(Plays("wash_tool_disappear"), 1u);
}

TEST_F(WashTest, OnlyTheShowerIsKeptBelowItsHighestPoint) {
    struct Case {
        minigames::wash::WashingState step;
        float y;
    };
    // All three are dragged to height 6: the shower stops at 3.8 while the other two follow fully.
    // The sideways position must be left alone in each case.
    for (const Case& c : {Case{minigames::wash::Shower, 3.8f}, Case{minigames::wash::Blow, 6.0f},
                          Case{minigames::wash::Comb, 6.0f}}) {
        OpenAt(c.step);
        minigames::wash::ToolController& tool = Tool(c.step);
        tool.Grab();
        tool.DragTo({2, 6});
        t.StepFrames(1);
        EXPECT_FLOAT_EQ(tool.transform().position().y, c.y) << "step " << c.step;
        EXPECT_FLOAT_EQ(tool.transform().position().x, 2) << "step " << c.step;
    }
}

TEST_F(WashTest, TheToolsRestTwoUnitsInFromTheRightEdgeOnEveryScreenShape) {
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1024, 768}, std::pair{2560, 1080}}) {
        // The size is set before the scene is loaded, so that the wash is laid out for this shape.
        platform::RenderWorld::Of(engine()).SetScreenSize(width, height);
        OpenAt(minigames::wash::Blow);
        const platform::Camera& camera = *platform::Camera::main(engine());
        // Viewport point (1, 1) is the top right corner of the view; its x moves with the screen's
        // proportions, so a fixed rest place would fail for some of the three shapes.
        const float rightEdge = camera.ViewportToWorldPoint({1, 1, camera.nearClipPlane}).x;
        EXPECT_FLOAT_EQ(Tool(minigames::wash::Blow).startPos.x, rightEdge - 2) << width << "x" << height;
    }
}

}  // namespace
