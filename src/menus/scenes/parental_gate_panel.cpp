/*
 * Builds the parental gate's panel and the buttons that open it. A gated button passes its target
 * name to the gate, which asks its question and finds what to do next in `targets`. The panel's
 * parts are made here and handed to the ParentalGate, which works them. Panel and buttons also
 * share one GateWait, where each button enters itself and its ring of dots, so a gate must be
 * built before its buttons.
 */
#include "menus/scenes/parental_gate_panel.h"

#include <cmath>
#include <string>

#include "core/playtime/uncounted_time.h"
#include "core/sound/sound_manager.h"
#include "menus/parents/gate_wait.h"
#include "menus/parents/idle_return.h"
#include "menus/parents/parental_gate.h"
#include "menus/parents/wait_ring.h"
#include "menus/scenes/grown_ups_screen.h"
#include "menus/scenes/widgets.h"
#include "platform/ui/image.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace menus {

namespace {

// The card fits a 4:3 screen with room to spare. Its keys keep the size of every child's target
// (160); the closing button sits in the corner farthest from the tick (see ParentalGate).
constexpr platform::Vector2 kCardSize{1280, 880};
constexpr float kTopRow = 760;
constexpr float kQuestionRow = 570;
// The rows are 190 apart, the same as the columns, so keys of 160 have 30 between them both ways.
constexpr float kKeyRows[] = {340, 150};
constexpr float kKeySize = 160;
constexpr float kKeySpacing = 190;
constexpr int kKeysPerRow = 5;
constexpr platform::Vector2 kConfirmSize{kKeySize, kKeySize};
constexpr platform::Vector2 kBoxSize{130, 170};
constexpr float kDigitFontSize = 96;
// The ring of the wait, as shares of its button's size.
constexpr float kRingRadius = 0.36f;
// On a footer button of 180 the dots are 27 across and their centres lie about 65 from the middle.
constexpr float kRingDotSize = 0.15f;

// The pad's columns, the tick's the sixth.
float KeyColumn(int column) {
    // Counting from 2.5 centres six columns on the card: column 0 is at 640 - 475 = 165 and column
    // 5, the tick's, at 1115, each 165 from its edge.
    return kCardSize.x / 2 + (static_cast<float>(column) - 2.5f) * kKeySpacing;
}

platform::Text& AddDigitLabel(platform::SceneObject& parent, platform::Vector2 size) {
    auto& digit = AddText(parent, "Digit", {size.x / 2, size.y / 2 + 6}, {size.x, 130}, kDigitFontSize, size);
    digit.color = platform::Color::White();
    digit.outline = true;
    digit.outlineColor = kInkColor;
    return digit;
}

void AddQuestion(platform::SceneObject& card, ParentalGate& gate) {
    auto& equation =
        AddText(card, "Equation", {kCardSize.x / 2 - 190, kQuestionRow}, {560, 170}, 110, kCardSize);
    // The question ends at 730 whatever its length, just before the first answer box, which starts
    // at 765.
    equation.alignment = platform::TextAlignment::Right;
    gate.equation = equation;
    for (int i = 0; i < 2; ++i) {
        const float x = kCardSize.x / 2 + 190 + static_cast<float>(i) * 150;
        auto& box = AddImage(card, "Answer" + std::to_string(i + 1), "UI/Parents/AnswerBox",
                             {x, kQuestionRow}, kBoxSize, kCardSize);
        box.GetComponent<platform::Image>()->raycastTarget = false;
        auto& digit = AddText(box, "Digit", {kBoxSize.x / 2, kBoxSize.y / 2 + 6}, {kBoxSize.x, 130},
                              kDigitFontSize, kBoxSize);
        // The boxes are added from left to right, so typedDigits[0] is the first digit of the
        // answer.
        gate.typedDigits.emplace_back(digit);
    }
}

void AddNumberPad(platform::SceneObject& card, ParentalGate& gate) {
    // 1 to 5 above, 6 to 9 and 0 below, as on a phone's pad read across.
    gate.digitKeys.resize(10);
    for (int place = 0; place < 10; ++place) {
        // Place 0 gives 1 and place 9 gives 10 % 10 = 0. Place 7 is the key for 8, in the lower
        // row's third column.
        const int digit = (place + 1) % 10;
        const platform::Vector2 centre{KeyColumn(place % kKeysPerRow), kKeyRows[place / kKeysPerRow]};
        auto& key = AddButton(card, "Key" + std::to_string(digit), "UI/Parents/Key", centre, kKeySize,
                              nullptr, kCardSize);
        AddDigitLabel(key.gameObject(), {kKeySize, kKeySize}).text = std::to_string(digit);
        // Keys are stored by digit, not by place on the pad, so digitKeys[0] is the last one made.
        // This is why the list gets its full size before the loop.
        gate.digitKeys[digit] = key;
    }
    // The tick stands halfway between the two rows, at a height of 245.
    auto& tick = AddImage(card, "Confirm", "UI/Parents/KeyConfirm",
                          {KeyColumn(kKeysPerRow), (kKeyRows[0] + kKeyRows[1]) / 2}, kConfirmSize, kCardSize);
    gate.confirmKey = tick.AddComponent<platform::Button>();
}

}  // namespace

