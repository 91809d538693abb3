/*
 * Builds the hidden gate panel and makes the listeners that open it. The question text, the answer
 * buttons and their numbers are handed to a ParentalGate on the panel's root; the answers get no
 * listeners here. A screen's builder then fills in the gate's targets and gives its own buttons
 * the result of OpensGate, which passes the target's name on to GenerateEquationCall.
 */
#include "menus/scenes/parental_gate_panel.h"

#include <string>

#include "core/sound/sound_manager.h"
#include "menus/parents/parental_gate.h"
#include "menus/scenes/grown_ups_screen.h"
#include "menus/scenes/widgets.h"
#include "platform/ui/image.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace menus {

namespace {

constexpr int kAnswerCount = 4;
constexpr platform::Vector2 kGateCardSize{1100, 720};
constexpr float kAnswerSize = 200;
// At 200 wide, the buttons stand 40 units apart.
constexpr float kAnswerSpacing = 240;
constexpr float kAnswerHeight = 200;

}  // namespace

ParentalGate& AddParentalGatePanel(platform::SceneObject& canvas) {
    auto& root = AddFill(canvas, "ParentalGate");
    root.AddComponent<platform::Image>().color = kGrownUpsShade;
    auto& gate = root.AddComponent<ParentalGate>();

    auto& card = AddImage(root, "Card", "UI/Parents/GateCard", {960, 540}, kGateCardSize);
    AddImage(card, "Lock", "UI/Parents/Lock", {150, 600}, {150, 150}, kGateCardSize)
        .GetComponent<platform::Image>()
        ->raycastTarget = false;
    // A gamepad's focus starts on the way out, so that a child pressing away at a face button only
    // closes the gate (see ParentalGate::GenerateEquationCall).
    AddButton(card, "Close", "UI/Buttons/Close", {kGateCardSize.x - 130, 600}, 160,
              Calls(gate, &ParentalGate::Close), kGateCardSize)
        .preferredFocus = true;
    gate.equation = AddText(card, "Equation", {kGateCardSize.x / 2, 450}, {760, 170}, 120, kGateCardSize);

    const platform::Vector2 answerSize{kAnswerSize, kAnswerSize};
    // The row is centred on the card: four answers lie 1.5, 0.5, 0.5 and 1.5 spacings from the
    // middle at 550, so x is 190, 430, 670 and 910.
    for (int i = 0; i < kAnswerCount; ++i) {
        const float x =
            kGateCardSize.x / 2 + (static_cast<float>(i) - (kAnswerCount - 1) / 2.0f) * kAnswerSpacing;
        auto& button = AddButton(card, "Answer" + std::to_string(i + 1), "UI/Parents/Answer",
                                 {x, kAnswerHeight}, kAnswerSize, nullptr, kGateCardSize);
        auto& number = AddText(button.gameObject(), "Number", {kAnswerSize / 2, kAnswerSize / 2 + 6},
                               {kAnswerSize, 130}, 96, answerSize);
        number.color = platform::Color::White();
        number.outline = true;
        number.outlineColor = kInkColor;
        // The two lists run in parallel: entry i of both belongs to the same answer, so they must
        // be filled together.
        gate.answersButtons.emplace_back(button);
        gate.answersTexts.emplace_back(number);
    }
    root.SetActive(false);
    return gate;
}

std::function<void()> OpensGate(ParentalGate& gate, std::string target) {
    return [handle = platform::Handle<ParentalGate>(gate), target = std::move(target)] {
        ParentalGate* found = handle.get();
        // Checked before the sound, so a click whose gate is gone is silent as well as without
        // effect.
        if (!found) return;
        core::PlayButtonSound();
        found->GenerateEquationCall(target);
    };
}

}  // namespace menus
