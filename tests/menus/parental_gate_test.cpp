/*
 * Plays the parental gate from the outside, through the hub's scenes, and checks what gets past it
 * and what does not. A test opens a scene, taps a guarded button, answers by taps or keyboard and
 * steps frames so that the game can react. The outcome is read from the scene name, the log, the
 * settings, the analytics events and the opened links. A wrong answer starts a wait that outlives
 * both the scene and the game, and while it runs the guarded buttons do not open the gate, so the
 * order of answers within a test matters.
 */
#include "menus/parents/parental_gate.h"

#include <gmock/gmock.h>

#include <regex>
#include <set>
#include <string>

#include "core/settings/keys.h"
#include "hub_fixture.h"
#include "menus/parents/gate_wait.h"
#include "menus/parents/wait_ring.h"
#include "platform/services/links.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace {

namespace keys = core::keys;
using menus_testing::HubTest;

class ParentalGateTest : public HubTest {
  protected:
    // Looked up through the gate at each call, because tests load scenes and restart the game in
    // between. The open scene must hold a gate.
    menus::GateWait& Wait() { return *Gate().wait; }
    // Opens the gate with its lock.
    void OpenWithTheLock() {
        TapOn("Parents");
        // A fatal assertion leaves this helper but not the test that called it, so the test's
        // later steps still run after a failure here.
        ASSERT_TRUE(Gate().isOpen());
    }
    // A wrong product, typed and confirmed.
    void AnswerWrong() { TypeOnTheGate(std::to_string(std::stoi(GateAnswer()) + 1)); }
    // Press and release are both injected before a frame runs; the two frames after them let the
    // gate read the key and act on it.
    void PressKey(SDL_Keycode key) {
        input->InjectKeyDown(key);
        input->InjectKeyUp(key);
        t.StepFrames(2);
    }
    std::size_t Logged(const char* line) { return t.log().Matching(line).size(); }
    // Lit dots of the lock's wait ring; -1 while it shows none.
    int LitDots() {
        // The open scene must hold the Parents button. A missing ring and an inactive one both
        // give -1, which keeps "no wait shown" apart from 0, a ring with no dot lit yet.
        platform::SceneObject* ring = t->Find("Parents")->FindChild("WaitRing");
        if (!ring || !ring->activeSelf()) return -1;
        int lit = 0;
        for (const auto& dot : ring->GetComponent<menus::WaitRing>()->dots)
            lit += dot->color == menus::WaitRing::kDotLit ? 1 : 0;
        return lit;
    }
};

TEST_F(ParentalGateTest, TheLockMoreAppsAndRateButtonsEachShowTheGateAndNothingMore) {
    Open("MainMenu");
    for (const char* button : {"Parents", "MoreApps", "Rate"}) {
        // Cleared for each button, so that the list checked below holds just what this tap causes.
        analytics().ClearSent();
        TapOn(button);
        EXPECT_TRUE(Gate().isOpen()) << button;
        EXPECT_EQ(t->sceneName(), "MainMenu") << button;
        EXPECT_TRUE(t->Get<platform::Links>().opened().empty()) << button;
        EXPECT_FALSE(settings().HasKey(keys::LastScene)) << button;
        EXPECT_FALSE(settings().HasKey(keys::MoreAppsClicks)) << button;
        EXPECT_TRUE(analytics().sent().empty()) << button;
        // Closing starts no wait, which is why the next button in the loop can open the gate at
        // once.
        TapOn("Close");
        EXPECT_FALSE(Gate().isOpen()) << button;
    }
    EXPECT_EQ(Logged("Wrong Answer"), 0u) << "closing is no wrong answer";
}

