/*
 * Checks the scripted-input language from text to effect. ParseScript turns lines into timed
 * actions or reports one error with its line number, and LoadScriptFile does the same for a file.
 * A ScriptPlayer handed to the input system then plays the actions against engine time, producing
 * touches, keys, gamepad input, picture requests and quitting. The player tests step frames of
 * 1/60 s, so their expectations depend on which frame first reaches an action's time.
 */
#include "platform/input/script.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/input/input.h"
#include "platform/input/script_player.h"
#include "platform/scene/engine.h"
#include "test_engine.h"

namespace {

using platform::ParseScript;
using platform::ScriptAction;
using platform::TouchPhase;
using platform::Vector2;

TEST(ScriptParse, ReadsEveryActionSkippingBlanksAndComments) {
    const auto parsed = ParseScript(
        "# a demo\n"
        "\n"
        "at 0 tap 960 540\n"
        "at 0.5 press 10 20   # hold the gas\r\n"
        "at 1 release 10 20\n"
        "at 1 hold 100 200 2.5\n"
        "at 2 swipe 1500 540 300 540 0.4\n"
        "at 3 key Escape\n"
        "at 3 keydown space\n"
        "at 4 keyup Space\n"
        "at 5 shot menu.png\n"
        "at 6 quit\n"
        "at 7 kill\n");
    ASSERT_FALSE(parsed.error) << parsed.error->message;
    const auto& a = parsed.script.actions;
    ASSERT_EQ(a.size(), 11u);
    EXPECT_EQ(a[0].kind, ScriptAction::Kind::Tap);
    EXPECT_EQ(a[0].from, Vector2(960, 540));
    EXPECT_EQ(a[0].line, 3);
    EXPECT_EQ(a[1].kind, ScriptAction::Kind::Press);
    EXPECT_DOUBLE_EQ(a[1].time, 0.5);
    EXPECT_EQ(a[3].kind, ScriptAction::Kind::Hold);
    EXPECT_DOUBLE_EQ(a[3].duration, 2.5);
    EXPECT_EQ(a[4].to, Vector2(300, 540));
    EXPECT_EQ(a[5].key, SDLK_ESCAPE);
    // Key names are matched without regard to case: the script writes this one as "space" and the
    // next as "Space".
    EXPECT_EQ(a[6].key, SDLK_SPACE);
    EXPECT_EQ(a[7].kind, ScriptAction::Kind::KeyUp);
    EXPECT_EQ(a[8].file, "menu.png");
    EXPECT_EQ(a[9].kind, ScriptAction::Kind::Quit);
    EXPECT_EQ(a[10].kind, ScriptAction::Kind::Kill);
}

TEST(ScriptParse, BadLinesNameTheirLineAndTheFault) {
    struct Case {
        const char* line;
        const char* message;
    };
    // Nearly all these lines carry a time before the 2 of the line ahead of them, yet they are
    // expected to report their own fault. The check on time order therefore has to come after the
    // others, and only the last case, which is otherwise valid, reaches it.
    const Case cases[] = {
        {"tap 1 2", "expected 'at SECONDS ACTION'"},
        {"at 1", "expected 'at SECONDS ACTION'"},
        {"at soon tap 1 2", "'soon' is not a number of seconds"},
        {"at -1 tap 1 2", "time -1 is negative"},
        {"at 1 jump", "unknown action 'jump'"},
        {"at 1 tap 1", "'tap' takes 2 numbers, got 1"},
        {"at 1 tap 1 2 3", "'tap' takes 2 numbers, got 3"},
        {"at 1 tap 1 y", "'y' is not a number"},
        {"at 1 tap 10 2000", "point (10, 2000) is off the canvas (y runs from 0 to 1080)"},
        {"at 1 swipe 0 0 -5 0 1", "point (-5, 0) is off the canvas (y runs from 0 to 1080)"},
        {"at 1 hold 1 2 0", "'hold' needs a duration above 0 seconds"},
        {"at 1 swipe 1 2 3 4", "'swipe' takes 5 numbers, got 4"},
        {"at 1 key", "'key' takes one key name, got 0 words"},
        {"at 1 keydown NoSuchKey", "unknown key 'NoSuchKey'"},
        {"at 1 pad", "'pad' takes one gamepad button name, got 0 words"},
        {"at 1 paddown turbo", "unknown gamepad button 'turbo'"},
        {"at 1 stick 0.5", "'stick' takes 2 numbers, got 1"},
        {"at 1 stick 2 0", "'stick' wants two numbers from -1 to 1"},
        {"at 1 shot ../escape.png", "'../escape.png' is not a plain relative file name ending in .png"},
        {"at 1 shot /tmp/a.png", "'/tmp/a.png' is not a plain relative file name ending in .png"},
        {"at 1 shot picture.bmp", "'picture.bmp' is not a plain relative file name ending in .png"},
        {"at 1 quit now", "'quit' takes nothing after it"},
        {"at 1 kill -9", "'kill' takes nothing after it"},
        {"at 0.5 quit", "time 0.5 comes before the previous line's 2"},
    };
    for (const Case& c : cases) {
        // The comment, the valid tap and the blank line put the faulty line at number 4. The valid
        // line after it must not change which error is reported.
        const std::string text = std::string("# header\nat 2 tap 1 1\n\n") + c.line + "\nat 9 quit\n";
        const auto parsed = ParseScript(text);
        ASSERT_TRUE(parsed.error) << c.line;
        EXPECT_EQ(parsed.error->line, 4) << c.line;
        EXPECT_EQ(parsed.error->message, c.message) << c.line;
    }
}

// Button names are the strings SDL itself uses, such as "dpright". A stick line has no point on
// the canvas; its two values are stored in the action's from field, where negative numbers are
// allowed.
TEST(ScriptParse, ReadsGamepadButtonsBySdlsNamesAndTheStick) {
    const auto parsed =
        ParseScript("at 0 pad a\nat 1 paddown dpright\nat 2 padup dpright\nat 3 stick 1 -0.5\n");
    ASSERT_FALSE(parsed.error) << parsed.error->message;
    const auto& a = parsed.script.actions;
    ASSERT_EQ(a.size(), 4u);
    EXPECT_EQ(a[0].kind, ScriptAction::Kind::Pad);
    EXPECT_EQ(a[0].button, SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(a[1].kind, ScriptAction::Kind::PadDown);
    EXPECT_EQ(a[1].button, SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    EXPECT_EQ(a[2].kind, ScriptAction::Kind::PadUp);
    EXPECT_EQ(a[3].kind, ScriptAction::Kind::Stick);
    EXPECT_EQ(a[3].from, Vector2(1, -0.5f));
}

TEST(ScriptParse, FileErrorsNameTheFile) {
    testing_support::TempDir dir;
    const auto missing = platform::LoadScriptFile(dir.path() / "none.txt");
    ASSERT_TRUE(missing.error);
    // A file that cannot be read has no line to point at, so the description carries only the
    // name. A fault in the text adds the line after a colon, as in "bad.txt:2".
    EXPECT_EQ(missing.error->Describe("none.txt"), "none.txt: cannot be read");

    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before it is loaded.
    std::ofstream(dir.path() / "bad.txt") << "at 0 tap 1 1\nat 1 fly\n";
    const auto bad = platform::LoadScriptFile(dir.path() / "bad.txt");
    ASSERT_TRUE(bad.error);
    EXPECT_EQ(bad.error->Describe("bad.txt"), "bad.txt:2: unknown action 'fly'");
}

class ScriptPlayerTest : public ::testing::Test {
  protected:
    // A failed ASSERT leaves only this helper, not the calling test, so after a bad script the
    // test goes on with no player set.
    void Play(std::string_view text) {
        auto parsed = ParseScript(text);
        ASSERT_FALSE(parsed.error) << parsed.error->message;
        // Scripts use a canvas 1080 units high, so a 720-pixel screen scales points by 2/3: (960,
        // 540) lands at (640, 360).
        input.SetScreenSize(1280, 720);
        input.PlayScript(std::make_unique<platform::ScriptPlayer>(std::move(parsed.script), "shots"));
    }
    void Frame() { engine.StepFrames(1); }

    testing_support::TestEngine engine;
    platform::Input& input = engine->AddSystem<platform::Input>();
};

TEST_F(ScriptPlayerTest, TapPressesAtItsTimeInScreenPixelsAndLiftsNextFrame) {
    Play("at 0.1 tap 960 540\n");
    engine.StepFrames(5);  // 5/60 s < 0.1 s
    EXPECT_EQ(input.touchCount(), 0);
    Frame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Began);
    EXPECT_EQ(input.touches()[0].position, Vector2(640, 360));
    Frame();
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Ended);
    EXPECT_TRUE(input.scriptPlayer()->finished());
}

// The first frame shows the start point, 1080 × 2/3 = 720, although 1/60 s has already passed. The
// position then has to change in each later frame, the one that lifts the finger included.
TEST_F(ScriptPlayerTest, SwipeMovesEveryFrameAlongItsLine) {
    Play("at 0 swipe 1080 540 0 540 0.1\n");
    Frame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touches()[0].position, Vector2(720, 360));
    float lastX = 720;
    int moves = 0;
    while (input.touches()[0].phase != TouchPhase::Ended) {
        Frame();
        // Also guards the loop: its condition reads the first touch, which would not exist if the
        // finger vanished without an ended phase.
        ASSERT_EQ(input.touchCount(), 1);
        EXPECT_LT(input.touches()[0].position.x, lastX);
        lastX = input.touches()[0].position.x;
        ++moves;
    }
    EXPECT_EQ(moves, 5) << "frames 2 to 6 of a 0.1 s swipe started at 0";
    EXPECT_EQ(input.touches()[0].position, Vector2(0, 360));
}

