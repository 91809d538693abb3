// A gamepad through SDL itself (its virtual joystick stands in for one plugged in): plugged in while
// the game runs, it presses the menu's buttons; pulled out, nothing it held stays held.
#include "game_fixture.h"

namespace desktop_testing {
namespace {

class SdlGamepad : public GameTest {
  protected:
    void SetUp() override {
        input().EnableGamepads();
        ASSERT_TRUE(SDL_WasInit(SDL_INIT_GAMECONTROLLER)) << SDL_GetError();
    }
    void TearDown() override { Unplug(); }

    void Plug() {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "Test gamepad";
        const int index = SDL_JoystickAttachVirtualEx(&desc);
        ASSERT_GE(index, 0) << SDL_GetError();
        joystick_ = SDL_JoystickOpen(index);
        ASSERT_NE(joystick_, nullptr) << SDL_GetError();
        test.StepFrames(2);
    }
    void Unplug() {
        if (!joystick_) return;
        const int index = DeviceIndex();
        SDL_JoystickClose(joystick_);
        joystick_ = nullptr;
        if (index >= 0) SDL_JoystickDetachVirtual(index);
        test.StepFrames(2);
    }
    int DeviceIndex() const {
        for (int i = 0; i < SDL_NumJoysticks(); ++i) {
            if (SDL_JoystickGetDeviceInstanceID(i) == SDL_JoystickInstanceID(joystick_)) return i;
        }
        return -1;
    }
    void Hold(SDL_GameControllerButton button, bool down) {
        SDL_JoystickSetVirtualButton(joystick_, button, down ? 1 : 0);
        test.StepFrames(2);
    }

    SDL_Joystick* joystick_ = nullptr;
};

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
