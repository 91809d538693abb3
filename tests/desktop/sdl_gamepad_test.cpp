// A gamepad through SDL itself (its virtual joystick stands in for one plugged in): plugged in while
// the game runs, it presses the menu's buttons; pulled out, nothing it held stays held.
#include "game_fixture.h"

namespace desktop_testing {
namespace {

using SdlGamepad = VirtualPadTest;

TEST_F(SdlGamepad, PluggedInWhileTheMenuShowsItsFaceButtonPressesPlay) {
    Open("MainMenu");
    EXPECT_EQ(input().gamepadCount(), 0);
    Plug();
    EXPECT_EQ(input().gamepadCount(), 1);
    Hold(SDL_CONTROLLER_BUTTON_A, true);
    EXPECT_TRUE(input().gamepadInUse());
    Hold(SDL_CONTROLLER_BUTTON_A, false);
    test.StepSeconds(1);
    EXPECT_EQ(engine().sceneName(), "CarSelect");
}

TEST_F(SdlGamepad, PulledOutWhileItsStickDrivesNothingStaysHeld) {
    Open("HomeLevel2");
    Plug();
    SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTX, 32767);
    Hold(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    ASSERT_EQ(input().GetAxis("Horizontal"), 1);
    Unplug();
    EXPECT_EQ(input().gamepadCount(), 0);
    EXPECT_EQ(input().GetAxis("Horizontal"), 0);
    EXPECT_FALSE(input().gamepadInUse());
}

}  // namespace
}  // namespace desktop_testing
