/*
 * Injects key and touch events into the input system and judges the result by how far the car's
 * position changes. Touches are aimed at real screen pixels, so they pass through the canvas
 * layout as a finger would. Driving tests compare the position before and after a held control,
 * while jump tests follow the height frame by frame and keep the peak. Distances are checked
 * against loose minimums, not exact values.
 */
#include <SDL_keycode.h>

#include <functional>
#include <string>

#include "level_fixture.h"
#include "platform/physics/rigid_body.h"
#include "platform/ui/rect_transform.h"

namespace {

// Drives the real car on the first level with what a child would use: the keyboard or the on-screen
// pedals, one or two fingers at once.
class ControlsTest : public LevelTest {
protected:
    void SetUp() override { Load("KidsRoomLevel1"); }

    platform::SceneObject& Car() { return *engine().FindWithTag("Player"); }
    platform::Vector2 CarPosition() {
        const platform::Vector3 p = Car().transform().position();
        return {p.x, p.y};
    }
    platform::Input& input() { return engine().Get<platform::Input>(); }

    // The screen pixel at the middle of a driving button.
    platform::Vector2 ButtonCentre(const char* name) {
        platform::SceneObject* button = Named(name);
        EXPECT_NE(button, nullptr) << name;
        auto& rect = platform::RectTransform::Of(*button);
        // The rectangle is in the button's own space, so its middle needs two conversions: the
        // transform takes it to the canvas, then the UI system takes it to screen pixels. The
        // middle of the rectangle is used because the object's origin need not lie there.
        const platform::Vector2 middle = (rect.localMin() + rect.localMax()) * 0.5f;
        const platform::Vector3 canvasPoint = button->transform().TransformPoint({middle.x, middle.y, 0});
        return engine().Get<platform::UiSystem>().CanvasToScreen({canvasPoint.x, canvasPoint.y});
    }
    void Touch(int finger, platform::TouchPhase phase, const char* button) {
        input().InjectTouch(finger, phase, ButtonCentre(button));
    }
    // Holds the controls for a while, letting the car settle on the ground first.
    platform::Vector2 TravelWhile(const std::function<void()>& press, const std::function<void()>& release,
                                  float seconds) {
        test.StepSeconds(1);
        // Measured after the settling second, so movement during that second is not counted in the
        // result.
        const platform::Vector2 before = CarPosition();
        press();
        test.StepSeconds(seconds);
        release();
        // One more frame lets the release be processed before the position is read, and leaves no
        // control held for a following call.
        test.StepFrames(1);
        return CarPosition() - before;
    }
};

struct KeyCase {
    const char* name;
    SDL_Keycode key;
    float direction;  // +1 forward, −1 backward
};

// LevelTest already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class KeyboardDriving : public ControlsTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyboardDriving, HeldArrowMovesTheCarThatWay) {
    const KeyCase c = GetParam();
    const platform::Vector2 moved = TravelWhile([&] { input().InjectKeyDown(c.key); },
                                                [&] { input().InjectKeyUp(c.key); }, 2);
    // Multiplying by the direction lets one check serve both ways: a move of -3 with direction -1
    // gives 3, which passes, while a move of +3 would give -3 and fail.
    EXPECT_GT(moved.x * c.direction, 1.0f) << "moved " << moved.x;
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyboardDriving,
                         ::testing::Values(KeyCase{"Right", SDLK_RIGHT, 1}, KeyCase{"D", SDLK_d, 1},
                                           KeyCase{"Left", SDLK_LEFT, -1}, KeyCase{"A", SDLK_a, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ControlsTest, SpaceMakesTheCarJump) {
    test.StepSeconds(1);
    const float groundY = CarPosition().y;
    input().InjectKeyDown(SDLK_SPACE);
    test.StepFrames(1);
    input().InjectKeyUp(SDLK_SPACE);
    float highest = groundY;
    // The top of the jump may fall on any of these frames, and the car may be down again by the
    // last one, so the highest sample is kept.
    for (int frame = 0; frame < 40; ++frame) {
        test.StepFrames(1);
        highest = std::max(highest, CarPosition().y);
    }
    EXPECT_GT(highest - groundY, 0.5f);
}

TEST_F(ControlsTest, HoldingTheGasPedalDrivesForwardAndTheBrakePedalBack) {
    const platform::Vector2 forward =
        TravelWhile([&] { Touch(0, platform::TouchPhase::Began, "ButtonGas"); },
                    [&] { Touch(0, platform::TouchPhase::Ended, "ButtonGas"); }, 2);
    EXPECT_GT(forward.x, 1.0f);
    // Continues from where the gas drive left the car; TravelWhile takes a new starting position,
    // so the forward distance doesn't cancel out the backward one.
    const platform::Vector2 back =
        TravelWhile([&] { Touch(0, platform::TouchPhase::Began, "ButtonBrake"); },
                    [&] { Touch(0, platform::TouchPhase::Ended, "ButtonBrake"); }, 3);
    EXPECT_LT(back.x, -0.5f);
}

TEST_F(ControlsTest, ASecondFingerJumpsWhileTheFirstHoldsTheGas) {
    test.StepSeconds(1);
    Touch(0, platform::TouchPhase::Began, "ButtonGas");
    test.StepSeconds(1);
    const platform::Vector2 beforeJump = CarPosition();
    // Finger 1 goes down and up while finger 0 stays down; the separate ids are what keep the two
    // touches apart.
    Touch(1, platform::TouchPhase::Began, "ButtonJump");
    test.StepFrames(1);
    Touch(1, platform::TouchPhase::Ended, "ButtonJump");
    float highest = beforeJump.y;
    for (int frame = 0; frame < 40; ++frame) {
        test.StepFrames(1);
        highest = std::max(highest, CarPosition().y);
    }
    EXPECT_GT(highest - beforeJump.y, 0.5f) << "the jump finger was ignored";
    EXPECT_GT(CarPosition().x - beforeJump.x, 1.0f) << "the gas finger was let go";
    Touch(0, platform::TouchPhase::Ended, "ButtonGas");
}

}  // namespace
