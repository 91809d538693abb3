// The hub with a gamepad alone: a focus ring the d-pad moves, face buttons that press, pages that
// the d-pad turns, and a touch that puts the ring away.
#include <set>
#include <string>

#include "core/settings/keys.h"
#include "game_fixture.h"
#include "menus/parents/gate_wait.h"
#include "menus/parents/parental_gate.h"
#include "platform/store/settings_store.h"
#include "platform/ui/paged_scroll_view.h"
#include "platform/ui/text.h"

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

// The grown-ups' door with a gamepad: the focus waits on the closing button at every question and
// goes back there after every key pressed, so a child pressing away at a face button only closes the
// gate; a grown-up steers to each digit of the product and to the tick, and is let through.
class GamepadGate : public GameTest {
  protected:
    menus::ParentalGate& OpenGate() {
        Open("MainMenu");
        Pad(SDL_CONTROLLER_BUTTON_DPAD_LEFT);  // Play
        Pad(SDL_CONTROLLER_BUTTON_DPAD_LEFT);  // Minigames
        Pad(SDL_CONTROLLER_BUTTON_DPAD_DOWN);  // the grown-ups' lock
        EXPECT_EQ(FocusedName(), "Parents");
        Pad(SDL_CONTROLLER_BUTTON_A);
        auto* gate = engine().FindObjectOfType<menus::ParentalGate>();
        EXPECT_TRUE(gate && gate->isOpen());
        return *gate;
    }
    // From the closing button down to the 1, then across the pad (1 to 5 above, 6 to 0 below) to
    // the key named, the tick right of the 5.
    void WalkTo(const std::string& key) {
        ASSERT_EQ(FocusedName(), "Close");
        Pad(SDL_CONTROLLER_BUTTON_DPAD_DOWN, 0.1);
        const int place = key == "Confirm" ? 5 : (key.back() - '0' + 9) % 10;
        if (place >= 5 && place < 10 && key != "Confirm") Pad(SDL_CONTROLLER_BUTTON_DPAD_DOWN, 0.1);
        for (int step = 0; step < place % 5 + (key == "Confirm" ? 5 : 0); ++step)
            Pad(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 0.1);
        ASSERT_EQ(FocusedName(), key);
    }
};

TEST_F(GamepadGate, TheFocusWaitsOnCloseSoPressingAwayOnlyClosesTheGate) {
    menus::ParentalGate& gate = OpenGate();
    EXPECT_EQ(FocusedName(), "Close");
    Pad(SDL_CONTROLLER_BUTTON_B);
    EXPECT_FALSE(gate.isOpen());
    EXPECT_EQ(engine().sceneName(), "MainMenu");
}

TEST_F(GamepadGate, AKeyPressedSendsTheFocusBackToCloseAndAPushOffThePadAnswersWrong) {
    menus::ParentalGate& gate = OpenGate();
    WalkTo("Key7");
    Pad(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(gate.typedDigits[0]->text, "7");
    EXPECT_EQ(FocusedName(), "Close");
    Pad(SDL_CONTROLLER_BUTTON_DPAD_UP);  // nothing above the closing button
    EXPECT_FALSE(gate.isOpen());
    EXPECT_TRUE(gate.wait->waiting());
}

TEST_F(GamepadGate, AGrownUpSteersToEachDigitAndTheTick) {
    menus::ParentalGate& gate = OpenGate();
    const std::string answer = std::to_string(gate.result);
    for (const std::string& key :
         {"Key" + answer.substr(0, 1), "Key" + answer.substr(1), std::string("Confirm")}) {
        WalkTo(key);
        Pad(SDL_CONTROLLER_BUTTON_A, key == "Confirm" ? 1 : 0.2);
    }
    EXPECT_EQ(engine().sceneName(), "ParentsPage");
}

// The daily wheel, the grown-ups' pages and the rest screen, with nothing but a gamepad.
TEST_F(Gamepad, TheSpinWheelsFocusStartsOnItsSpinButton) {
    Open("DailySpin");
    Pad(SDL_CONTROLLER_BUTTON_DPAD_UP);
    EXPECT_EQ(FocusedName(), "SpinButton");
    Pad(SDL_CONTROLLER_BUTTON_A, 12);
    EXPECT_TRUE(engine().sceneName().find("Level") != std::string::npos) << engine().sceneName();
}

TEST_F(Gamepad, EveryControlOfTheGrownUpsPagesAndTheRestScreenTakesTheFocus) {
    for (const char* scene : {"ParentsPage", "MoreApps", "RestScreen"}) {
        SCOPED_TRACE(scene);
        Open(scene);
        Pad(SDL_CONTROLLER_BUTTON_DPAD_UP);
        ASSERT_NE(FocusedName(), "(none)");
        // Round the screen every way: the focus must not get stuck on one control.
        std::set<std::string> seen;
        for (auto button : {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
                            SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_CONTROLLER_BUTTON_DPAD_LEFT,
                            SDL_CONTROLLER_BUTTON_DPAD_UP}) {
            seen.insert(FocusedName());
            Pad(button, 0.2);
        }
        seen.insert(FocusedName());
        EXPECT_EQ(seen.size() > 1, ui().FocusCandidates().size() > 1);
    }
}

}  // namespace
}  // namespace desktop_testing