ParentalGate& AddParentalGatePanel(platform::SceneObject& canvas) {
    auto& root = AddFill(canvas, "ParentalGate");
    auto& gate = root.AddComponent<ParentalGate>();
    // The wait sits on the root, which stays active while the panel is hidden, because it concerns
    // the buttons outside the closed gate.
    gate.wait = root.AddComponent<GateWait>();
    platform::Application& app = canvas.engine().app();
    // These callbacks keep a reference to the application, which must outlive the gate.
    gate.targets[std::string(ParentalGate::kQuitTarget)] = [&app] { app.Quit(); };
    gate.targets[std::string(ParentalGate::kFullscreenTarget)] = [&app] { app.ToggleFullscreen(); };

    auto& panel = AddFill(root, "GatePanel");
    panel.AddComponent<platform::Image>().color = kGrownUpsShade;
    // This and the idle return belong to the panel, not the root, so they are tied to the time the
    // gate is showing. Left untouched, the gate closes itself.
    panel.AddComponent<core::UncountedTime>();
    panel.AddComponent<IdleReturn>().onIdle = Calls(gate, &ParentalGate::Close);
    gate.panel = panel;

    auto& card = AddImage(panel, "Card", "UI/Parents/GateCard", {960, 540}, kCardSize);
    AddImage(card, "Lock", "UI/Parents/Lock", {kCardSize.x - 130, kTopRow}, {150, 150}, kCardSize)
        .GetComponent<platform::Image>()
        ->raycastTarget = false;
    // A gamepad's focus starts on the way out, so that a child pressing away at a face button only
    // closes the gate.
    auto& close = AddButton(card, "Close", "UI/Buttons/Close", {130, kTopRow}, 160, nullptr, kCardSize);
    close.preferredFocus = true;
    gate.closeKey = close;
    AddQuestion(card, gate);
    AddNumberPad(card, gate);
    panel.SetActive(false);
    return gate;
}

platform::Button& AddGatedButton(platform::SceneObject& parent, std::string_view name,
                                 std::string_view sprite, platform::Vector2 centre, float size,
                                 ParentalGate& gate, std::string target) {
    auto& button = AddButton(parent, name, sprite, centre, size,
                             [handle = platform::Handle<ParentalGate>(gate), target = std::move(target)] {
                                 ParentalGate* found = handle.get();
                                 // Without a gate the tap does nothing at all, not even the sound.
                                 if (!found) return;
                                 core::PlayButtonSound();
                                 found->GenerateEquationCall(target);
                             });
    auto& ringObject = AddFill(button.gameObject(), "WaitRing");
    auto& ring = ringObject.AddComponent<WaitRing>();
    ring.picture = *button.GetComponent<platform::Image>();
    const platform::Vector2 buttonSize{size, size};
    for (int i = 0; i < GateWait::kRingDots; ++i) {
        // The first dot is at the top, and the falling angle takes the others round clockwise. For
        // a button of 180 the first lies at (90, 154.8).
        const float angle =
            platform::kPi / 2 - 2 * platform::kPi * static_cast<float>(i) / GateWait::kRingDots;
        const platform::Vector2 at{size * (0.5f + kRingRadius * std::cos(angle)),
                                   size * (0.5f + kRingRadius * std::sin(angle))};
        auto& dot = AddImage(ringObject, "Dot" + std::to_string(i + 1), "UI/Parents/WaitDot", at,
                             {size * kRingDotSize, size * kRingDotSize}, buttonSize);
        auto* image = dot.GetComponent<platform::Image>();
        // The dots lie over the button and must not take its taps.
        image->raycastTarget = false;
        ring.dots.emplace_back(*image);
    }
    ringObject.SetActive(false);
    if (GateWait* wait = gate.wait.get()) {
        // Opener and ring are added together, so the same index in both lists means the same
        // button. Keep them in step.
        wait->openers.emplace_back(button);
        wait->rings.emplace_back(ring);
    }
    return button;
}

}  // namespace menus
