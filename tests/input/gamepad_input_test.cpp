// The gamepad as the engine reads it for any game: actions that go down once per press, a quick
// press never lost, and the pointer the left stick carries.
#include <gtest/gtest.h>

#include <functional>

#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "test_engine.h"

namespace {

using platform::Input;
using platform::InputAction;
using platform::TouchPhase;
using platform::Vector2;

// Injects gamepad and key events into the engine's input system, steps frames, and reads back
// actions, axes and touches as a game would. Injected events are looked at only after a frame has
// been stepped, so each test alternates between the two. The fixture builds a new engine for each
// test, but the cases inside a loop share one and have to let go of what they pressed.
class GamepadInputTest : public ::testing::Test {
  protected:
    GamepadInputTest() : input(engine->AddSystem<Input>()) { input.SetScreenSize(1280, 720); }
    void Frame() { engine.StepFrames(1); }

    // Must stay declared above input: members are initialised in this order, and input refers to a
    // system the engine creates.
    testing_support::TestEngine engine;
    Input& input;
};

TEST_F(GamepadInputTest, EachFaceButtonPressesAndAQuickTapIsSeenForOneFrame) {
    for (auto button : {SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_B, SDL_CONTROLLER_BUTTON_X,
                        SDL_CONTROLLER_BUTTON_Y}) {
        // Press and release both arrive before the frame. The press must still show in that frame
        // and the release in the next, or a tap shorter than a frame would be lost.
        input.InjectGamepadButton(button, true);
        input.InjectGamepadButton(button, false);
        Frame();
        EXPECT_TRUE(input.ActionDown(InputAction::Press)) << button;
        EXPECT_EQ(input.GetAxis("Jump"), 1) << button;
        Frame();
        EXPECT_TRUE(input.ActionUp(InputAction::Press)) << button;
        EXPECT_EQ(input.GetAxis("Jump"), 0) << button;
    }
}

TEST_F(GamepadInputTest, DirectionsComeFromTheDpadTheStickAndTheArrowKeys) {
    struct Case {
        const char* what;
        std::function<void(Input&)> press;
        InputAction action;
    };
    const Case cases[] = {
        {"d-pad up", [](Input& i) { i.InjectGamepadButton(SDL_CONTROLLER_BUTTON_DPAD_UP, true); },
         InputAction::Up},
        {"stick down", [](Input& i) { i.InjectGamepadAxis(SDL_CONTROLLER_AXIS_LEFTY, 0.8f); },
         InputAction::Down},
        {"stick left", [](Input& i) { i.InjectGamepadAxis(SDL_CONTROLLER_AXIS_LEFTX, -0.8f); },
         InputAction::Left},
        {"arrow right", [](Input& i) { i.InjectKeyDown(SDLK_RIGHT); }, InputAction::Right},
        {"start", [](Input& i) { i.InjectGamepadButton(SDL_CONTROLLER_BUTTON_START, true); },
         InputAction::Pause},
        {"return", [](Input& i) { i.InjectKeyDown(SDLK_RETURN); }, InputAction::Press},
    };
    for (const Case& c : cases) {
        c.press(input);
        Frame();
        EXPECT_TRUE(input.ActionDown(c.action)) << c.what;
        Frame();
        EXPECT_FALSE(input.ActionDown(c.action)) << c.what << ": held, not pressed again";
        EXPECT_TRUE(input.Action(c.action)) << c.what;
        // Lets go of whatever this case held, whichever device it used, so the next one starts
        // from rest; otherwise a held direction would carry over.
        input.InjectGamepadRemoved();
        input.InjectKeyUp(SDLK_RIGHT);
        input.InjectKeyUp(SDLK_RETURN);
        Frame();
    }
}

TEST_F(GamepadInputTest, TheStickInsideItsDeadZoneReadsNothing) {
    input.InjectGamepadAxis(SDL_CONTROLLER_AXIS_LEFTX, 0.2f);
    Frame();
    EXPECT_EQ(input.GetAxis("Horizontal"), 0);
    EXPECT_FALSE(input.gamepadInUse());
    // SDL's vertical stick axis grows downwards while "Vertical" grows upwards, so -0.6 reads as
    // 0.6. Beyond the dead zone the value comes through unscaled.
    input.InjectGamepadAxis(SDL_CONTROLLER_AXIS_LEFTY, -0.6f);
    Frame();
    EXPECT_FLOAT_EQ(input.GetAxis("Vertical"), 0.6f);
    EXPECT_TRUE(input.gamepadInUse());
}

TEST_F(GamepadInputTest, TheStickCarriesAHeldPointerAsATouchUntilItIsLetGo) {
    input.HoldStickPointer({640, 360});
    Frame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Began);
    EXPECT_EQ(input.touches()[0].fingerId, input.stickPointerFinger());
    input.InjectGamepadAxis(SDL_CONTROLLER_AXIS_LEFTX, 1);
    Frame();
    // From x = 640 the right edge is 640 pixels away, about 0.9 s at 720 pixels a second, so one
    // second is enough to reach it.
    engine.StepSeconds(1);
    ASSERT_EQ(input.touchCount(), 1);
    // About a screen height (720 pixels) a second at full tilt, stopped by the screen's edge.
    EXPECT_EQ(input.touches()[0].position, Vector2(1280, 360));
    EXPECT_TRUE(input.gamepadInUse()) << "its own touch does not put the gamepad aside";
    // With the sideways tilt back at 0, only the upward push moves the pointer, and y shrinks from
    // 360 because touches count from the top.
    input.InjectGamepadAxis(SDL_CONTROLLER_AXIS_LEFTX, 0);
    input.InjectGamepadAxis(SDL_CONTROLLER_AXIS_LEFTY, -1);
    engine.StepSeconds(0.25);
    EXPECT_NEAR(input.touches()[0].position.y, 360 - 0.25f * Input::kStickPointerSpeed * 720, 15);
    // Letting go shows as Ended for one frame, and the touch is gone in the one after.
    input.ReleaseStickPointer();
    Frame();
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Ended);
    Frame();
    EXPECT_EQ(input.touchCount(), 0);
}

}  // namespace
