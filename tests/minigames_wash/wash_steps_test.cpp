// The work of each step and the bar that measures it, on the real scene, with the hits the tools
// would report.
#include <cmath>

#include "wash_fixture.h"

namespace {

using minigames::wash::WashingState;

// The sixth hit leaves a quarter of the alpha and a live collider, so a seventh hit can still
// land. That last hit takes the remaining 0.25 at once, switches the collider off and drops the
// spot from dirtColliders.
TEST_F(WashTest, ADirtSpotSurvivesSixWaterHitsAndGoesOnTheSeventh) {
    OpenAt(minigames::wash::Water);
    // The spot is held by reference because front() names a different spot once this one has left
    // the list.
    platform::SceneObject& spot = *wash().dirtColliders.front();
    for (int hit = 1; hit <= 6; ++hit) HitAndCheck(&ColliderOf(spot));
    EXPECT_FLOAT_EQ(AlphaOf(spot), 0.25f);
    EXPECT_TRUE(ColliderOf(spot).enabled());
    EXPECT_EQ(wash().dirtColliders.size(), 5u);

    HitAndCheck(&ColliderOf(spot));
    EXPECT_FLOAT_EQ(AlphaOf(spot), 0.0f);
    EXPECT_FALSE(ColliderOf(spot).enabled());
    EXPECT_EQ(wash().dirtColliders.size(), 4u);
}

TEST_F(WashTest, TowelStrokesThinTheDropsAndCombStrokesGrowTheShine) {
    struct Case {
        WashingState step;
        int effectChild;  // -1: the body's own effect
        // The emission rate expected after each stroke: the towel's effect falls by 2 a stroke and
        // ends at 0, while the comb's grows from 2 to 10.
        float rates[5];
    };
    for (const Case& c : {Case{minigames::wash::Towel, -1, {8, 6, 4, 2, 0}},
                          Case{minigames::wash::Comb, 0, {2, 4, 6, 8, 10}}}) {
        OpenAt(c.step);
        platform::SceneObject* owner = wash().body.get();
        if (c.effectChild >= 0) owner = &owner->transform().GetChild(c.effectChild)->gameObject();
        const auto& effect = *owner->GetComponent<platform::ParticleSystem>();
        for (int stroke = 0; stroke < 5; ++stroke) {
            HitAndCheck(&BodyOutline());
            EXPECT_FLOAT_EQ(effect.emissionRate, c.rates[stroke])
                << "step " << c.step << ", stroke " << stroke + 1;
        }
        EXPECT_FALSE(Tool(c.step).toolActive) << "five strokes finish the step";
        EXPECT_TRUE(wash().stepComplete());
    }
}

TEST_F(WashTest, AnAutomaticHitDoesNothingInTheWaterStepButRunsTheCheck) {
    OpenAt(minigames::wash::Water);
    // Spots cleared but for one at its last hit, so the check after an automatic hit shows on the bar.
    for (std::size_t spot = 0; spot < 4; ++spot) {
        // A cleared spot leaves the list, so front() has to be read afresh on each pass to reach
        // the next one.
        platform::SceneObject& target = *wash().dirtColliders.front();
        for (int hit = 0; hit < 7; ++hit) wash().ToolHit(&ColliderOf(target));
    }
    t.StepSeconds(2);
    const float bar = wash().progressWidth();
    // Five spots share a bar 480 wide, 96 each, so four cleared spots give 384. The two seconds
    // before this let the bar reach its new width.
    EXPECT_NEAR(bar, 4 * 96, 1.5);
    platform::SceneObject& last = *wash().dirtColliders.front();
    const float alpha = AlphaOf(last);
    // A null collider stands for the automatic hit. In this step it must leave the last spot's
    // alpha and its place in the list as they were.
    HitAndCheck(nullptr);
    EXPECT_EQ(AlphaOf(last), alpha);
    EXPECT_EQ(wash().dirtColliders.size(), 1u);
    EXPECT_FALSE(wash().stepComplete());
}

TEST_F(WashTest, AnAutomaticTowelOrCombHitPlaysTheEffectsButCountsNoStroke) {
    for (WashingState step : {minigames::wash::Towel, minigames::wash::Comb}) {
        OpenAt(step);
        const platform::Transform& body = wash().body->transform();
        auto& shine = *body.GetChild(0)->gameObject().GetComponent<platform::ParticleSystem>();
        auto& sparkles = *body.GetChild(1)->gameObject().GetComponent<platform::ParticleSystem>();
        // The effect has to be silent beforehand, or the check after the hit would prove nothing.
        ASSERT_FALSE(shine.isPlaying());
        HitAndCheck(nullptr);
        EXPECT_TRUE(shine.isPlaying()) << step;
        EXPECT_EQ(sparkles.isPlaying(), step == minigames::wash::Comb) << step;
        // The two counters are summed so that a stroke credited to the wrong step is caught as
        // well.
        EXPECT_EQ(wash().towelStateProgress + wash().combStateProgress, 0) << step;
        t.StepSeconds(1.5);
        EXPECT_LT(wash().progressWidth(), 1) << step;
    }
}

// In the shampoo step the automatic hit does count: each null hit treats one foam spot, unlike in
// the water, towel and comb steps.
TEST_F(WashTest, EachFoamSpotAddsItsShareAndTheFinishComesOnlyAtAHundredPercent) {
    OpenAt(minigames::wash::Shampoo);
    const int spots = wash().bubblesParent->transform().childCount();
    // With a single spot the loop below would not run and the first hit would already finish the
    // step.
    ASSERT_GT(spots, 1);
    for (int treated = 1; treated < spots; ++treated) {
        HitAndCheck(nullptr);
        EXPECT_FLOAT_EQ(wash().percentageComplete, 100.0f * treated / spots);
    }
    t.StepSeconds(2);
    // The bar follows the share of treated spots; with four spots, for example, three treated give
    // 75 percent and a width of 360.
    EXPECT_NEAR(wash().progressWidth(), 480.0f * (spots - 1) / spots, 1.5);
    EXPECT_EQ(Plays("wash_finish"), 0u);
    EXPECT_FALSE(wash().finishParticles->isPlaying());

    HitAndCheck(nullptr);
    EXPECT_FLOAT_EQ(wash().percentageComplete, 100.0f);
    ASSERT_TRUE(StepUntil([&] { return Plays("wash_finish") == 1; }, 2));
    EXPECT_GT(wash().progressWidth(), 479);
    EXPECT_TRUE(wash().finishParticles->isPlaying());
    // Two more seconds after the finish show that the sound is not played again while the bar
    // stands full.
    t.StepSeconds(2);
    EXPECT_EQ(Plays("wash_finish"), 1u);
    EXPECT_FALSE(Tool(minigames::wash::Shampoo).toolActive);
}

TEST_F(WashTest, TheLeafAndDirtBarsFillExactlyWhenTheLastOneGoes) {
    for (WashingState step : {minigames::wash::Blow, minigames::wash::Water}) {
        OpenAt(step);
        // Both steps run in one test, so plays are counted from this point; a finish from the
        // first pass must not count in the second.
        const std::size_t finishesBefore = Plays("wash_finish");
        // This refers to the live list, so front() moves on to the next target as each one goes.
        auto& targets = step == minigames::wash::Blow ? wash().leavesColliders : wash().dirtColliders;
        const int hitsEach = step == minigames::wash::Blow ? 1 : 7;
        for (int gone = 1; gone <= 5; ++gone) {
            platform::SceneObject& target = *targets.front();
            for (int hit = 0; hit < hitsEach; ++hit) HitAndCheck(&ColliderOf(target));
            t.StepSeconds(2);
            EXPECT_NEAR(wash().progressWidth(), gone * 96.0f, 1.5) << "step " << step;
            EXPECT_EQ(Plays("wash_finish") - finishesBefore, gone == 5 ? 1u : 0u)
                << "step " << step << ", " << gone << " gone";
        }
        EXPECT_GT(wash().progressWidth(), 479);
        EXPECT_FALSE(Tool(step).toolActive);
        // The spraying tools go quiet on both their grip and their nozzle.
        std::vector<platform::Collider*> boxes;
        Tool(step).gameObject().GetComponentsInChildren(boxes, true);
        // The count is asserted first, because the loop below would pass without checking a thing
        // if the list were empty.
        ASSERT_EQ(boxes.size(), 2u);
        for (const platform::Collider* box : boxes) EXPECT_FALSE(box->enabled()) << "step " << step;
    }
}

}  // namespace
