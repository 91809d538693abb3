/*
 * Starts tweens on scene objects, steps a test engine at 60 frames a second and checks the values,
 * callbacks and clean-up that follow. The curves are first tested alone through Evaluate, and the
 * move test then uses the same function to work out its expected positions. Many step counts are
 * one frame longer than the tween's duration, so that rounding in the summed frame times cannot
 * leave it short of its end. Other tests change things while tweens are running: they start new
 * ones from callbacks, destroy or cancel a target, or stop the clock.
 */
#include "platform/motion/tween.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/sprite_renderer.h"
#include "test_engine.h"

namespace {

using platform::Ease;
using platform::Tween;
using platform::Vector3;

class TweenTest : public ::testing::Test {
  protected:
    TweenTest() { platform::Tweens::Install(t.engine()); }
    platform::SceneObject& Object(const char* name) { return t->CreateObject(name); }
    testing_support::TestEngine t;
};

TEST(EaseTest, CurvesAtChosenPoints) {
    struct Case {
        Ease ease;
        float t, expected;
    };
    // The quartic values follow from fourth powers: 0.5 to the fourth is 0.0625, and its mirror is
    // 0.9375. OutExpo is 1 - 2^(-10t), which gives 0.5 at 0.1 but only about 0.999 at 1, so the
    // exact 1 expected there needs a case of its own. The last two rows show that times outside 0
    // to 1 are clamped.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},     {Ease::InOutQuart, 0.25f, 0.03125f},
        {Ease::InOutQuart, 0.75f, 0.96875f}, {Ease::OutExpo, 0.1f, 0.5f},
        {Ease::OutExpo, 1.0f, 1.0f},         {Ease::Default, 0.5f, 0.75f},
        {Ease::OutQuart, 1.5f, 1.0f},        {Ease::InQuart, -1.0f, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(platform::Evaluate(c.ease, c.t), c.expected, 1e-5f)
            << static_cast<int>(c.ease) << " at " << c.t;
    }
}

TEST_F(TweenTest, MoveFollowsItsEaseAndLandsExactly) {
    for (Ease ease : {Ease::Linear, Ease::InQuart, Ease::OutQuart, Ease::OutExpo, Ease::Default}) {
        auto& o = Object("Coin");
        o.transform().SetPosition({0, 0, 0});
        Tween::Move(o, {10, 20, 0}, 1).SetEase(ease);
        t.StepFrames(30);  // half a second
        const float e = platform::Evaluate(ease, 0.5f);
        EXPECT_NEAR(o.transform().position().x, 10 * e, 0.01f);
        EXPECT_NEAR(o.transform().position().y, 20 * e, 0.02f);
        t.StepFrames(31);
        // Compared without tolerance: the last step must write the target itself and not a value
        // computed near it.
        EXPECT_EQ(o.transform().position(), (Vector3{10, 20, 0}));
    }
}

TEST_F(TweenTest, DelayHoldsTheStartAndStartValuesAreTakenWhenItStarts) {
    auto& o = Object("Panel");
    Tween::MoveY(o, 4, 0.5f).SetDelay(0.5f).SetEase(Ease::Linear);
    t.StepFrames(15);
    o.transform().SetPosition({3, 2, 0});  // moved by something else during the delay
    t.StepFrames(15);
    // Thirty frames use up the delay, and y is still the 2 set from outside, so the waiting tween
    // has written nothing.
    EXPECT_NEAR(o.transform().position().y, 2, 1e-4f);
    t.StepFrames(15);
    // Halfway from 2 to 4 is 3. A start value taken when the tween was created, 0, would give 2
    // here.
    EXPECT_NEAR(o.transform().position().y, 3, 0.05f);
    // MoveY must leave x alone, including a change made while it was waiting.
    EXPECT_FLOAT_EQ(o.transform().position().x, 3);
    t.StepFrames(16);
    EXPECT_FLOAT_EQ(o.transform().position().y, 4);
}

TEST_F(TweenTest, CallbacksRunOnceInCompletionOrderAfterTheLastValue) {
    std::vector<std::string> order;
    auto& a = Object("A");
    auto& b = Object("B");
    Tween::Scale(a, {2, 2, 2}, 0.5f).OnComplete([&] {
        // The scale is recorded inside the callback, so the text "2.000000" proves that the final
        // value was written first.
        order.push_back("a at " + std::to_string(a.transform().localScale().x));
    });
    Tween::Scale(b, {3, 3, 3}, 0.2f).OnComplete([&] { order.push_back("b"); });
    t.StepFrames(60);
    // The shorter tween reports first although it was started second, and the exact list also
    // rules out a repeated call.
    EXPECT_EQ(order, (std::vector<std::string>{"b", "a at 2.000000"}));
}

TEST_F(TweenTest, ATweenStartedFromACallbackBeginsOnTheNextFrame) {
    auto& o = Object("Coin");
    bool second = false;
    Tween::MoveLocal(o, {1, 0, 0}, 0.1f).SetEase(Ease::Linear).OnComplete([&] {
        Tween::MoveLocal(o, {1, 5, 0}, 0.1f).SetEase(Ease::Linear).OnComplete([&] { second = true; });
    });
    t.StepFrames(6);
    // Six frames, 0.1 s, end the first tween and run its callback. The tween started there must
    // not move y within that same frame.
    EXPECT_FLOAT_EQ(o.transform().localPosition().y, 0);
    t.StepFrames(7);
    EXPECT_TRUE(second);
    EXPECT_FLOAT_EQ(o.transform().localPosition().y, 5);
}

TEST_F(TweenTest, AValueCallbackMayStartMoreTweensThanTheListHoldsAndStillFinish) {
    auto& owner = Object("Counter");
    auto& coin = Object("Coin");
    constexpr int kStarted = 3000;
    bool finished = false;
    // On its last value, so the tween still has its own ending to do after the callback.
    Tween::Value(owner, 0, 1, 0.1f,
                 [&](float value) {
                     // Earlier values return here, so the 3000 tweens are started on the last
                     // value alone. The list grows while one of its own tweens is being updated,
                     // and that tween must still be valid for its completion callback.
                     if (value < 1) return;
                     for (int i = 0; i < kStarted; ++i) Tween::MoveLocal(coin, {1, 0, 0}, 0.05f);
                 })
        .SetEase(Ease::Linear)
        .OnComplete([&] { finished = true; });
    t.StepFrames(7);
    EXPECT_TRUE(finished);
    t.StepFrames(4);
    EXPECT_FLOAT_EQ(coin.transform().localPosition().x, 1);
    // Nothing may linger: the outer tween and all 3000 started from it have to be gone from the
    // list.
    EXPECT_EQ(platform::Tweens::Of(t.engine()).runningCount(), 0);
}

TEST_F(TweenTest, ADestroyedTargetEndsItsTweenSilently) {
    auto& o = Object("Coin");
    bool called = false;
    Tween::Move(o, {5, 0, 0}, 0.5f).OnComplete([&] { called = true; });
    t.StepFrames(5);
    t->Destroy(o);
    t.StepFrames(60);
    EXPECT_FALSE(called);
    // Beyond the silent callback, the tween itself must be removed, or the list would keep entries
    // for dead targets.
    EXPECT_EQ(t->Get<platform::Tweens>().runningCount(), 0);
}

TEST_F(TweenTest, CancelByTargetStopsOnlyThatTargetsTweens) {
    auto& a = Object("A");
    auto& b = Object("B");
    auto& sprite = a.AddComponent<platform::SpriteRenderer>();
    bool aDone = false, bDone = false;
    Tween::Move(a, {1, 1, 0}, 0.2f).OnComplete([&] { aDone = true; });
    // This tween is aimed at a component of a, not at the object, and cancelling by the object has
    // to stop it too.
    Tween::Color(sprite, platform::Color{1, 0, 0, 0}, 0.2f);
    Tween::Move(b, {1, 1, 0}, 0.2f).OnComplete([&] { bDone = true; });
    t.StepFrames(2);
    Tween::Cancel(a);
    t.StepFrames(30);
    EXPECT_FALSE(aDone);
    EXPECT_TRUE(bDone);
    // Two of its twelve frames have run, so the alpha has dropped a little; left to finish, the
    // tween would have taken it to 0.
    EXPECT_GT(sprite.color.a, 0.5f);
}

TEST_F(TweenTest, ColourAndAlphaTweensReachTheirTargets) {
    auto& sprite = Object("Glow").AddComponent<platform::SpriteRenderer>();
    Tween::Color(sprite, platform::Color{0, 0.5f, 1, 1}, 0.3f).SetEase(Ease::Linear);
    t.StepFrames(9);
    // Nine frames are 0.15 s, half the duration, so red is halfway from 1 to 0.
    EXPECT_NEAR(sprite.color.r, 0.5f, 0.02f);
    t.StepFrames(10);
    EXPECT_EQ(sprite.color, (platform::Color{0, 0.5f, 1, 1}));
    Tween::Alpha(sprite, 0, 0.2f);
    t.StepFrames(13);
    // Alpha must change the fourth channel alone and keep the colour that the earlier tween left.
    EXPECT_EQ(sprite.color, (platform::Color{0, 0.5f, 1, 0}));
}

TEST_F(TweenTest, ScaledTimeHaltsTweensUnlessTheyIgnoreIt) {
    auto& a = Object("A");
    auto& b = Object("B");
    Tween::MoveLocal(a, {1, 0, 0}, 0.2f);
    Tween::MoveLocal(b, {1, 0, 0}, 0.2f).SetIgnoreTimeScale();
    t->time().SetTimeScale(0);
    t.StepFrames(20);
    // Twenty frames are more than the 0.2 s both tweens last, so the scale of 0 is what holds a at
    // its start.
    EXPECT_FLOAT_EQ(a.transform().localPosition().x, 0);
    EXPECT_FLOAT_EQ(b.transform().localPosition().x, 1);
}

}  // namespace
