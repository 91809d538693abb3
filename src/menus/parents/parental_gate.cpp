#include "menus/parents/parental_gate.h"

#include <fmt/format.h>

#include "core/sound/sound_manager.h"
#include "platform/base/log.h"
#include "platform/scene/engine.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"

namespace menus {

namespace {

constexpr int kFactorsBelow = 10;  // factors 0 to 9
constexpr int kWrongAnswerMin = 10, kWrongAnswerBelow = 100;

}  // namespace

void ParentalGate::GenerateEquationCall(const std::string& sceneName) {
    gameObject().SetActive(true);
    // Every question, the first and each after a wrong answer, sends a gamepad's focus back to the
    // closing button: a pad must not make the door easier for a child than a finger does, so the
    // thumb that pressed a wrong answer does not stay on an answer for a quick second try.
    if (auto* ui = engine().TryGet<platform::UiSystem>()) ui->ResetFocus();
    target_ = sceneName;
    StopRoutine(question_);
    SetAnswersInteractable(false);
    question_ = StartRoutine(GenerateEquation());
}

platform::Routine ParentalGate::GenerateEquation() {
    co_await platform::NextFrame();
    auto& random = engine().random();
    firstNo = random.Range(0, kFactorsBelow);
    secondNo = random.Range(0, kFactorsBelow);
    result = firstNo * secondNo;
    if (auto* text = equation.get()) text->text = fmt::format("{} x {} =", firstNo, secondNo);
    buttonAnswer = random.Range(0, static_cast<int>(answersButtons.size()));
    platform::Handle<ParentalGate> self(this);
    for (std::size_t i = 0; i < answersButtons.size(); ++i) {
        platform::Button* button = answersButtons[i].get();
        if (!button) continue;
        button->onClick.RemoveAllListeners();
        platform::Text* text = i < answersTexts.size() ? answersTexts[i].get() : nullptr;
        int shown = result;
        if (static_cast<int>(i) == buttonAnswer) {
            button->onClick.AddListener([self] {
                if (auto* gate = self.get()) gate->CorrectAnswer();
            });
        } else {
            choicesNo = random.Range(kWrongAnswerMin, kWrongAnswerBelow);
            if (choicesNo == result) choicesNo = result - 1;
            shown = choicesNo;
            button->onClick.AddListener([self] {
                if (auto* gate = self.get()) gate->WrongAnswer();
            });
        }
        if (text) text->text = std::to_string(shown);
    }
    SetAnswersInteractable(true);
    // What a test or a scripted run reads to answer; the child sees only the question.
    platform::log::Writef("Parental gate: {} x {}, answer on button {} of {}", firstNo, secondNo,
                          buttonAnswer + 1, answersButtons.size());
}

void ParentalGate::CorrectAnswer() {
    platform::log::Write("Correct Answer");
    const std::string target = target_;
    Hide();
    Answered(target);
}

void ParentalGate::WrongAnswer() {
    platform::log::Write("Wrong Answer");
    core::PlayButtonSound();
    GenerateEquationCall(target_);
}

void ParentalGate::Answered(const std::string& sceneName) {
    const auto found = targets.find(sceneName);
    if (found == targets.end() || !found->second) {
        platform::log::Writef("Parental gate: nothing is set to open for \"{}\"", sceneName);
        return;
    }
    found->second();
}

void ParentalGate::Close() {
    if (!isOpen()) return;
    core::PlayButtonSound();
    Hide();
}

bool ParentalGate::isOpen() const {
    return gameObject().activeInHierarchy();
}

void ParentalGate::SetAnswersInteractable(bool interactable) {
    for (const auto& answer : answersButtons) {
        if (platform::Button* button = answer.get()) button->interactable = interactable;
    }
}

void ParentalGate::Hide() {
    StopRoutine(question_);
    gameObject().SetActive(false);
}

}  // namespace menus
