// How often random input answers the parental gate right: worked out on the real gate, at the
// screen's real shapes, for taps anywhere, taps on the card only, a mashed keyboard and a gamepad's
// random walk. What one press does is measured on the game itself (where a tap lands, what a key or
// a pad button does, where the focus goes); the chance of a whole question then follows exactly from
// the gate's rule that a question is answered only by its digits and the tick, in order, with
// nothing else between (see ParentalGate).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "hub_fixture.h"
#include "menus/parents/gate_wait.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace {

using menus_testing::HubTest;

// The gate's keys as the model counts them: the digits 0 to 9, then the tick and the closing button.
constexpr int kTick = 10, kClose = 11, kKeys = 12;
constexpr double kMostAllowed = 1e-4;

// What one random press does, as shares of all presses; what is left over leaves the gate as it is.
struct PressModel {
    std::array<double, kKeys> tapOn{};  // a press straight on a key (a finger)
    double pressFocused = 0;            // presses the key the focus is on (a face button, Enter)
    std::array<double, 4> move{};       // moves the focus: up, down, left, right
    std::array<double, 10> types{};     // types a digit (the keyboard)
    double wrong = 0;                   // anything else that counts: a wrong answer
};
using FocusGraph = std::array<std::array<int, 4>, kKeys>;  // where each direction leads from each key

// The chance that random presses answer the question whose product has these two digits, starting
// as the gate does with the focus on the closing button.
double ChanceOfARightAnswer(const PressModel& model, const FocusGraph& graph, int tens, int units) {
    const int digits[2] = {tens, units};
    double stay = 1 - model.pressFocused - model.wrong;
    for (double p : model.tapOn) stay -= p;
    for (double p : model.move) stay -= p;
    for (double p : model.types) stay -= p;
    // chance[typed][focus]: of an answer still to come, with `typed` right digits in.
    double chance[3][kKeys] = {};
    // Pressing a key: a right digit goes on (the focus back home), the tick answers when both are in,
    // anything else ends the question.
    const auto pressed = [&](int typed, int key) -> double {
        if (key == kTick) return typed == 2 ? 1 : 0;
        if (key < 10 && typed < 2 && key == digits[typed]) return chance[typed + 1][kClose];
        return 0;
    };
    for (int sweep = 0; sweep < 20000; ++sweep) {
        double change = 0;
        for (int typed = 2; typed >= 0; --typed) {
            for (int focus = 0; focus < kKeys; ++focus) {
                double next = stay * chance[typed][focus];
                for (int key = 0; key < kKeys; ++key) next += model.tapOn[key] * pressed(typed, key);
                next += model.pressFocused * pressed(typed, focus);
                // A push of the focus off the pad's edge, where it stays, is a wrong answer.
                for (int d = 0; d < 4; ++d) {
                    if (graph[focus][d] != focus) next += model.move[d] * chance[typed][graph[focus][d]];
                }
                // A typed digit sends the focus to the tick, for Enter.
                if (typed < 2) next += model.types[digits[typed]] * chance[typed + 1][kTick];
                change = std::max(change, std::abs(next - chance[typed][focus]));
                chance[typed][focus] = next;
            }
        }
        if (change < 1e-18) break;
    }
    return chance[0][kClose];
}

