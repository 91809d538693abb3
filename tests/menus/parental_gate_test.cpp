/*
 * Tests the multiplication question that stands between the main menu's footer buttons and what
 * they lead to. A button opens the gate, the next frame draws a question, and a tap on an answer
 * either brings a new question a frame later or carries out what the button was for. The tests
 * read the gate's public fields to know the right button, and count log lines to see which handler
 * ran. Many of them turn on single frames, so the number of frames stepped between two actions is
 * part of what they check.
 */
#include "menus/parents/parental_gate.h"

#include <gmock/gmock.h>

#include <set>
#include <string>

#include "core/settings/keys.h"
#include "hub_fixture.h"
#include "platform/services/links.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace {

namespace keys = core::keys;
using menus_testing::HubTest;

class ParentalGateTest : public HubTest {
  protected:
    // Also finds the gate while it is closed, which the tests rely on when they ask isOpen() after
    // closing it.
    menus::ParentalGate& Gate() { return *t->FindObjectOfType<menus::ParentalGate>(true); }
    // Opens the gate as its button would and lets the question be drawn.
    void OpenGate(const char* target = "ParentsPage") {
        Gate().GenerateEquationCall(target);
        // The call alone leaves the buttons as they were; the new question and its handlers arrive
        // with this frame.
        t.StepFrames(1);
    }
    // Needs a question to have been drawn, because std::stoi throws on a text that does not begin
    // with a number.
    std::vector<int> ShownAnswers() {
        std::vector<int> shown;
        for (const auto& text : Gate().answersTexts) shown.push_back(std::stoi(text->text));
        return shown;
    }
    platform::SceneObject& AnswerButton(int index) { return Gate().answersButtons.at(index)->gameObject(); }
    // Takes the button after the right one and wraps at the end: with three buttons and the right
    // one at 2, (2 + 1) % 3 gives 0. With two or more buttons it can never be the right one.
    int AWrongButton() { return (Gate().buttonAnswer + 1) % static_cast<int>(Gate().answersButtons.size()); }
    // Counts from the start of the log, so a test that cares about one step takes the count before
    // it and compares.
    std::size_t Logged(const char* line) { return t.log().Matching(line).size(); }
};

TEST_F(ParentalGateTest, TheLockMoreAppsAndRateButtonsEachShowTheGateAndNothingMore) {
    Open("MainMenu");
    for (const char* button : {"Parents", "MoreApps", "Rate"}) {
        analytics().ClearSent();
        TapOn(button);
        // Two frames leave time for a scene change or an opened link to show, had the tap done
        // more than open the gate.
        t.StepFrames(2);
        EXPECT_TRUE(Gate().isOpen()) << button;
        EXPECT_EQ(t->sceneName(), "MainMenu") << button;
        EXPECT_TRUE(t->Get<platform::Links>().opened().empty()) << button;
        EXPECT_FALSE(settings().HasKey(keys::LastScene)) << button;
        EXPECT_FALSE(settings().HasKey(keys::MoreAppsClicks)) << button;
        EXPECT_TRUE(analytics().sent().empty()) << button;
        TapOn("Close");
        EXPECT_FALSE(Gate().isOpen()) << button;
    }
}

TEST_F(ParentalGateTest, EveryQuestionHasExactlyOneRightAnswerAndWrongOnesOfTwoDigits) {
    Open("MainMenu");
    std::set<int> firstFactors, secondFactors;
    // If the ten values of a factor are drawn evenly, the chance of missing a given one in 300
    // questions is 0.9 to the power 300, far below one in a billion.
    for (int question = 0; question < 300; ++question) {
        OpenGate();
        const menus::ParentalGate& gate = Gate();
        ASSERT_EQ(gate.result, gate.firstNo * gate.secondNo);
        EXPECT_EQ(gate.equation->text,
                  std::to_string(gate.firstNo) + " x " + std::to_string(gate.secondNo) + " =");
        firstFactors.insert(gate.firstNo);
        secondFactors.insert(gate.secondNo);
        const std::vector<int> shown = ShownAnswers();
        for (int i = 0; i < static_cast<int>(shown.size()); ++i) {
            if (i == gate.buttonAnswer) {
                EXPECT_EQ(shown[i], gate.result);
                continue;
            }
            EXPECT_NE(shown[i], gate.result);
            // Wrong answers are drawn from 10 to 99, and a draw equal to the product is shown as
            // one less. Only a product of 10 can therefore push a wrong answer down to 9; a
            // product of 12, say, gives 11.
            EXPECT_GE(shown[i], gate.result == 10 ? 9 : 10);
            EXPECT_LE(shown[i], 99);
        }
    }
    EXPECT_EQ(firstFactors.size(), 10u);
    EXPECT_EQ(secondFactors.size(), 10u);
    EXPECT_EQ(*firstFactors.rbegin(), 9);
}

