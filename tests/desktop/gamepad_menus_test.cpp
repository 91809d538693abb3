// The hub with a gamepad alone: a focus ring the d-pad moves, face buttons that press, pages that
// the d-pad turns, and a touch that puts the ring away.
#include "core/settings/keys.h"
#include "game_fixture.h"
#include "platform/store/settings_store.h"
#include "platform/ui/paged_scroll_view.h"

namespace desktop_testing {
namespace {

using Gamepad = GameTest;

TEST_F(Gamepad, TheFirstTouchOfTheDpadShowsTheFocusOnPlayAndTheNextMovesIt) {
    Open("MainMenu");
    EXPECT_EQ(FocusedName(), "(none)");
    Pad(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    EXPECT_EQ(FocusedName(), "Play");
    // Each step goes to what lies straight that way, before anything nearer off to the side.
    const std::pair<SDL_GameControllerButton, const char*> kSteps[] = {
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "DailySpin"}, {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "MoreApps"},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "Rate"},      {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "Rate"},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, "DailySpin"},    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, "Play"},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, "Minigames"},  {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "Parents"},
    };
    for (const auto& [button, expected] : kSteps) {
        Pad(button);
        EXPECT_EQ(FocusedName(), expected) << SDL_GameControllerGetStringForButton(button);
    }
}

TEST_F(Gamepad, TheLeftStickFlicksTheFocusOneStepAtATime) {
    Open("MainMenu");
    Pad(SDL_CONTROLLER_BUTTON_DPAD_UP);
    ASSERT_EQ(FocusedName(), "Play");
    input().InjectGamepadAxis(SDL_CONTROLLER_AXIS_LEFTX, 0.9f);
    test.StepSeconds(1);  // held over: still one step
    EXPECT_EQ(FocusedName(), "DailySpin");
    input().InjectGamepadAxis(SDL_CONTROLLER_AXIS_LEFTX, 0.4f);  // not back inside the line yet
    test.StepFrames(2);
    input().InjectGamepadAxis(SDL_CONTROLLER_AXIS_LEFTX, 0.9f);
    test.StepFrames(2);
    EXPECT_EQ(FocusedName(), "DailySpin");
    input().InjectGamepadAxis(SDL_CONTROLLER_AXIS_LEFTX, 0);
    test.StepFrames(2);
    input().InjectGamepadAxis(SDL_CONTROLLER_AXIS_LEFTX, -0.9f);
    test.StepFrames(2);
    EXPECT_EQ(FocusedName(), "Play");
}

TEST_F(Gamepad, ATouchPutsTheRingAwayAndTheNextPressShowsItAgain) {
    Open("MainMenu");
    Pad(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    ASSERT_EQ(FocusedName(), "Play");
    Touch({20, 20});
    EXPECT_EQ(FocusedName(), "(none)");
    EXPECT_FALSE(input().gamepadInUse());
    Pad(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    EXPECT_EQ(FocusedName(), "Play");
    EXPECT_TRUE(input().gamepadInUse());
}

// From the main menu to a driving level with nothing but the d-pad and one face button.
TEST_F(Gamepad, WalksTheMenusFromTheMainMenuIntoALevel) {
    Open("MainMenu");
    Pad(SDL_CONTROLLER_BUTTON_A, 1);  // presses Play where the focus starts
    ASSERT_EQ(engine().sceneName(), "CarSelect");

    // The d-pad turns the car pages; the focus stays on the page's select button.
    auto* pages = engine().FindObjectOfType<platform::PagedScrollView>();
    ASSERT_NE(pages, nullptr);
    ASSERT_EQ(FocusedName(), "Select");  // the focus came along to the new screen
    Pad(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 1.5);
    EXPECT_EQ(pages->currentPage(), 1);
    Pad(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 1.5);
    EXPECT_EQ(pages->currentPage(), 2);
    Pad(SDL_CONTROLLER_BUTTON_X, 1);  // any face button presses
    ASSERT_EQ(engine().sceneName(), "ThemeSelect");
    EXPECT_EQ(engine().Get<platform::SettingsStore>().GetInt(core::keys::SelectedCar, 0), 3);

    Pad(SDL_CONTROLLER_BUTTON_B, 1);
    ASSERT_EQ(engine().sceneName(), "LevelSelect");
    Pad(SDL_CONTROLLER_BUTTON_Y, 1);  // the next level to play has the focus
    EXPECT_EQ(engine().sceneName(), "KidsRoomLevel1");
}

}  // namespace
}  // namespace desktop_testing
