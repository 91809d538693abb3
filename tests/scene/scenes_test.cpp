#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "hook_recorder.h"
#include "test_engine.h"

using platform::Engine;
using platform::Handle;
using platform::SceneObject;

namespace {

class ScenesTest : public testing::Test {
protected:
    ScenesTest() {
        auto& table = test->sceneTable();
        table.Add("First", [](Engine& e) { e.CreateObject("FirstThing"); });
        table.Add("Second", [](Engine& e) { e.CreateObject("SecondThing"); });
        test->LoadSceneNow("First");
    }
    testing_support::TestEngine test;
};

TEST_F(ScenesTest, LoadRequestedMidFrameTakesEffectAfterTheFrame) {
    struct Loader : platform::Component {
        std::vector<std::string>* seen;
        void Update() override {
            engine().LoadScene("Second");
            seen->push_back(engine().sceneName());
        }
        void LateUpdate() override { seen->push_back(engine().sceneName()); }
    };
    static std::vector<std::string> seen;
    test->CreateObject("Loader").AddComponent<Loader>().seen = &seen;
    test.StepFrames(1);

    EXPECT_THAT(seen, testing::ElementsAre("First", "First"));
    EXPECT_EQ(test->sceneName(), "Second");
    EXPECT_EQ(test->sceneBuildIndex(), 1);
    EXPECT_NE(test->Find("SecondThing"), nullptr);
    EXPECT_EQ(test->Find("FirstThing"), nullptr);
    EXPECT_EQ(test->Find("Loader"), nullptr);
}

TEST_F(ScenesTest, LoadByBuildIndex) {
    test->LoadScene(1);
    test.StepFrames(1);
    EXPECT_EQ(test->sceneName(), "Second");
}

TEST_F(ScenesTest, KeptObjectsSurviveLoads) {
    std::vector<std::string> journal;
    SceneObject& kept = test->CreateObject("Kept");
    kept.AddComponent<HookRecorder>(journal, "kept");
    test->KeepAcrossScenes(kept);
    Handle<SceneObject> handle(kept);

    test->LoadScene("Second");
    test.StepFrames(1);
    test->LoadScene("First");
    test.StepFrames(1);

    EXPECT_TRUE(handle);
    EXPECT_EQ(test->Find("Kept"), &kept);
    EXPECT_THAT(journal, testing::Not(testing::Contains("kept.OnDestroy")));
}

TEST_F(ScenesTest, UnknownSceneLogsOneLineAndChangesNothing) {
    test->LoadScene("Nowhere");
    test->LoadScene(7);
    test.StepFrames(1);
    EXPECT_EQ(test->sceneName(), "First");
    EXPECT_NE(test->Find("FirstThing"), nullptr);
    EXPECT_EQ(test.log().Matching("Nowhere").size(), 1u);
    EXPECT_EQ(test.log().Matching("build index 7").size(), 1u);
}

}  // namespace
