// A driving level with a gamepad: the stick drives and a face button jumps all the way to the
// finish, start pauses, the pause panel's buttons take the focus, and the pedals make way.
#include "game_fixture.h"
#include "levels/car/car_controller_new.h"
#include "levels/frame/level_end.h"
#include "platform/ui/image.h"

namespace desktop_testing {
namespace {

class GamepadLevel : public GameTest {
  protected:
    bool PedalShows(const char* name) {
        platform::SceneObject* pedal = engine().Find(name);
        return pedal && pedal->GetComponent<platform::Image>()->enabled();
    }
};

TEST_F(GamepadLevel, TheStickAndOneFaceButtonDriveTheCarToTheFinish) {
    Open("KidsRoomLevel1");
    const auto* car = engine().FindObjectOfType<levels::CarControllerNew>();
    const auto* end = engine().FindObjectOfType<levels::LevelEnd>();
    ASSERT_TRUE(car && end);
    input().InjectGamepadAxis(SDL_CONTROLLER_AXIS_LEFTX, 1);
    // Like a child: full ahead, and a jump whenever the car has stopped getting anywhere.
    float furthest = car->transform().position().x;
    double sinceProgress = 0;
    for (double t = 0; t < 150 && !end->finished; t += 0.1) {
        test.StepSeconds(0.1);
        const float x = car->transform().position().x;
        sinceProgress = x > furthest + 0.2f ? 0 : sinceProgress + 0.1;
        furthest = std::max(furthest, x);
        if (sinceProgress > 1) {
            Pad(SDL_CONTROLLER_BUTTON_A, 0.1);
            sinceProgress = 0;
        }
    }
    EXPECT_TRUE(end->finished) << "the car stopped at x " << car->transform().position().x;
    EXPECT_GT(engine().time().time(), 10);
}

TEST_F(GamepadLevel, StartPausesAndTheFocusWaitsOnContinue) {
    Open("BeachLevel2");
    Pad(SDL_CONTROLLER_BUTTON_START);
    ASSERT_TRUE(Paused());
    Pad(SDL_CONTROLLER_BUTTON_DPAD_LEFT);  // shows the focus where it starts
    EXPECT_EQ(FocusedName(), "ButtonContinue");
    Pad(SDL_CONTROLLER_BUTTON_A);
    EXPECT_FALSE(Paused());
    EXPECT_EQ(engine().sceneName(), "BeachLevel2");
    Pad(SDL_CONTROLLER_BUTTON_START);
    Pad(SDL_CONTROLLER_BUTTON_START);
    EXPECT_FALSE(Paused());
}

// A thumb still on the face button that pressed "play on" (here: held while start plays on) is no
// jump as the car drives again; the next press is.
TEST_F(GamepadLevel, AFaceButtonThatPressedTheContinueButtonIsNoJump) {
    Open("BeachLevel2");
    test.StepSeconds(1);
    const auto* car = engine().FindObjectOfType<levels::CarControllerNew>();
    Pad(SDL_CONTROLLER_BUTTON_START);
    input().InjectGamepadButton(SDL_CONTROLLER_BUTTON_A, true);  // shows the focus on Continue and presses it
    test.StepFrames(3);
    Pad(SDL_CONTROLLER_BUTTON_START, 0);
    ASSERT_FALSE(Paused());
    const float ground = car->transform().position().y;
    test.StepSeconds(0.5);
    EXPECT_LT(car->transform().position().y, ground + 0.1f);
    input().InjectGamepadButton(SDL_CONTROLLER_BUTTON_A, false);
    test.StepSeconds(1.5);
    Pad(SDL_CONTROLLER_BUTTON_A, 0.3);
    EXPECT_GT(car->transform().position().y, ground + 0.3f);
}

TEST_F(GamepadLevel, WhileDrivingTheDpadMovesNoFocusAndTheFaceButtonsPressNothing) {
    Open("BeachLevel2");
    Pad(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    Pad(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(FocusedName(), "(none)");
    EXPECT_FALSE(Paused());
}

TEST_F(GamepadLevel, ThePedalsHideWhileTheGamepadIsInUseAndComeBackOnTheNextTouch) {
    Open("FarmLevel3");
    ASSERT_TRUE(PedalShows("ButtonGas"));
    Pad(SDL_CONTROLLER_BUTTON_A);
    EXPECT_FALSE(PedalShows("ButtonGas"));
    EXPECT_FALSE(PedalShows("ButtonBrake"));
    EXPECT_FALSE(PedalShows("ButtonJump"));
    EXPECT_TRUE(engine().Find("ButtonPause")->GetComponent<platform::Image>()->enabled());

    // The touch lands where the gas pedal was: it shows the pedals again and presses nothing.
    const platform::Vector2 gas = ui().CanvasToScreen({1920 - 200, 200});
    Touch(gas);
    test.StepFrames(1);
    EXPECT_TRUE(PedalShows("ButtonGas"));
    EXPECT_TRUE(PedalShows("ButtonJump"));
}

TEST_F(GamepadLevel, PullingOutTheGamepadLetsGoOfWhatItHeldAndBringsThePedalsBack) {
    Open("FarmLevel3");
    input().InjectGamepadAxis(SDL_CONTROLLER_AXIS_LEFTX, 1);
    test.StepSeconds(1);
    ASSERT_EQ(input().GetAxis("Horizontal"), 1);
    ASSERT_FALSE(PedalShows("ButtonGas"));
    input().InjectGamepadRemoved();
    test.StepFrames(2);
    EXPECT_EQ(input().GetAxis("Horizontal"), 0);
    EXPECT_TRUE(PedalShows("ButtonGas"));
}

}  // namespace
}  // namespace desktop_testing
