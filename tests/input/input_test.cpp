/*
 * Checks how raw touches, keys and SDL events turn into the state that game code polls once per
 * frame. Each test queues events on the input system, steps the engine, and reads the result;
 * nothing injected is expected to show before the next step. Several events queued for one frame
 * are not simply collapsed: a release waits a frame behind its press, and so does a move. Other
 * tests follow a press through the collider picker to an object's components, and SDL's own event
 * queue through to listeners and touches.
 */
#include "platform/input/input.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/scene/engine.h"
#include "test_engine.h"

namespace {

using platform::Input;
using platform::TouchPhase;
using platform::Vector2;

class InputTest : public ::testing::Test {
  protected:
    InputTest() : input(engine->AddSystem<Input>()) {}

    void Frame() { engine.StepFrames(1); }
    // Comparing the whole list checks the number of touches along with their phases, so an
    // unexpected extra finger fails the test too.
    std::vector<TouchPhase> Phases() const {
        std::vector<TouchPhase> phases;
        for (const auto& t : input.touches()) phases.push_back(t.phase);
        return phases;
    }

    // Must stay declared before input: members are initialised in declaration order, and the
    // constructor uses the engine to create the input system.
    testing_support::TestEngine engine;
    Input& input;
};

TEST_F(InputTest, TouchGoesThroughItsPhasesOneFrameEach) {
    input.InjectTouch(0, TouchPhase::Began, {10, 20});
    Frame();
    EXPECT_EQ(Phases(), std::vector{TouchPhase::Began});
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    EXPECT_EQ(input.pointerPosition(), Vector2(10, 20));
    Frame();
    EXPECT_EQ(Phases(), std::vector{TouchPhase::Stationary});
    EXPECT_FALSE(input.GetMouseButtonDown(0));
    EXPECT_TRUE(input.GetMouseButton(0));
    // The delta is measured from the previous frame's position: (30, 25) less (10, 20) gives (20,
    // 5).
    input.InjectTouch(0, TouchPhase::Moved, {30, 25});
    Frame();
    ASSERT_EQ(Phases(), std::vector{TouchPhase::Moved});
    EXPECT_EQ(input.touches()[0].deltaPosition, Vector2(20, 5));
    input.InjectTouch(0, TouchPhase::Ended, {31, 25});
    Frame();
    EXPECT_EQ(Phases(), std::vector{TouchPhase::Ended});
    EXPECT_TRUE(input.GetMouseButtonUp(0));
    // An ended touch is still listed in the frame of its release and is gone one frame later.
    Frame();
    EXPECT_EQ(input.touchCount(), 0);
}

// Code that polls once per frame would miss a tap if both events were applied together, so the
// release is held back until the second frame.
TEST_F(InputTest, PressAndReleaseInOneFrameIsSeenAsBeganThenEnded) {
    input.InjectTouch(0, TouchPhase::Began, {5, 5});
    input.InjectTouch(0, TouchPhase::Ended, {5, 5});
    Frame();
    EXPECT_EQ(Phases(), std::vector{TouchPhase::Began});
    Frame();
    EXPECT_EQ(Phases(), std::vector{TouchPhase::Ended});
    Frame();
    EXPECT_TRUE(Phases().empty());
}

TEST_F(InputTest, MultiTouchOffIgnoresASecondFingerUntilItLifts) {
    input.SetMultiTouchEnabled(false);
    input.InjectTouch(0, TouchPhase::Began, {100, 100});
    input.InjectTouch(1, TouchPhase::Began, {500, 500});
    Frame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touches()[0].fingerId, 0);
    // The first finger lifts while the ignored one is still down and moving. The ignored finger
    // must not be promoted to take its place.
    input.InjectTouch(0, TouchPhase::Ended, {100, 100});
    input.InjectTouch(1, TouchPhase::Moved, {510, 500});
    Frame();
    EXPECT_EQ(Phases(), std::vector{TouchPhase::Ended});
    Frame();
    EXPECT_EQ(input.touchCount(), 0) << "the ignored finger stays ignored while it is down";
    // The lift clears the ignored state without being reported as a touch, so the new press queued
    // right behind it counts in this same frame.
    input.InjectTouch(1, TouchPhase::Ended, {510, 500});
    input.InjectTouch(1, TouchPhase::Began, {20, 20});
    Frame();
    EXPECT_EQ(input.touchCount(), 1) << "once lifted, the finger counts again";
}