class GateChanceTest : public HubTest {
  protected:
    void OpenGate(int width, int height) {
        platform::RenderWorld::Of(t.engine()).SetScreenSize(width, height);
        Open("MainMenu");
        t.StepFrames(1);
        AskAgain();
    }
    // A new question, whatever the last press did.
    void AskAgain() {
        Gate().wait->RightAnswerGiven();
        Gate().GenerateEquationCall("ParentsPage");
        t.StepFrames(1);
    }
    std::array<platform::Selectable*, kKeys> Keys() {
        std::array<platform::Selectable*, kKeys> keys{};
        for (int digit = 0; digit < 10; ++digit) keys[digit] = Gate().digitKeys[digit].get();
        keys[kTick] = Gate().confirmKey.get();
        keys[kClose] = Gate().closeKey.get();
        return keys;
    }
    // The key a press at this screen point lands on; kKeys for anywhere else.
    int KeyAt(platform::Vector2 point) {
        const auto hits = t->Get<platform::UiSystem>().RaycastAll(point);
        const auto keys = Keys();
        for (platform::Transform* at = hits.empty() ? nullptr : &hits.front()->transform(); at;
             at = at->parent()) {
            for (int key = 0; key < kKeys; ++key) {
                if (&keys[key]->gameObject() == &at->gameObject()) return key;
            }
        }
        return kKeys;
    }
    // Taps spread evenly over a rectangle of the screen (pixels, from the top left).
    PressModel TapsOver(platform::Vector2 from, platform::Vector2 to) {
        PressModel model;
        constexpr int kSteps = 100;
        int count = 0;
        for (int i = 0; i < kSteps; ++i) {
            for (int j = 0; j < kSteps; ++j) {
                const platform::Vector2 point{from.x + (to.x - from.x) * (i + 0.5f) / kSteps,
                                              from.y + (to.y - from.y) * (j + 0.5f) / kSteps};
                const int key = KeyAt(point);
                ++count;
                if (key == kKeys) {
                    model.wrong += 1;
                } else {
                    model.tapOn[key] += 1;
                }
            }
        }
        model.wrong /= count;
        for (double& p : model.tapOn) p /= count;
        return model;
    }
    platform::Selectable* Focused() { return t->Get<platform::UiSystem>().focused(); }
    // As if the player had moved the focus there (the gate sees it at the next frame).
    void FocusOnKey(int key) {
        t->Get<platform::UiSystem>().FocusOn(*Keys()[key]);
        t.StepFrames(1);
    }
    int FocusedKey() {
        const auto keys = Keys();
        return static_cast<int>(std::find(keys.begin(), keys.end(), Focused()) - keys.begin());
    }
    void Pad(SDL_GameControllerButton button) {
        input->InjectGamepadButton(button, true);
        t.StepFrames(1);
        input->InjectGamepadButton(button, false);
        t.StepFrames(1);
    }
    // Where each d-pad direction takes the focus from each key.
    FocusGraph Graph() {
        constexpr SDL_GameControllerButton kWays[] = {
            SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_CONTROLLER_BUTTON_DPAD_LEFT,
            SDL_CONTROLLER_BUTTON_DPAD_RIGHT};
        OpenGate(1920, 1080);
        Pad(SDL_CONTROLLER_BUTTON_DPAD_UP);  // the first press only shows the focus
        EXPECT_EQ(FocusedKey(), kClose) << "the focus starts on the way out";
        FocusGraph graph{};
        for (int key = 0; key < kKeys; ++key) {
            for (int d = 0; d < 4; ++d) {
                if (!Gate().isOpen()) AskAgain();
                FocusOnKey(key);
                Pad(kWays[d]);
                // A push that finds nothing that way leaves the focus where it was, and is a stray.
                graph[key][d] = Gate().isOpen() ? FocusedKey() : key;
                EXPECT_NE(graph[key][d], Gate().isOpen() ? key : kKeys) << "an open gate's focus moved";
                EXPECT_LT(graph[key][d], kKeys) << "the focus stays on the gate";
            }
        }
        return graph;
    }
    // The worst question's chance.
    double WorstChance(const PressModel& model, const FocusGraph& graph) {
        double worst = 0;
        for (int a = menus::ParentalGate::kSmallestFactor; a <= menus::ParentalGate::kLargestFactor; ++a) {
            for (int b = menus::ParentalGate::kSmallestFactor; b <= menus::ParentalGate::kLargestFactor;
                 ++b) {
                if (a * b >= 10)
                    worst = std::max(worst, ChanceOfARightAnswer(model, graph, a * b / 10, a * b % 10));
            }
        }
        return worst;
    }
};

