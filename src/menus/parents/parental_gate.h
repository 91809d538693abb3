#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class Button;
class SceneObject;
class Selectable;
class Text;
}  // namespace platform

namespace menus {

class GateWait;

// The grown-ups' gate: a panel over a screen asking a multiplication whose product a grown-up types
// on a number pad and confirms. A right answer goes where the button that opened the gate leads; a
// wrong one closes the gate, and the gate then waits a while before it opens again (GateWait). The
// component sits on an object that stays active; `panel` is what shows while the gate is open.
//
// Why random input does not get through. The product always has two digits (the factors are 2 to 9
// and the products below 10 are never asked), so neither its length nor its look gives it away.
// Every press that goes down while the gate is open counts, on a key or not: a digit fills the next
// box and the tick checks the two. A press on the card beside the keys or on the dimmed screen
// around it, a third digit, the tick with a box still empty, a key of the keyboard that is no digit,
// arrow, Enter or Escape, or a push of a gamepad's frame off the pad's edge is a wrong answer at once.
// So a question is answered only when its first presses are the first digit, the second digit and
// the tick, in that order, with nothing that counts between them (moves of the frame aside):
// - Taps, holds and swipes (each counts where it went down): a digit key and the tick are each
//   160 x 160 reference units, the least a child's target has, so a press anywhere lands on a given
//   one about one time in 60 at 4:3: at worst about 1 in 180,000 per question (1 in 620,000 at 16:9,
//   1 in 900,000 at 43:18). A child who only ever taps the card does it 1 in 85,000.
// - Keys: of a whole keyboard's keys, two type each digit (top row and number pad) and two are
//   Enter; nearly all the rest answer wrong: 1 in 78,000.
// - A gamepad (and the arrow keys with Enter) presses the key its frame rests on. The frame starts on
//   the closing button at every question and goes back there after every key pressed, the closing
//   button sits in the corner farthest from the tick, and a push off the pad's edge answers wrong, so
//   a random walk must cross the pad three times without a slip: 1 in 2 million at worst, whatever
//   the mix of the d-pad, the stick and the face buttons.
// A grown-up answers in a few seconds: two digits and the tick, by finger, mouse, keyboard (digits
// and Enter) or pad. tests/menus/parental_gate_chance_test.cpp measures these figures on the real
// gate and keeps each at most 1 in 10,000.
class ParentalGate : public platform::Component {
  public:
    // What the window's close request and its full-screen key ask the gate for, on a desktop where
    // the parents keep the game open (keep_game_open.h).
    static constexpr std::string_view kQuitTarget = "Quit";
    static constexpr std::string_view kFullscreenTarget = "FullScreen";
    // The test hook that tells what a grown-up would type: the product, while the gate is open.
    static constexpr std::string_view kAnswerHook = "gate-answer";
    static constexpr int kSmallestFactor = 2, kLargestFactor = 9;

    // Authored: the panel, the question, the two boxes of the answer, the keys 0 to 9 in that order,
    // the tick, the closing button and the wait.
    platform::Handle<platform::SceneObject> panel;
    platform::Handle<platform::Text> equation;
    std::vector<platform::Handle<platform::Text>> typedDigits;
    std::vector<platform::Handle<platform::Button>> digitKeys;
    platform::Handle<platform::Button> confirmKey;
    platform::Handle<platform::Button> closeKey;
    platform::Handle<GateWait> wait;
    // Authored: what a right answer does for each name the gate is opened with (the operation the
    // button ran before it had a gate, such as opening the parents' page or the store page).
    std::map<std::string, std::function<void()>, std::less<>> targets;
    // The current question; `result` = `firstNo` × `secondNo`, always 10 to 81.
    int firstNo = 0;
    int secondNo = 0;
    int result = 0;

    void Awake() override;
    void Update() override;

    // Shows the gate with a new question; a right answer then leads to `sceneName`. Does nothing
    // while the gate waits after a wrong answer.
    void GenerateEquationCall(std::string_view sceneName);
    // Runs what the gate leads to.
    void Answered(const std::string& sceneName);
    // The closing button, the back key and a gate left untouched: hides the gate, going nowhere.
    void Close();
    bool isOpen() const;

  private:
    void DrawQuestion();
    void PressDigit(int digit);
    void Confirm();
    void CorrectAnswer();
    void WrongAnswer();
    void ShowTyped();
    void Hide();
    // The keyboard's digits type; other keys but the ones that move or press the focus are strays.
    void ReadKeyboard();
    void WatchFocus();

    std::string target_;
    std::array<int, 2> typed_{};
    int typedCount_ = 0;
    // A key of the gate took a press in this frame's input, so that press is no stray.
    bool keyPressed_ = false;
    // The tick went down on the right answer; the gate leads on when it comes up.
    bool answeredRight_ = false;
    // After a key pressed with the focus, the focus goes back to the closing button.
    bool focusHome_ = false;
    // Where the focus rested at the end of the last frame, shown or not: a push of it that goes
    // nowhere (off the pad's edge) is a wrong answer.
    platform::Handle<platform::Selectable> focusBefore_;
    bool focusShownBefore_ = false;
};

}  // namespace menus
