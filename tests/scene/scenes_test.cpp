/*
 * Checks scene loading on an engine with two scenes that each create one named object, so finding
 * a name tells which scene is up. The fixture loads the first scene directly; the tests then
 * request loads and step a frame for them to take effect. They cover the timing of the swap,
 * objects kept across it, the release of resources, and requests for scenes the table does not
 * hold.
 */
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
        // The order of adding sets the build index: First is 0, Second is 1.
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
    // Static, so it outlives the fixture's engine and the loader's pointer to it stays valid.
    static std::vector<std::string> seen;
    test->CreateObject("Loader").AddComponent<Loader>().seen = &seen;
    test.StepFrames(1);

    // One entry comes from Update, right after the request, and one from LateUpdate in the same
    // frame; both still see the old scene.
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
    // The journal goes with this test body, before the engine would destroy the kept object.
    test->Destroy(kept);
    // Lets a destruction that waits for the frame's end run its hook while the journal still
    // exists.
    test.StepFrames(1);
}

TEST_F(ScenesTest, ResourcesAreReleasedOnceTheNewSceneIsBuilt) {
    struct Releases : platform::System {
        Engine* engine = nullptr;
        std::vector<std::string> seen;  // the objects present at each release
        // Records which scene objects can be found at that moment. A release before the new scene
        // is built would leave an empty entry, and one while both scenes stand would join the two
        // names.
        void ReleaseUnusedResources() override {
            std::string names;
            for (const char* name : {"FirstThing", "SecondThing"}) {
                if (engine->Find(name)) names += name;
            }
            seen.push_back(names);
        }
    };
    auto& releases = test->AddSystem<Releases>();
    releases.engine = &test.engine();
    test->LoadScene("Second");
    test.StepFrames(1);
    test->LoadScene("First");
    test.StepFrames(1);
    EXPECT_THAT(releases.seen, testing::ElementsAre("SecondThing", "FirstThing"));
}

TEST_F(ScenesTest, UnknownSceneLogsOneLineAndChangesNothing) {
    test->LoadScene("Nowhere");
    // The table holds only indices 0 and 1.
    test->LoadScene(7);
    test.StepFrames(1);
    EXPECT_EQ(test->sceneName(), "First");
    EXPECT_NE(test->Find("FirstThing"), nullptr);
    EXPECT_EQ(test.log().Matching("Nowhere").size(), 1u);
    EXPECT_EQ(test.log().Matching("build index 7").size(), 1u);
}

}  // namespace
