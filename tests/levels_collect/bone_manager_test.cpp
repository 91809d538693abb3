/*
 * Follows a coin from the bone in the level to the stored balance. A collector trigger touches a
 * bone, the bone vanishes with a sound, a picture flies across the canvas to the counter icon, and
 * only on its arrival do the counter text, the manager's totals and the settings store change. The
 * tests step time to points before and after that arrival and look at each stage.
 */
#include <string>

#include "collect_fixture.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace collect_testing {
namespace {

using platform::Handle;
using platform::SceneObject;

std::string CounterText(platform::Engine& engine) {
    return engine.FindWithTag("CoinCount")->GetComponent<platform::Text>()->text;
}

// Returns the first live direct child of the canvas with the tag, or null. Destroyed children are
// skipped because they may still be listed.
SceneObject* FlyingPicture(SceneObject& canvas, std::string_view tag) {
    for (platform::Transform* child : canvas.transform().children()) {
        if (child->gameObject().CompareTag(tag) && !child->gameObject().IsDestroyed())
            return &child->gameObject();
    }
    return nullptr;
}

TEST_F(CollectTest, CounterStartsFromTheStoredBalance) {
    // Stored before the manager is made, because the manager already holds the balance when
    // MakeBoneManager returns.
    store().SetInt(core::keys::CoinCount, 42);
    levels::BoneManager& manager = MakeBoneManager();
    EXPECT_EQ(manager.numberOfCoins, 42);
    EXPECT_EQ(manager.coinsCollected, 0);
    EXPECT_EQ(CounterText(engine()), "42");
    EXPECT_EQ(manager.boneAnimations.size(), 1u);
    EXPECT_TRUE(manager.coinCollector);
    EXPECT_TRUE(manager.canvas);
}

TEST_F(CollectTest, TenCoinBoneAddsItsValueWhenThePictureArrives) {
    store().SetInt(core::keys::CoinCount, 95);
    levels::BoneManager& manager = MakeBoneManager();
    // Held by handle rather than pointer, so that it can be asked later whether the bone still
    // exists.
    Handle<SceneObject> bone = levels::BuildBone(engine(), &manager.transform(), 5, 2, "Coin10");
    MakeCollector({5, 2});

    test_.StepFrames(2);
    EXPECT_FALSE(bone) << "the collected bone vanishes";
    SceneObject* picture = FlyingPicture(*canvas_, "Coin10");
    ASSERT_NE(picture, nullptr);
    // The limit sits a little under 2 because the picture may already be shrinking during the
    // frames just run.
    EXPECT_GT(picture->transform().localScale().x, 1.8f) << "a ten-coin picture starts at twice its size";
    EXPECT_EQ(Plays("coin10"), 1u);
    // The ten-coin sound replaces the ordinary one instead of playing on top of it.
    EXPECT_EQ(Plays("coin"), 0u);

    test_.StepSeconds(0.3);
    EXPECT_EQ(CounterText(engine()), "95") << "nothing is added before the picture arrives";
    EXPECT_EQ(store().GetInt(core::keys::CoinCount, 0), 95);

    // Now 0.8 s after the pickup frames: the picture has landed and 95 + 10 shows in the text, the
    // store and the manager alike.
    test_.StepSeconds(0.5);
    EXPECT_EQ(CounterText(engine()), "105");
    EXPECT_EQ(store().GetInt(core::keys::CoinCount, 0), 105);
    EXPECT_EQ(manager.numberOfCoins, 105);
    EXPECT_EQ(manager.coinsCollected, 10);
    EXPECT_EQ(FlyingPicture(*canvas_, "Coin10"), nullptr);
    EXPECT_TRUE(
        engine().FindWithTag("BoneAnimation")->GetComponent<platform::Animator>()->IsInState("Pulse"));
}

TEST_F(CollectTest, CoinPictureFliesIntoTheCounterIcon) {
    levels::BoneManager& manager = MakeBoneManager();
    levels::BuildBone(engine(), &manager.transform(), 0, 0, "Coin1");
    MakeCollector({0, 0});
    test_.StepFrames(2);
    SceneObject* picture = FlyingPicture(*canvas_, "Coin1");
    ASSERT_NE(picture, nullptr);
    const Vector3 icon = manager.coinCollector->transform().position();
    const float startDistance = platform::Distance(picture->transform().position(), icon);

    test_.StepSeconds(0.6);

    // The picture must still exist at 0.6 s, since the checks below use the pointer fetched before
    // the flight.
    ASSERT_NE(FlyingPicture(*canvas_, "Coin1"), nullptr);
    // At least 95 percent of the way has been covered by now.
    EXPECT_LT(platform::Distance(picture->transform().position(), icon), startDistance * 0.05f);
    EXPECT_LT(picture->transform().localScale().x, 0.6f);
    EXPECT_LT(picture->GetComponent<platform::Image>()->color.a, 0.1f) << "faded out after 0.3 s + 0.3 s";
}

TEST_F(CollectTest, TwoBonesCollectedInOneFrameAddBothValues) {
    store().SetInt(core::keys::CoinCount, 7);
    levels::BoneManager& manager = MakeBoneManager();
    levels::BuildBone(engine(), &manager.transform(), 10, 1, "Coin1");
    levels::BuildBone(engine(), &manager.transform(), 10.5f, 1.2f, "Coin2");
    // The collector's box is 3 by 2, so it spans 8.5 to 11.5 across and 0 to 2 up, which takes in
    // both bones at once.
    MakeCollector({10, 1});

    test_.StepFrames(2);
    EXPECT_NE(FlyingPicture(*canvas_, "Coin1"), nullptr);
    EXPECT_NE(FlyingPicture(*canvas_, "Coin2"), nullptr);
    EXPECT_EQ(Plays("coin"), 2u);
    test_.StepSeconds(0.8);

    // 1 + 2 = 3 collected, on top of the stored 7. Two pictures in flight together must not
    // overwrite each other's sum.
    EXPECT_EQ(manager.coinsCollected, 3);
    EXPECT_EQ(CounterText(engine()), "10");
    EXPECT_EQ(store().GetInt(core::keys::CoinCount, 0), 10);
}

TEST_F(CollectTest, BonesIgnoreEverythingButTheCollector) {
    levels::BoneManager& manager = MakeBoneManager();
    Handle<SceneObject> bone = levels::BuildBone(engine(), &manager.transform(), 0, 0, "Coin2");
    // The same trigger in the same place but under another tag, so only the tag can be what keeps
    // the bone.
    MakeCollector({0, 0}).SetTag("Player");

    test_.StepSeconds(1);

    EXPECT_TRUE(bone);
    EXPECT_EQ(manager.coinsCollected, 0);
}

TEST_F(CollectTest, PictureOfAnUnknownTagIsLoggedAndAddsNothing) {
    levels::BoneManager& manager = MakeBoneManager();
    // Called directly, without a bone. No picture can be made for this tag, so the log names the
    // missing template and no coins follow.
    manager.BoneCollected({0, 0}, "Coin5");
    test_.StepSeconds(1);
    EXPECT_EQ(manager.coinsCollected, 0);
    EXPECT_EQ(test_.log().Matching("Prefabs/Coins/Coin5UI").size(), 1u);
}

}  // namespace
}  // namespace collect_testing