TEST_F(InputTest, MultiTouchOnTracksBothFingers) {
    input.InjectTouch(0, TouchPhase::Began, {100, 100});
    input.InjectTouch(1, TouchPhase::Began, {500, 500});
    Frame();
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.touches()[1].fingerId, 1);
    EXPECT_EQ(input.touches()[1].position, Vector2(500, 500));
}

// As with touches, the key's release is put off by a frame when it arrives together with the
// press. The key can be asked for by code or by SDL's name for it, which for SDLK_x is the capital
// X.
TEST_F(InputTest, KeyDownLastsOneFrameAndAQuickPressIsNotLost) {
    input.InjectKeyDown(SDLK_x);
    input.InjectKeyUp(SDLK_x);
    Frame();
    EXPECT_TRUE(input.GetKeyDown(SDLK_x));
    EXPECT_TRUE(input.GetKeyDown("X"));
    EXPECT_FALSE(input.GetKeyUp(SDLK_x));
    Frame();
    EXPECT_FALSE(input.GetKeyDown(SDLK_x));
    EXPECT_TRUE(input.GetKeyUp(SDLK_x));
    EXPECT_FALSE(input.GetKey(SDLK_x));
}

TEST_F(InputTest, BackKeyIsEscapeOrAndroidBack) {
    for (SDL_Keycode key : {SDLK_ESCAPE, SDLK_AC_BACK}) {
        input.InjectKeyDown(key);
        Frame();
        EXPECT_TRUE(input.backKeyDown()) << key;
        input.InjectKeyUp(key);
        Frame();
        EXPECT_FALSE(input.backKeyDown()) << key;
    }
}

// The axes have no ramp: a held key gives the full 1 or -1 in its first frame, and opposite keys
// cancel to 0.
TEST_F(InputTest, AxesFollowHeldKeysAtOnce) {
    struct Case {
        std::vector<SDL_Keycode> held;
        float horizontal, jump;
    };
    const Case cases[] = {
        {{}, 0, 0},           {{SDLK_RIGHT}, 1, 0},          {{SDLK_d}, 1, 0},
        {{SDLK_LEFT}, -1, 0}, {{SDLK_a, SDLK_SPACE}, -1, 1}, {{SDLK_LEFT, SDLK_RIGHT}, 0, 0},
    };
    for (const Case& c : cases) {
        for (SDL_Keycode key : c.held) input.InjectKeyDown(key);
        Frame();
        EXPECT_EQ(input.GetAxis("Horizontal"), c.horizontal);
        EXPECT_EQ(input.GetAxis("Jump"), c.jump);
        EXPECT_EQ(input.GetAxis("Vertical"), 0);
        // Keys left down would leak into the next case; a RIGHT still held, for example, would
        // turn the later LEFT case from -1 into 0.
        for (SDL_Keycode key : c.held) input.InjectKeyUp(key);
        Frame();
    }
}

class PointerRecorder : public platform::Component {
  public:
    void OnPointerDown() override { ++downs; }
    void OnPointerUp() override { ++ups; }
    int downs = 0, ups = 0;
};