TEST_F(ParentalGateTest, OnlyTheButtonShowingTheProductRunsTheRightAnswer) {
    Open("MainMenu");
    OpenGate();
    const menus::ParentalGate& gate = Gate();
    ASSERT_GE(gate.answersButtons.size(), 3u);
    // Within one frame every button still carries this question's handler.
    for (int i = 0; i < static_cast<int>(gate.answersButtons.size()); ++i) {
        // Invoked directly and not tapped: a tap would step frames, and after a wrong one the
        // buttons stop taking taps until the next question.
        if (i != gate.buttonAnswer) gate.answersButtons[i]->onClick.Invoke();
    }
    EXPECT_EQ(Logged("Wrong Answer"), gate.answersButtons.size() - 1);
    EXPECT_EQ(Logged("Correct Answer"), 0u);
    // The wrong answers before it in the same frame do not take the right one's effect away: the
    // target scene still loads.
    gate.answersButtons[gate.buttonAnswer]->onClick.Invoke();
    EXPECT_EQ(Logged("Correct Answer"), 1u);
    t.StepFrames(1);
    EXPECT_EQ(t->sceneName(), "ParentsPage");
}

TEST_F(ParentalGateTest, ZeroTimesFiveHasTheRightAnswerZeroAndWrongAnswersOfTwoDigits) {
    Open("MainMenu");
    bool seen = false;
    // The limit keeps the loop from running for ever if the pair is never drawn. With even draws
    // it comes up about once in a hundred questions.
    for (int question = 0; question < 5000 && !seen; ++question) {
        OpenGate();
        if (Gate().firstNo != 0 || Gate().secondNo != 5) continue;
        seen = true;
        const std::vector<int> shown = ShownAnswers();
        for (int i = 0; i < static_cast<int>(shown.size()); ++i) {
            if (i == Gate().buttonAnswer) {
                EXPECT_EQ(shown[i], 0);
            } else {
                // A product of 0 lies outside the range of the wrong draws, so none can equal it
                // and the one-less rule never leads to -1.
                EXPECT_THAT(shown[i], ::testing::AllOf(::testing::Ge(10), ::testing::Le(99)));
            }
        }
    }
    EXPECT_TRUE(seen) << "no 0 x 5 in 5000 questions";
}

TEST_F(ParentalGateTest, AWrongDrawEqualToTheProductShowsOneLessSoTenShowsAsNine) {
    Open("MainMenu");
    bool sawNine = false;
    // Two rare things have to meet, a product of 10 and a wrong draw of 10, hence the high limit.
    // The loop ends at the first one seen.
    for (int question = 0; question < 20000 && !sawNine; ++question) {
        OpenGate();
        if (Gate().result != 10) continue;
        const std::vector<int> shown = ShownAnswers();
        for (int i = 0; i < static_cast<int>(shown.size()); ++i) {
            // Draws start at 10, so a 9 on a wrong button can only be a 10 that was lowered.
            if (i != Gate().buttonAnswer && shown[i] == 9) sawNine = true;
        }
    }
    EXPECT_TRUE(sawNine);
}