TEST_F(GateChanceTest, TapsAnywhereOrOnTheCardAnswerAtMostOneQuestionIn10000AtEveryScreenShape) {
    struct Shape {
        int width, height;
    };
    const FocusGraph unused{};
    for (const Shape shape : {Shape{1024, 768}, Shape{1280, 720}, Shape{1720, 720}}) {
        OpenGate(shape.width, shape.height);
        const PressModel anywhere =
            TapsOver({0, 0}, {static_cast<float>(shape.width), static_cast<float>(shape.height)});
        auto& ui = t->Get<platform::UiSystem>();
        const auto& card = *t->Find("Card")->GetComponent<platform::RectTransform>();
        const platform::Vector2 low =
            ui.CanvasToScreen(card.transform().TransformPoint(card.localMin()).xy());
        const platform::Vector2 high =
            ui.CanvasToScreen(card.transform().TransformPoint(card.localMax()).xy());
        const PressModel onTheCard = TapsOver({low.x, high.y}, {high.x, low.y});
        const double anywhereChance = WorstChance(anywhere, unused),
                     cardChance = WorstChance(onTheCard, unused);
        std::printf("taps at %dx%d: anywhere 1 in %.0f, on the card 1 in %.0f\n", shape.width, shape.height,
                    1 / anywhereChance, 1 / cardChance);
        EXPECT_LE(anywhereChance, kMostAllowed) << shape.width << "x" << shape.height;
        EXPECT_LE(cardChance, kMostAllowed) << shape.width << "x" << shape.height;
        EXPECT_GT(onTheCard.tapOn[kTick], 0.02) << "the keys are there to be hit";
    }
}

TEST_F(GateChanceTest, AGamepadsRandomWalkAnswersAtMostOneQuestionIn10000WhateverTheMixOfButtons) {
    const FocusGraph graph = Graph();
    double worst = 0;
    // From mostly moves to mostly presses: the stick and the d-pad move, the face buttons press.
    for (const double presses : {0.05, 0.1, 0.2, 0.3, 0.45, 0.6, 0.8, 0.95}) {
        PressModel model;
        model.pressFocused = presses;
        model.move.fill((1 - presses) / 4);
        const double chance = WorstChance(model, graph);
        std::printf("a gamepad's random walk, %.0f %% presses: 1 in %.0f\n", presses * 100, 1 / chance);
        worst = std::max(worst, chance);
    }
    std::printf("a gamepad's random walk: 1 in %.0f\n", 1 / worst);
    EXPECT_LE(worst, kMostAllowed);
}

