/*
 * Pins down the order in which the scene engine calls a component's hooks, and the moments at
 * which objects wake, fall silent and vanish. The tests attach recorders that share one journal,
 * run frames of a chosen length and compare the journal with the exact list expected. Clearing the
 * journal between steps sets aside hooks that were already checked or do not matter. Further tests
 * cover creating objects from templates and finding them by name, tag or type.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "hook_recorder.h"
#include "test_engine.h"

using platform::Handle;
using platform::SceneObject;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class LifecycleTest : public testing::Test {
protected:
    std::vector<std::string> journal;  // outlives the engine, whose teardown still reports hooks
    // Members are destroyed in reverse order of declaration, so this must stay below the journal.
    testing_support::TestEngine test;

    platform::Engine& engine() { return test.engine(); }
};

TEST_F(LifecycleTest, FirstFramesOfANewObjectRunHooksInFrameOrder) {
    SceneObject& object = engine().CreateObject("A");
    object.AddComponent<HookRecorder>(journal, "a");
    // Outside a build a component wakes as soon as it is added, while Start waits for the next
    // frame.
    EXPECT_THAT(journal, ElementsAre("a.Awake", "a.OnEnable"));
    journal.clear();

    // 1/50 s frames owe exactly one physics step each.
    engine().RunFrame(0.02f);
    EXPECT_THAT(journal, ElementsAre("a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"));
    journal.clear();
    engine().RunFrame(0.02f);
    EXPECT_THAT(journal, ElementsAre("a.FixedUpdate", "a.Update", "a.LateUpdate"));
}

TEST_F(LifecycleTest, FrameWithoutOwedPhysicsStepSkipsFixedUpdate) {
    engine().CreateObject("A").AddComponent<HookRecorder>(journal, "a");
    journal.clear();
    // Half a physics step is owed after this frame, so FixedUpdate is left out. The second 0.01 s
    // completes the 0.02 s, and the step runs then.
    engine().RunFrame(0.01f);
    EXPECT_THAT(journal, ElementsAre("a.Start", "a.Update", "a.LateUpdate"));
    journal.clear();
    engine().RunFrame(0.01f);
    EXPECT_THAT(journal, ElementsAre("a.FixedUpdate", "a.Update", "a.LateUpdate"));
}

TEST_F(LifecycleTest, BuiltContentWakesAfterItsFieldsAreSet) {
    // Between BeginBuild and EndBuild hooks are held back, so fields can be filled in first.
    // Without that, Awake would run inside AddComponent and see 0 instead of 7.
    engine().BeginBuild();
    auto& recorder = engine().CreateObject("A").AddComponent<HookRecorder>(journal, "a");
    recorder.authoredValue = 7;
    EXPECT_THAT(journal, IsEmpty());
    engine().EndBuild();
    EXPECT_THAT(journal, ElementsAre("a.Awake", "a.OnEnable"));
    EXPECT_EQ(recorder.valueSeenInAwake, 7);
}

TEST_F(LifecycleTest, ObjectCreatedInactiveWakesOnFirstActivation) {
    engine().BeginBuild();
    SceneObject& object = engine().CreateObject("Hidden");
    // The object is switched off while still being built, so EndBuild finds it inactive and wakes
    // nothing.
    object.SetActive(false);
    object.AddComponent<HookRecorder>(journal, "h");
    engine().EndBuild();
    test.StepFrames(3);
    EXPECT_THAT(journal, IsEmpty());

    object.SetActive(true);
    EXPECT_THAT(journal, ElementsAre("h.Awake", "h.OnEnable"));
    journal.clear();
    // Going off and on again repeats only OnEnable and OnDisable; Awake runs once in a component's
    // life.
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_THAT(journal, ElementsAre("h.OnDisable", "h.OnEnable"));
}

TEST_F(LifecycleTest, InactiveParentSilencesChildrenAndDisabledComponentsGetNoFrameHooks) {
    SceneObject& parent = engine().CreateObject("Parent");
    SceneObject& child = engine().CreateObject("Child", &parent.transform());
    child.AddComponent<HookRecorder>(journal, "child");
    auto& disabled = engine().CreateObject("Other").AddComponent<HookRecorder>(journal, "off");
    disabled.SetEnabled(false);
    parent.SetActive(false);
    // Switching the component and the parent off reports hooks of its own, so the journal is
    // cleared only after both.
    journal.clear();

    test.StepFrames(2);
    EXPECT_THAT(journal, IsEmpty());
    EXPECT_FALSE(child.activeInHierarchy());
    // The child's own flag is untouched by its parent, so it would become active again together
    // with the parent.
    EXPECT_TRUE(child.activeSelf());
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrame) {
    SceneObject& parent = engine().CreateObject("Parent");
    SceneObject& child = engine().CreateObject("Child", &parent.transform());
    auto& recorder = child.AddComponent<HookRecorder>(journal, "child");
    Handle<SceneObject> parentHandle(parent);
    Handle<HookRecorder> recorderHandle(recorder);
    // This frame gets the child's Start out of the way, leaving only the hooks of the destroying
    // frame to compare.
    test.StepFrames(1);

    // Destroys its target in the middle of a frame, then notes in LateUpdate whether the handle
    // still leads to the object.
    struct Destroyer : platform::Component {
        Handle<SceneObject> target;
        bool targetAliveInLateUpdate = false;
        void Update() override {
            if (target) engine().Destroy(*target);
        }
        void LateUpdate() override { targetAliveInLateUpdate = static_cast<bool>(target); }
    };
    // Created after the child, whose Update therefore still runs in the frame that marks it. Its
    // LateUpdate comes after the mark and is missing from the list below.
    auto& destroyer = engine().CreateObject("Destroyer").AddComponent<Destroyer>();
    destroyer.target = parentHandle;
    journal.clear();
    engine().RunFrame(0.001f);  // too short to owe a physics step

    // Marked objects get no further frame hooks but stay readable until the frame ends.
    EXPECT_THAT(journal, ElementsAre("child.Update", "child.OnDisable", "child.OnDestroy"));
    EXPECT_TRUE(destroyer.targetAliveInLateUpdate);
    // Only the parent was destroyed by name, but its child goes with it, and the handles to both
    // turn empty.
    EXPECT_FALSE(parentHandle);
    EXPECT_FALSE(recorderHandle);
    EXPECT_EQ(engine().Find("Child"), nullptr);
}

TEST_F(LifecycleTest, InstantiateRunsCreationHooksAtOnceAndKeepsLocalOrWorldPlacement) {
    // The template places its object at (1, 2, 0), which the two calls below read either as
    // relative to the parent or as a place in the world.
    engine().resources().RegisterTemplate("Prefabs/Thing", [this](platform::Engine& e) -> SceneObject& {
        SceneObject& object = e.CreateObject("Thing");
        object.transform().SetLocalPosition({1, 2, 0});
        object.AddComponent<HookRecorder>(journal, "thing");
        return object;
    });
    SceneObject& parent = engine().CreateObject("Parent");
    parent.transform().SetLocalPosition({10, 0, 0});

    // With `false` the local position is kept under the parent at x = 10, giving 10 + 1 = 11.
    SceneObject* local = engine().Instantiate("Prefabs/Thing", &parent.transform(), false);
    ASSERT_NE(local, nullptr);
    EXPECT_THAT(journal, ElementsAre("thing.Awake", "thing.OnEnable"));
    EXPECT_EQ(local->transform().position(), platform::Vector3(11, 2, 0));

    // With `true` the world position is kept, so the object stays at x = 1 and its local x becomes
    // -9.
    SceneObject* world = engine().Instantiate("Prefabs/Thing", &parent.transform(), true);
    EXPECT_EQ(world->transform().position(), platform::Vector3(1, 2, 0));
    EXPECT_EQ(world->transform().parent(), &parent.transform());

    EXPECT_EQ(engine().Instantiate("Prefabs/Missing"), nullptr);
    // The path is not resolved to "Prefabs/Thing": a name with ".." gives null like an unknown
    // one.
    EXPECT_EQ(engine().Instantiate("Prefabs/../Thing"), nullptr);
    EXPECT_EQ(test.log().Matching("Prefabs/Missing").size(), 1u);
}

TEST_F(LifecycleTest, FindsSkipInactiveAndDestroyedObjects) {
    SceneObject& a = engine().CreateObject("A");
    a.SetTag("Player");
    SceneObject& b = engine().CreateObject("B");
    b.SetTag("Player");
    b.AddComponent<HookRecorder>(journal, "b");
    SceneObject& c = engine().CreateObject("C");
    c.SetTag("Player");
    c.SetActive(false);

    // The result follows the order of creation, and `c` is left out because it is inactive.
    EXPECT_EQ(engine().FindAllWithTag("Player"), (std::vector<SceneObject*>{&a, &b}));
    EXPECT_EQ(engine().FindObjectOfType<HookRecorder>(), b.GetComponent<HookRecorder>());
    // No frame runs after this, so the object still exists, yet the finds pass over it as soon as
    // it is marked.
    engine().Destroy(a);
    EXPECT_EQ(engine().FindWithTag("Player"), &b);
    EXPECT_EQ(engine().Find("C"), nullptr);
}

}  // namespace