TEST_F(ParentalGateTest, AWrongAnswerBringsANewQuestionAFrameLaterAndTheRightOneOpensTheParentsPage) {
    Open("MainMenu");
    TapOn("Parents");
    t.StepFrames(1);
    // Opening the gate has already logged a question, so the later checks count from here.
    const std::size_t questionsBefore = Logged("Parental gate:");
    // The tap takes two frames, press and release, and the answer counts in the second. The checks
    // right after it therefore see the gate before the next question is drawn.
    TapOn(AnswerButton(AWrongButton()));
    EXPECT_EQ(Logged("Wrong Answer"), 1u);
    EXPECT_EQ(Logged("Parental gate:"), questionsBefore) << "the new question comes a frame later";
    EXPECT_FALSE(Gate().answersButtons[0]->interactable) << "the old answers no longer count";
    t.StepFrames(1);
    EXPECT_EQ(Logged("Parental gate:"), questionsBefore + 1);
    EXPECT_TRUE(Gate().isOpen());
    EXPECT_TRUE(Gate().answersButtons[0]->interactable);
    EXPECT_EQ(t->sceneName(), "MainMenu");

    // The right button is read again, because the new question may have put the product somewhere
    // else.
    TapOn(AnswerButton(Gate().buttonAnswer));
    EXPECT_EQ(Logged("Correct Answer"), 1u);
    t.StepFrames(1);
    EXPECT_EQ(t->sceneName(), "ParentsPage");
    EXPECT_EQ(settings().GetString(keys::LastScene), "MainMenu");
    EXPECT_EQ(analytics().sent().back(),
              (platform::AnalyticsEvent{"SelectContent", "footer_button_clicked", "info_button"}));
}

TEST_F(ParentalGateTest, TheRightAnswerDoesWhatEachButtonDidBeforeItHadAGate) {
    struct Case {
        const char* button;
        const char* scene;
        const char* event;
    };
    for (const Case& c :
         {Case{"MoreApps", "MoreApps", "more_apps_button"}, Case{"Rate", "MainMenu", "rate_button"}}) {
        Open("MainMenu");
        TapOn(c.button);
        t.StepFrames(1);
        // Taken after the tap that opened the gate, so the one sound expected below belongs to the
        // answer.
        const std::size_t sounds = ButtonSounds();
        TapOn(AnswerButton(Gate().buttonAnswer));
        t.StepFrames(1);
        EXPECT_EQ(t->sceneName(), c.scene) << c.button;
        EXPECT_EQ(ButtonSounds() - sounds, 1u) << c.button;
        EXPECT_EQ(analytics().sent().back(),
                  (platform::AnalyticsEvent{"SelectContent", "footer_button_clicked", c.event}));
    }
    // Both rounds have run by now: the one for the apps page counted a single visit, and the one
    // for rating opened the only link and stayed on the main menu.
    EXPECT_EQ(settings().GetInt(keys::MoreAppsClicks, 0), 1) << "the visit counts once the gate is answered";
    EXPECT_THAT(t->Get<platform::Links>().opened(), ::testing::ElementsAre(core::defaults::RateAppLink));
    EXPECT_FALSE(Gate().isOpen());
}

TEST_F(ParentalGateTest, TheBackKeyClosesAnOpenGateBeforeItQuits) {
    Open("MainMenu");
    TapOn("Parents");
    t.StepFrames(1);
    PressBack();
    EXPECT_FALSE(Gate().isOpen());
    EXPECT_FALSE(t->app().quitRequested());
    // With the gate closed the same key now reaches the main menu, where it asks the program to
    // quit.
    PressBack();
    EXPECT_TRUE(t->app().quitRequested());
}

TEST_F(ParentalGateTest, AnAnswerTappedBeforeTheQuestionIsDrawnCountsForNothing) {
    Open("MainMenu");
    OpenGate();
    // Kept from the first question, since that is the answer the buttons go on showing after the
    // gate is opened again.
    const int right = Gate().buttonAnswer;
    TapOn("Close");
    // Opened again, the buttons still show the last question until the next frame draws a new one.
    Gate().GenerateEquationCall("ParentsPage");
    // The pointer calls go straight to the button, because TapOn would step a frame between press
    // and release and so draw the new question first.
    Gate().answersButtons[right]->PointerDown();
    Gate().answersButtons[right]->PointerUp(true);
    EXPECT_EQ(Logged("Correct Answer"), 0u);
    t.StepFrames(2);
    EXPECT_EQ(t->sceneName(), "MainMenu");
}

}  // namespace
