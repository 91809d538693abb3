#include "menus/parents/parental_gate.h"

#include <utility>

#include "core/sound/sound_manager.h"
#include "menus/parents/gate_wait.h"
#include "platform/base/log.h"
#include "platform/input/input.h"
#include "platform/language/translation.h"
#include "platform/scene/engine.h"
#include "platform/scene/test_hooks.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"

namespace menus {

namespace {

// Keys that neither type nor go astray: the ones that move and press the focus, the back key (it
// closes the gate), and keys held with others.
bool LeavesTheAnswerAlone(SDL_Keycode key) {
    switch (key) {
        case SDLK_UP:
        case SDLK_DOWN:
        case SDLK_LEFT:
        case SDLK_RIGHT:
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
        case SDLK_LCTRL:
        case SDLK_RCTRL:
        case SDLK_LALT:
        case SDLK_RALT:
        case SDLK_LGUI:
        case SDLK_RGUI:
        case SDLK_CAPSLOCK:
        case SDLK_NUMLOCKCLEAR:
        case SDLK_MODE:
        case SDLK_F11:
            return true;
        default:
            return false;
    }
}

// The digit a key types, from the top row or the number pad; -1 for any other key.
int DigitOf(SDL_Keycode key) {
    if (key >= SDLK_0 && key <= SDLK_9) return key - SDLK_0;
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return key - SDLK_KP_1 + 1;
    return key == SDLK_KP_0 ? 0 : -1;
}

}  // namespace

void ParentalGate::Awake() {
    platform::Handle<ParentalGate> self(this);
    for (int digit = 0; digit < static_cast<int>(digitKeys.size()); ++digit) {
        platform::Button* key = digitKeys[digit].get();
        if (!key) continue;
        key->onPress.AddListener([self, digit] {
            if (ParentalGate* gate = self.get()) {
                gate->keyPressed_ = true;
                gate->focusHome_ = true;
                gate->PressDigit(digit);
            }
        });
    }
    if (platform::Button* tick = confirmKey.get()) {
        tick->onPress.AddListener([self] {
            if (ParentalGate* gate = self.get()) {
                gate->keyPressed_ = true;
                gate->Confirm();
            }
        });
        // A right answer leads on as the tick is let go: a browser lets a page open a link only
        // then, and the finger that pressed has finished with this screen.
        tick->onRelease.AddListener([self] {
            if (ParentalGate* gate = self.get(); gate && gate->answeredRight_) gate->CorrectAnswer();
        });
    }
    if (platform::Button* close = closeKey.get()) {
        // The closing button closes on its click, as any button does; its press is not a stray.
        close->onPress.AddListener([self] {
            if (ParentalGate* gate = self.get()) gate->keyPressed_ = true;
        });
        close->onClick.AddListener([self] {
            if (ParentalGate* gate = self.get()) gate->Close();
        });
    }
    if (auto* hooks = engine().TryGet<platform::TestHooks>()) {
        hooks->Set(std::string(kAnswerHook), [self] {
            const ParentalGate* gate = self.get();
            return gate && gate->isOpen() ? std::to_string(gate->result) : std::string();
        });
    }
    Hide();
}

void ParentalGate::GenerateEquationCall(std::string_view sceneName) {
    if (const GateWait* resting = wait.get(); resting && resting->waiting()) return;
    target_ = sceneName;
    focusBefore_.Reset();
    DrawQuestion();
    if (auto* shown = panel.get()) shown->SetActive(true);
    // Every question starts with a gamepad's focus on the closing button: a pad must not make the
    // door easier for a child than a finger does (see the class comment).
    if (auto* ui = engine().TryGet<platform::UiSystem>()) ui->ResetFocus();
}

void ParentalGate::DrawQuestion() {
    auto& random = engine().random();
    // Products below 10 would give themselves away by their single digit.
    do {
        firstNo = random.Range(kSmallestFactor, kLargestFactor + 1);
        secondNo = random.Range(kSmallestFactor, kLargestFactor + 1);
        result = firstNo * secondNo;
    } while (result < 10);
    if (auto* text = equation.get()) {
        // TRANSLATORS: the parental gate's question, a multiplication the grown-up answers on a number
        // pad beside it; write the sign as your country's schools do (x, × or ·).
        text->text = platform::TranslateFormatted("{} x {} =", firstNo, secondNo);
    }
    typedCount_ = 0;
    answeredRight_ = false;
    ShowTyped();
}

void ParentalGate::Update() {
    const bool keyPressed = std::exchange(keyPressed_, false);
    if (!isOpen() || answeredRight_) return;
    const auto* input = engine().TryGet<platform::Input>();
    if (input && !keyPressed) {
        // A finger that went down on no key of the gate: on the card beside them, or on the screen.
        for (const platform::Touch& touch : input->touches()) {
            if (touch.phase == platform::TouchPhase::Began && touch.fingerId != input->stickPointerFinger()) {
                WrongAnswer();
                return;
            }
        }
    }
    if (input) ReadKeyboard();
    if (isOpen()) WatchFocus();
    if (focusHome_) {
        focusHome_ = false;
        if (auto* ui = engine().TryGet<platform::UiSystem>(); ui && isOpen()) ui->ResetFocus();
    }
}

void ParentalGate::WatchFocus() {
    auto* ui = engine().TryGet<platform::UiSystem>();
    if (!ui) return;
    const auto& input = engine().Get<platform::Input>();
    const bool pushed =
        input.ActionDown(platform::InputAction::Up) || input.ActionDown(platform::InputAction::Down) ||
        input.ActionDown(platform::InputAction::Left) || input.ActionDown(platform::InputAction::Right);
    platform::Selectable* focus = ui->focused();
    if (pushed && focusShownBefore_ && focus && focus == focusBefore_.get()) {
        WrongAnswer();
        return;
    }
    focusBefore_ = focus;
    focusShownBefore_ = ui->focusShown();
}

void ParentalGate::ReadKeyboard() {
    auto* ui = engine().TryGet<platform::UiSystem>();
    for (const SDL_Keycode key : engine().Get<platform::Input>().keysDown()) {
        if (!isOpen()) return;
        const int digit = DigitOf(key);
        if (digit >= 0) {
            PressDigit(digit);
            // Enter then presses the tick, as the focus would.
            if (platform::Button* tick = confirmKey.get(); tick && ui && isOpen()) ui->FocusOn(*tick);
        } else if (!LeavesTheAnswerAlone(key)) {
            WrongAnswer();
        }
    }
}

void ParentalGate::PressDigit(int digit) {
    if (typedCount_ >= static_cast<int>(typed_.size())) {
        WrongAnswer();
        return;
    }
    core::PlayButtonSound();
    typed_[typedCount_++] = digit;
    ShowTyped();
}

void ParentalGate::Confirm() {
    if (typedCount_ == static_cast<int>(typed_.size()) && typed_[0] * 10 + typed_[1] == result) {
        answeredRight_ = true;
    } else {
        WrongAnswer();
    }
}

void ParentalGate::ShowTyped() {
    for (std::size_t i = 0; i < typedDigits.size(); ++i) {
        platform::Text* box = typedDigits[i].get();
        if (!box) continue;
        box->text = static_cast<int>(i) < typedCount_ ? std::to_string(typed_[i]) : std::string();
    }
}

void ParentalGate::CorrectAnswer() {
    platform::log::Write("Correct Answer");
    if (GateWait* resting = wait.get()) resting->RightAnswerGiven();
    const std::string target = target_;
    Hide();
    Answered(target);
}

void ParentalGate::WrongAnswer() {
    platform::log::Write("Wrong Answer");
    core::PlayButtonSound();
    Hide();
    if (GateWait* resting = wait.get()) resting->WrongAnswerGiven();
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
    const platform::SceneObject* shown = panel.get();
    return shown && shown->activeSelf();
}

void ParentalGate::Hide() {
    typedCount_ = 0;
    answeredRight_ = false;
    if (auto* shown = panel.get()) shown->SetActive(false);
}

}  // namespace menus