TEST_F(GateChanceTest, AMashedKeyboardAnswersAtMostOneQuestionIn10000) {
    const FocusGraph graph = Graph();
    // Every key of a full keyboard, and what each does to an open gate with the focus on the 5, as
    // the game shows it.
    std::vector<SDL_Keycode> keyboard;
    for (SDL_Keycode key = SDLK_a; key <= SDLK_z; ++key) keyboard.push_back(key);
    for (SDL_Keycode key = SDLK_0; key <= SDLK_9; ++key) keyboard.push_back(key);
    for (SDL_Keycode key = SDLK_F1; key <= SDLK_F12; ++key) keyboard.push_back(key);
    for (SDL_Keycode key :
         {SDLK_KP_0,        SDLK_KP_1,         SDLK_KP_2,      SDLK_KP_3,        SDLK_KP_4,
          SDLK_KP_5,        SDLK_KP_6,         SDLK_KP_7,      SDLK_KP_8,        SDLK_KP_9,
          SDLK_KP_ENTER,    SDLK_KP_PLUS,      SDLK_KP_MINUS,  SDLK_KP_MULTIPLY, SDLK_KP_DIVIDE,
          SDLK_KP_PERIOD,   SDLK_RETURN,       SDLK_SPACE,     SDLK_TAB,         SDLK_BACKSPACE,
          SDLK_UP,          SDLK_DOWN,         SDLK_LEFT,      SDLK_RIGHT,       SDLK_LSHIFT,
          SDLK_RSHIFT,      SDLK_LCTRL,        SDLK_RCTRL,     SDLK_LALT,        SDLK_RALT,
          SDLK_LGUI,        SDLK_CAPSLOCK,     SDLK_INSERT,    SDLK_DELETE,      SDLK_HOME,
          SDLK_END,         SDLK_PAGEUP,       SDLK_PAGEDOWN,  SDLK_MINUS,       SDLK_EQUALS,
          SDLK_LEFTBRACKET, SDLK_RIGHTBRACKET, SDLK_BACKSLASH, SDLK_SEMICOLON,   SDLK_QUOTE,
          SDLK_COMMA,       SDLK_PERIOD,       SDLK_SLASH,     SDLK_BACKQUOTE})
        keyboard.push_back(key);
    PressModel model;
    const double share = 1.0 / static_cast<double>(keyboard.size());
    for (const SDL_Keycode key : keyboard) {
        AskAgain();
        FocusOnKey(5);
        const std::size_t wrongBefore = t.log().Matching("Wrong Answer").size();
        input->InjectKeyDown(key);
        t.StepFrames(1);
        input->InjectKeyUp(key);
        t.StepFrames(2);
        const std::string typed = Gate().typedDigits[0]->text;
        const std::string name = SDL_GetKeyName(key);
        if (t.log().Matching("Wrong Answer").size() > wrongBefore) {
            EXPECT_FALSE(Gate().isOpen()) << name;
            model.wrong += share;
        } else if (!typed.empty() && FocusedKey() == kTick) {
            model.types[std::stoi(typed)] += share;
        } else if (typed == "5") {
            model.pressFocused += share;
        } else if (FocusedKey() != 5 && Gate().isOpen()) {
            const int* way = std::find(graph[5].begin(), graph[5].end(), FocusedKey());
            ASSERT_NE(way, graph[5].end()) << name;
            model.move[way - graph[5].begin()] += share;
        } else {
            EXPECT_TRUE(Gate().isOpen()) << name << " closed the gate";
        }
    }
    EXPECT_NEAR(model.pressFocused, 2 * share, 1e-9) << "Enter, twice";
    for (double p : model.move) EXPECT_NEAR(p, share, 1e-9) << "each arrow moves the focus";
    for (double p : model.types) EXPECT_NEAR(p, 2 * share, 1e-9) << "each digit, on the top row and the pad";
    const double worst = WorstChance(model, graph);
    std::printf("a mashed keyboard of %zu keys: 1 in %.0f\n", keyboard.size(), 1 / worst);
    EXPECT_LE(worst, kMostAllowed);
}

TEST_F(GateChanceTest, RealTapsOnTheRealGateLandWhereTheModelSaysTheyDo) {
    // The measured model against the game's own touch path: a few hundred first taps at random.
    OpenGate(1024, 768);
    const PressModel model = TapsOver({0, 0}, {1024, 768});
    double typedShare = 0;
    for (int digit = 0; digit < 10; ++digit) typedShare += model.tapOn[digit];
    platform::Random random(7);
    constexpr int kQuestions = 200;
    int typed = 0, wrong = 0, closed = 0;
    for (int question = 0; question < kQuestions; ++question) {
        AskAgain();
        const std::size_t wrongBefore = t.log().Matching("Wrong Answer").size();
        const platform::Vector2 point{random.Range(0.0f, 1024.0f), random.Range(0.0f, 768.0f)};
        const int key = KeyAt(point);
        input->InjectTouch(0, platform::TouchPhase::Began, point);
        t.StepFrames(1);
        input->InjectTouch(0, platform::TouchPhase::Ended, point);
        t.StepFrames(1);
        if (t.log().Matching("Wrong Answer").size() > wrongBefore) {
            ++wrong;
            EXPECT_TRUE(key == kKeys || key == kTick) << point.x << "," << point.y;
        } else if (!Gate().isOpen()) {
            ++closed;
            EXPECT_EQ(key, kClose);
        } else {
            ++typed;
            EXPECT_EQ(Gate().typedDigits[0]->text, std::to_string(key));
        }
    }
    EXPECT_EQ(t.log().Matching("Correct Answer").size(), 0u);
    EXPECT_NEAR(static_cast<double>(typed) / kQuestions, typedShare, 0.05);
    EXPECT_NEAR(static_cast<double>(wrong) / kQuestions, model.wrong + model.tapOn[kTick], 0.05);
    EXPECT_NEAR(static_cast<double>(closed) / kQuestions, model.tapOn[kClose], 0.03);
}

}  // namespace