TEST_F(ScriptPlayerTest, OverlappingHoldAndTapUseSeparateFingers) {
    Play("at 0 hold 100 100 0.5\nat 0.1 tap 500 500\n");
    // Six frames bring the clock to 0.1 s, when the tap lands beside the hold. The tap is over
    // long before frame 29, and frame 30 reaches 0.5 s and lifts the hold.
    engine.StepSeconds(0.1);
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Stationary);
    EXPECT_EQ(input.touches()[1].phase, TouchPhase::Began);
    engine.StepFrames(23);  // 29 frames: just short of 0.5 s
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_TRUE(input.GetMouseButton(0)) << "the hold is still down";
    engine.StepFrames(1);
    EXPECT_TRUE(input.GetMouseButtonUp(0));
}

TEST_F(ScriptPlayerTest, KeysShotsAndQuit) {
    Play("at 0 key X\nat 0.05 shot a.png\nat 0.1 quit\n");
    Frame();
    EXPECT_TRUE(input.GetKeyDown(SDLK_x));
    // Three more frames make four, about 0.067 s: past the shot at 0.05 s but short of the quit at
    // 0.1 s. The next three reach about 0.117 s.
    engine.StepSeconds(0.05);
    EXPECT_FALSE(engine->app().quitRequested());
    const auto shots = engine->app().TakePendingCaptures();
    ASSERT_EQ(shots.size(), 1u);
    // The script's file name is placed under the folder given to the player.
    EXPECT_EQ(shots[0], std::filesystem::path("shots") / "a.png");
    engine.StepSeconds(0.05);
    EXPECT_TRUE(engine->app().quitRequested());
}

TEST_F(ScriptPlayerTest, GamepadLinesPressTheButtonsAndSetTheStick) {
    Play("at 0 pad a\nat 0.5 stick 1 0.5\n");
    Frame();
    EXPECT_TRUE(input.ActionDown(platform::InputAction::Press));
    EXPECT_TRUE(input.gamepadInUse());
    // Like a key line, a pad line is a whole press: down in one frame, up in the next.
    Frame();
    EXPECT_TRUE(input.ActionUp(platform::InputAction::Press));
    engine.StepSeconds(0.5);
    EXPECT_EQ(input.leftStick(), Vector2(1, 0.5f));
    // The stick's sideways value feeds the same axis as the arrow keys.
    EXPECT_EQ(input.GetAxis("Horizontal"), 1);
}

}  // namespace