TEST_F(InputTest, PressOnAPickedObjectReachesItsComponentsAndReleaseReturnsThere) {
    auto& target = engine->CreateObject("Tool");
    auto& recorder = target.AddComponent<PointerRecorder>();
    auto& disabled = target.AddComponent<PointerRecorder>();
    disabled.SetEnabled(false);
    // The picker decides which object lies under a point. Here the target covers everything left
    // of x = 100, so 50 hits it and 400 misses.
    input.SetColliderPicker([&](Vector2 p) { return p.x < 100 ? &target : nullptr; });

    input.InjectTouch(0, TouchPhase::Began, {50, 50});
    Frame();
    EXPECT_EQ(recorder.downs, 1);
    EXPECT_EQ(recorder.ups, 0);
    input.InjectTouch(0, TouchPhase::Moved, {400, 50});
    input.InjectTouch(0, TouchPhase::Ended, {400, 50});
    Frame();
    EXPECT_EQ(recorder.ups, 1) << "the release goes to the object pressed, wherever it happens";
    // Both counts start at 0 and only grow, so a zero sum proves that the disabled component got
    // neither call.
    EXPECT_EQ(disabled.downs + disabled.ups, 0);

    // The reverse case: pressed off the target and released on it. No object was pressed, so the
    // release reaches nobody. Two frames are needed because the release follows one frame after
    // the press.
    input.InjectTouch(0, TouchPhase::Began, {400, 50});
    input.InjectTouch(0, TouchPhase::Ended, {50, 50});
    engine.StepFrames(2);
    EXPECT_EQ(recorder.downs, 1);
    EXPECT_EQ(recorder.ups, 1);
}

// A quick grab: the finger lands and is already on its way within the same frame. The press is
// judged where it landed; the way it went shows in the next frame.
TEST_F(InputTest, APressThatMovesOnInItsFrameIsSeenWhereItWentDown) {
    auto& target = engine->CreateObject("Tool");
    auto& recorder = target.AddComponent<PointerRecorder>();
    // Keeps each point the picker is asked about. A single entry at the end proves that moves do
    // not trigger another pick.
    std::vector<Vector2> picked;
    input.SetColliderPicker([&](Vector2 p) {
        picked.push_back(p);
        return p.x < 100 ? &target : nullptr;
    });

    input.InjectTouch(0, TouchPhase::Began, {50, 50});
    input.InjectTouch(0, TouchPhase::Moved, {180, 60});
    input.InjectTouch(0, TouchPhase::Moved, {230, 70});
    Frame();
    EXPECT_EQ(picked, std::vector<Vector2>{Vector2(50, 50)});
    EXPECT_EQ(recorder.downs, 1);
    ASSERT_EQ(Phases(), std::vector{TouchPhase::Began});
    EXPECT_EQ(input.touches()[0].position, Vector2(50, 50));
    EXPECT_EQ(input.pointerPosition(), Vector2(50, 50));

    // Both waiting moves are merged into this one frame. The delta runs from the landing point to
    // the last position: (230 - 50, 70 - 20) = (180, 20).
    Frame();
    ASSERT_EQ(Phases(), std::vector{TouchPhase::Moved});
    EXPECT_EQ(input.touches()[0].position, Vector2(230, 70)) << "the drag catches up at once";
    EXPECT_EQ(input.touches()[0].deltaPosition, Vector2(180, 20));
    EXPECT_EQ(input.pointerPosition(), Vector2(230, 70));
    Frame();
    EXPECT_EQ(Phases(), std::vector{TouchPhase::Stationary});
    EXPECT_EQ(picked.size(), 1u);
}

TEST_F(InputTest, SdlEventsReachListenersAndFingersScaleToTheScreen) {
    // SDL's event queue has to be running before SDL_PushEvent can deliver anything.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    input.SetScreenSize(800, 600);
    int fingerEvents = 0;
    const int id =
        input.AddEventListener([&](const SDL_Event& e) { fingerEvents += e.type == SDL_FINGERDOWN; });
    SDL_Event event{};
    event.type = SDL_FINGERDOWN;
    // SDL's finger id is not passed on: 77 shows up as finger 0. Its coordinates are fractions of
    // the window, so 0.5 of 800 and 0.25 of 600 give (400, 150).
    event.tfinger.fingerId = 77;
    event.tfinger.x = 0.5f;
    event.tfinger.y = 0.25f;
    SDL_PushEvent(&event);
    Frame();
    EXPECT_EQ(fingerEvents, 1);
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touches()[0].fingerId, 0);
    EXPECT_EQ(input.touches()[0].position, Vector2(400, 150));

    input.RemoveEventListener(id);
    SDL_PushEvent(&event);
    Frame();
    EXPECT_EQ(fingerEvents, 1);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

}  // namespace
