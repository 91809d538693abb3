/*
 * Drives buttons and toggles with simulated touches and checks both the events they raise and the
 * state they show. The button tests share a fixture whose listeners count presses, releases and
 * clicks, so a test injects touches and then compares the counts. The toggle tests record each
 * value their listeners hear, in order, which also shows that silent changes stay silent.
 * Positions matter throughout: each touch is chosen to land inside or outside a known rectangle.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/ui/selectable.h"
#include "ui_fixture.h"

namespace {

using platform::Button;
using platform::TouchPhase;
using platform::Vector2;

// The button is centred on (500, 500) and 200 wide and high, so it covers 400 to 600 on both axes.
// GoogleTest builds a new fixture for each test, so the counts start at zero every time.
class ButtonTest : public ui_testing::UiTest {
  protected:
    // The base class is constructed before the members, so Element can already be used to bind the
    // reference. The listeners capture this and write to the counts, which are initialised by the
    // time the body runs.
    ButtonTest() : button(Element("Play", {500, 500}, {200, 200}).AddComponent<Button>()) {
        button.onClick.AddListener([this] { ++clicks; });
        button.onPress.AddListener([this] { ++presses; });
        button.onRelease.AddListener([this] { ++releases; });
    }
    Button& button;
    int clicks = 0, presses = 0, releases = 0;
};

TEST_F(ButtonTest, PressAndReleaseOnTheButtonClicks) {
    Touch(TouchPhase::Began, {450, 520});
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(button.showsPressed());
    // The finger lifts at a different point from where it landed, but still within 400 to 600, and
    // that is enough for a click.
    Touch(TouchPhase::Ended, {560, 480});
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button.showsPressed());
}

TEST_F(ButtonTest, DraggingOffThenReleasingDoesNotClick) {
    Touch(TouchPhase::Began, {500, 500});
    Touch(TouchPhase::Moved, {900, 500});
    EXPECT_FALSE(button.showsPressed()) << "the pressed look goes while the finger is off the button";
    // Coming back with the same finger restores the pressed look without a second press: presses
    // is still 1 at the end.
    Touch(TouchPhase::Moved, {550, 500});
    EXPECT_TRUE(button.showsPressed());
    Touch(TouchPhase::Moved, {900, 500});
    Touch(TouchPhase::Ended, {900, 500});
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, AQuickPressThatMovesOffInItsFrameStillPressesTheButton) {
    // Both touches are queued before a single StepFrames, so landing and moving off fall in the
    // same frame. The first frame must still act on the landing point; the move to x = 650, beyond
    // the edge at 600, shows only in the second.
    input->InjectTouch(0, TouchPhase::Began, Screen({500, 500}));
    input->InjectTouch(0, TouchPhase::Moved, Screen({650, 500}));
    engine.StepFrames(1);
    EXPECT_EQ(presses, 1) << "pressed where the finger landed";
    EXPECT_TRUE(button.showsPressed());
    engine.StepFrames(1);
    EXPECT_FALSE(button.showsPressed()) << "the finger has left it since";
    Touch(TouchPhase::Moved, {520, 500});
    Touch(TouchPhase::Ended, {520, 500});
    EXPECT_EQ(clicks, 1);
}

// A touch belongs to where it began: sliding onto the button raises no press, and so lifting there
// raises neither a release nor a click.
TEST_F(ButtonTest, PressingElsewhereAndReleasingOnTheButtonDoesNotClick) {
    Touch(TouchPhase::Began, {1500, 500});
    Touch(TouchPhase::Moved, {500, 500});
    Touch(TouchPhase::Ended, {500, 500});
    EXPECT_EQ(presses + releases + clicks, 0);
}

TEST_F(ButtonTest, ALabelOnTheButtonPassesThePressToIt) {
    // Placed within its parent, the label sits at the middle of the 200-wide button, so the tap at
    // (500, 500) lands on the label first.
    Element("Label", {100, 100}, {80, 80}, &button.gameObject());
    Tap({500, 500});
    EXPECT_EQ(clicks, 1);
}

// Each state is undone before the next is set, so each tap is blocked by one cause alone. The last
// tap, with everything restored, shows that the zero counts did not come from a tap that missed.
TEST_F(ButtonTest, NotInteractableDisabledOrInactiveRaisesNothing) {
    button.interactable = false;
    Tap({500, 500});
    button.interactable = true;
    button.SetEnabled(false);
    Tap({500, 500});
    button.SetEnabled(true);
    button.gameObject().SetActive(false);
    Tap({500, 500});
    EXPECT_EQ(presses + releases + clicks, 0);
    button.gameObject().SetActive(true);
    Tap({500, 500});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ANonInteractableButtonStillShieldsWhatIsBehindIt) {
    auto& behind = engine->CreateObject("Behind", &canvas->transform());
    // It was created after the button, so it has to be moved to the first place among its siblings
    // to lie behind it.
    behind.transform().SetSiblingIndex(0);
    // Covers 300 to 700 on both axes, a margin of 100 around the button. The point (500, 500) is
    // therefore in both, while (350, 350) is only in this one.
    platform::RectTransform::Of(behind).Place({0, 0}, {0, 0}, {500, 500}, {400, 400});
    behind.AddComponent<platform::Image>();
    int behindClicks = 0;
    behind.AddComponent<Button>().onClick.AddListener([&] { ++behindClicks; });
    button.interactable = false;
    Tap({500, 500});
    EXPECT_EQ(behindClicks, 0);
    Tap({350, 350});
    EXPECT_EQ(behindClicks, 1);
}

TEST_F(ButtonTest, ListenersCanBeRemoved) {
    int other = 0;
    // The id returned by AddListener removes this one listener and leaves the fixture's own in
    // place: after two taps other is 1 and clicks is 2.
    const int id = button.onClick.AddListener([&] { ++other; });
    Tap({500, 500});
    button.onClick.RemoveListener(id);
    Tap({500, 500});
    EXPECT_EQ(other, 1);
    EXPECT_EQ(clicks, 2);
    // The release listener is kept on purpose. The third tap raises releases to 3 while clicks and
    // presses stay at 2, so the tap did reach the button.
    button.onClick.RemoveAllListeners();
    button.onPress.RemoveAllListeners();
    Tap({500, 500});
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(releases, 3);
}

TEST_F(ButtonTest, AListenerMayRemoveItselfWhileTheClickRuns) {
    int once = 0;
    // Declared before the listener is added because the lambda captures it by reference and reads
    // it only when the click runs, after the assignment.
    int id = 0;
    id = button.onClick.AddListener([&] {
        ++once;
        button.onClick.RemoveListener(id);
    });
    Tap({500, 500});
    Tap({500, 500});
    EXPECT_EQ(once, 1);
    EXPECT_EQ(clicks, 2);
}

class ToggleTest : public ui_testing::UiTest {};

TEST_F(ToggleTest, ClicksFlipItAndListenersHearEachChange) {
    auto& toggle = Element("Dot", {100, 100}, {160, 160}).AddComponent<platform::Toggle>();
    auto& check = *Element("Check", {80, 80}, {50, 50}, &toggle.gameObject()).GetComponent<platform::Image>();
    toggle.graphic = &check;
    // Sets a known starting state, off, before the listener is added.
    toggle.SetIsOnWithoutNotify(false);
    std::vector<bool> heard;
    toggle.onValueChanged.AddListener([&](bool on) { heard.push_back(on); });
    Tap({100, 100});
    EXPECT_TRUE(toggle.isOn());
    EXPECT_TRUE(check.enabled());
    Tap({100, 100});
    EXPECT_FALSE(toggle.isOn());
    EXPECT_FALSE(check.enabled());
    // Neither of these calls may be heard: the first sets the value the toggle already has, the
    // second changes it silently. That leaves only the two taps in heard.
    toggle.SetIsOn(false);
    toggle.SetIsOnWithoutNotify(true);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

TEST_F(ToggleTest, InAGroupTurningOneOnTurnsTheOthersOffAndTheOneOnStaysOn) {
    auto& group = Element("Tabs", {500, 500}, {900, 200}).AddComponent<platform::ToggleGroup>();
    std::vector<platform::Toggle*> tabs;
    std::vector<std::pair<int, bool>> heard;
    for (int i = 0; i < 3; ++i) {
        const std::string name = "Tab" + std::to_string(i);
        // The tabs are centred at x = 200, 500 and 800 and are 200 wide, so the taps at 800 fall
        // on the last one.
        auto& tab =
            Element(name.c_str(), {200 + 300.0f * i, 500}, {200, 160}).AddComponent<platform::Toggle>();
        group.Add(tab);
        // The index is captured by value, as the loop variable is gone by the time a tap calls the
        // listener.
        tab.onValueChanged.AddListener([&heard, i](bool on) { heard.emplace_back(i, on); });
        tabs.push_back(&tab);
    }
    // Turned on silently after the listeners are in place, so heard does not begin with {0, true}.
    tabs[0]->SetIsOnWithoutNotify(true);
    Tap({800, 500});
    EXPECT_FALSE(tabs[0]->isOn());
    EXPECT_TRUE(tabs[2]->isOn());
    Tap({800, 500});
    EXPECT_TRUE(tabs[2]->isOn()) << "a click on the one that is on leaves it on";
    // The order counts: the old tab reports off before the new one reports on. The second tap adds
    // no entry.
    EXPECT_EQ(heard, (std::vector<std::pair<int, bool>>{{0, false}, {2, true}}));
}

}  // namespace