TEST_F(ParentalGateTest, EveryQuestionIsAProductOfTwoDigitsWithFactorsFromTwoToNine) {
    Open("MainMenu");
    std::set<int> factors;
    // Each round gives two factors, 600 in all, so every factor has ample chance to turn up in the
    // set checked at the end.
    for (int question = 0; question < 300; ++question) {
        Gate().GenerateEquationCall("ParentsPage");
        const menus::ParentalGate& gate = Gate();
        ASSERT_EQ(gate.result, gate.firstNo * gate.secondNo);
        // 2 x 5 = 10 is the smallest product allowed; a pair such as 2 x 4 = 8 must not come up.
        ASSERT_GE(gate.result, 10) << "a product of one digit gives itself away";
        EXPECT_EQ(gate.equation->text,
                  std::to_string(gate.firstNo) + " x " + std::to_string(gate.secondNo) + " =");
        EXPECT_EQ(GateAnswer(), std::to_string(gate.result));
        for (const auto& box : gate.typedDigits) EXPECT_EQ(box->text, "");
        factors.insert(gate.firstNo);
        factors.insert(gate.secondNo);
    }
    // Equality checks both sides: no factor outside 2 to 9 came up, and none of the eight was
    // missed.
    EXPECT_EQ(factors, (std::set<int>{2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(ParentalGateTest, TheProductTypedAndConfirmedDoesWhatEachButtonDidBeforeItHadAGate) {
    struct Case {
        const char* button;
        const char* scene;
        const char* event;
    };
    for (const Case& c :
         {Case{"Parents", "ParentsPage", "info_button"}, Case{"MoreApps", "MoreApps", "more_apps_button"},
          Case{"Rate", "MainMenu", "rate_button"}}) {
        Open("MainMenu");
        TapOn(c.button);
        const std::string answer = GateAnswer();
        // Typed without confirming, so that both digit boxes can be read before the tick is
        // tapped.
        TypeOnTheGate(answer, false);
        EXPECT_EQ(Gate().typedDigits[0]->text + Gate().typedDigits[1]->text, answer) << c.button;
        TapOn(Gate().confirmKey->gameObject());
        t.StepFrames(1);
        EXPECT_EQ(t->sceneName(), c.scene) << c.button;
        EXPECT_EQ(analytics().sent().back(),
                  (platform::AnalyticsEvent{"SelectContent", "footer_button_clicked", c.event}));
    }
    EXPECT_EQ(Logged("Correct Answer"), 3u);
    EXPECT_EQ(settings().GetString(keys::LastScene), "MainMenu");
    // The rounds for Parents and Rate leave this count alone, so three answered gates give 1.
    EXPECT_EQ(settings().GetInt(keys::MoreAppsClicks, 0), 1) << "the visit counts once the gate is answered";
    EXPECT_THAT(t->Get<platform::Links>().opened(), ::testing::ElementsAre(core::defaults::RateAppLink));
}

TEST_F(ParentalGateTest, AGrownUpMayTypeTheProductOnTheKeyboardAndConfirmWithEnter) {
    for (const SDL_Keycode enter : {SDLK_RETURN, SDLK_KP_ENTER}) {
        Open("MainMenu");
        OpenWithTheLock();
        const std::string answer = GateAnswer();
        // One digit from the top row, one from the number pad.
        PressKey(SDLK_0 + (answer[0] - '0'));
        // SDL numbers the pad's keys from 1 to 9 with 0 after them, so a zero needs its own case.
        // For the answer 42 the top row sends SDLK_0 + 4 and the pad SDLK_KP_1 + 1, which is
        // SDLK_KP_2; for 40 the pad sends SDLK_KP_0.
        PressKey(answer[1] == '0' ? SDLK_KP_0 : SDLK_KP_1 + (answer[1] - '1'));
        PressKey(enter);
        EXPECT_EQ(t->sceneName(), "ParentsPage");
    }
}

TEST_F(ParentalGateTest, EveryOtherPressIsAWrongAnswerThatClosesTheGate) {
    struct Case {
        const char* what;
        std::function<void()> press;
    };
    // The third digit, the taps beside the keys and the two keyboard presses end the question by
    // themselves, without the tick.
    const Case kCases[] = {
        {"a wrong product", [this] { AnswerWrong(); }},
        {"the tick after one digit", [this] { TypeOnTheGate(GateAnswer().substr(0, 1)); }},
        {"a third digit", [this] { TypeOnTheGate(GateAnswer() + "1", false); }},
        {"the tick alone", [this] { TypeOnTheGate(""); }},
        {"the card beside the keys",
         [this] {
             Tap({960, 860});
         }},
        {"the dimmed screen round the card",
         [this] {
             Tap({60, 540});
         }},
        {"a letter on the keyboard", [this] { PressKey(SDLK_k); }},
        {"the space bar", [this] { PressKey(SDLK_SPACE); }},
    };
    for (const Case& c : kCases) {
        Open("MainMenu");
        // Ends the wait left by the case before; without it the lock would still be resting and
        // the gate would not open.
        Wait().RightAnswerGiven();
        OpenWithTheLock();
        // The log keeps the lines of earlier cases, so the check below is for one more than
        // before.
        const std::size_t wrong = Logged("Wrong Answer");
        c.press();
        t.StepFrames(1);
        EXPECT_FALSE(Gate().isOpen()) << c.what;
        EXPECT_EQ(Logged("Wrong Answer"), wrong + 1) << c.what;
        EXPECT_EQ(t->sceneName(), "MainMenu") << c.what;
        EXPECT_TRUE(Wait().waiting()) << c.what;
    }
    EXPECT_EQ(Logged("Correct Answer"), 0u);
    EXPECT_TRUE(t->Get<platform::Links>().opened().empty());
}

TEST_F(ParentalGateTest, AfterEachWrongAnswerInARowTheButtonsRestLongerUntilARightAnswer) {
    Open("MainMenu");
    // The second 60 shows that the wait stops growing after the third wrong answer. Each round
    // waits its time out, yet the row goes on, since only a right answer ends it.
    for (const double seconds : {5.0, 15.0, 60.0, 60.0}) {
        OpenWithTheLock();
        AnswerWrong();
        EXPECT_EQ(LitDots(), 0) << seconds;
        for (const char* button : {"Parents", "MoreApps", "Rate"}) {
            TapOn(button);
            EXPECT_FALSE(Gate().isOpen()) << button << " resting after " << seconds;
        }
        // Six dots are half the ring, so one dot stands for a twelfth of the wait. With 5 seconds
        // the sixth lights at 2.5 and the seventh at about 2.9; the extra 0.1 lands between them
        // and leaves room for the frames the taps took.
        t.StepSeconds(seconds / 2 + 0.1);
        EXPECT_EQ(LitDots(), 6) << "half the wait, half the ring";
        // The two steps add up to the whole wait less 0.3 seconds, 4.7 of 5, so the wait still
        // runs; the 0.4 below carries it past the end.
        t.StepSeconds(seconds / 2 - 0.4);
        EXPECT_TRUE(Wait().waiting()) << seconds;
        t.StepSeconds(0.4);
        EXPECT_FALSE(Wait().waiting()) << seconds;
        EXPECT_EQ(LitDots(), -1);
    }
    OpenWithTheLock();
    AnswerTheGate();
    t.StepFrames(1);
    ASSERT_EQ(t->sceneName(), "ParentsPage");
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(settings().GetInt(keys::ParentalGateWrongAnswers, -1), 0);
    Open("MainMenu");
    OpenWithTheLock();
    AnswerWrong();
    EXPECT_EQ(menus::GateWait::WaitSeconds(Wait().wrongAnswersInARow()), 5) << "a right answer ended the row";
}

TEST_F(ParentalGateTest, QuittingOrLeavingTheScreenDoesNotShortenTheWait) {
    Open("MainMenu");
    // The first wrong answer costs 5 seconds, waited out with 5.1. The second costs 15, and that
    // wait is left running.
    for (int i = 0; i < 2; ++i) {
        OpenWithTheLock();
        AnswerWrong();
        if (i == 0) t.StepSeconds(5.1);
    }
    t.StepSeconds(4);
    Restart();
    Open("MainMenu");
    ASSERT_TRUE(Wait().waiting());
    // 15 seconds less the 4 stepped before the restart leave 11; the margin takes in the frames
    // run while scenes open.
    EXPECT_NEAR(Wait().waitLeft(), 11, 1);
    // This scene has no gate, so going there and back shows that the wait is kept outside the
    // gate's own scene.
    Open("CarSelect");
    Open("MainMenu");
    EXPECT_NEAR(Wait().waitLeft(), 11, 1) << "the wait goes on where the gate is";
    t.StepSeconds(11.1);
    EXPECT_FALSE(Wait().waiting());
    OpenWithTheLock();
}

TEST_F(ParentalGateTest, AbsurdStoredWaitsReadAsTheNearestSensibleOnes) {
    struct Case {
        std::function<void(platform::SettingsStore&)> store;
        double waitLeft;
    };
    // The stored row of wrong answers caps the stored wait: with no wrong answer 100000 seconds
    // become 0, with two they become 15, the wait a second wrong answer earns.
    const Case kCases[] = {
        {[](platform::SettingsStore& s) { s.SetInt(keys::ParentalGateWaitSeconds, 100000); }, 0},
        {[](platform::SettingsStore& s) {
             s.SetInt(keys::ParentalGateWrongAnswers, 2);
             s.SetInt(keys::ParentalGateWaitSeconds, 100000);
         },
         15},
        {[](platform::SettingsStore& s) {
             // Text that holds a number reads as that number. A row of nine allows up to 60
             // seconds, so 40 stands as it is.
             s.SetString(keys::ParentalGateWrongAnswers, "9");
             s.SetString(keys::ParentalGateWaitSeconds, "40");
         },
         40},
        {[](platform::SettingsStore& s) {
             s.SetInt(keys::ParentalGateWrongAnswers, -4);
             s.SetInt(keys::ParentalGateWaitSeconds, -30);
         },
         0},
    };
    for (const Case& c : kCases) {
        // Stored while no gate is on screen, which would store its own wait as it goes.
        Open("CarSelect");
        c.store(settings());
        Open("MainMenu");
        EXPECT_NEAR(Wait().waitLeft(), c.waitLeft, 0.05);
    }
}

TEST_F(ParentalGateTest, TheBackKeyClosesAnOpenGateBeforeItQuits) {
    Open("MainMenu");
    OpenWithTheLock();
    PressBack();
    EXPECT_FALSE(Gate().isOpen());
    EXPECT_FALSE(t->app().quitRequested());
    EXPECT_EQ(Logged("Wrong Answer"), 0u);
    PressBack();
    EXPECT_TRUE(t->app().quitRequested());
}

TEST_F(ParentalGateTest, NothingTheGameWritesHoldsTheAnswer) {
    Open("MainMenu");
    std::set<std::string> asked;
    for (int question = 0; question < 3; ++question) {
        TapOn("MoreApps");
        asked.insert(Gate().equation->text);
        asked.insert(GateAnswer());
        // The last question is answered rightly, so that the traces of both outcomes are searched.
        if (question < 2) {
            AnswerWrong();
            // Sixty seconds outlast the waits after the first and second wrong answer, 5 and 15,
            // so the next tap opens the gate.
            t.StepSeconds(60);
        } else {
            AnswerTheGate();
            t.StepFrames(1);
        }
    }
    ASSERT_EQ(t->sceneName(), "MoreApps");
    std::vector<std::string> written = t.log().lines();
    for (const auto& event : analytics().sent()) written.push_back(event.parameter + " " + event.value);
    for (std::string_view key : {keys::ParentalGateWrongAnswers, keys::ParentalGateWaitSeconds})
        written.push_back(std::to_string(settings().GetInt(key, 0)));
    for (const std::string& secret : asked) {
        // The secret has to stand as a whole number: 12 is found in "got 12." but not in 120 or
        // 312. An equation such as "3 x 4 =" holds no character special to a regex, so it can go
        // in as it is.
        const std::regex whole("(^|[^0-9])" + secret + "($|[^0-9])");
        for (const std::string& line : written) EXPECT_FALSE(std::regex_search(line, whole)) << line;
    }
    EXPECT_EQ(GateAnswer(), "") << "the hook answers only while a gate asks";
}

TEST_F(ParentalGateTest, AGateLeftUntouchedForAMinuteCloses) {
    Open("MainMenu");
    OpenWithTheLock();
    t.StepSeconds(40);
    TypeOnTheGate(GateAnswer().substr(0, 1), false);
    // By now the gate has been open for 99 seconds, but just 59 have passed since the digit was
    // typed. The 1.5 below makes 60.5 and closes it.
    t.StepSeconds(59);
    EXPECT_TRUE(Gate().isOpen()) << "a touch starts the minute again";
    t.StepSeconds(1.5);
    EXPECT_FALSE(Gate().isOpen());
    EXPECT_EQ(Logged("Wrong Answer"), 0u);
}

}  // namespace
