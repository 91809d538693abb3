// When the wheel may turn: once every 12 hours from the press, by the clock, whatever the stored date.
#include <chrono>

#include "spin_fixture.h"

namespace spin_testing {
namespace {

using std::chrono::hours;
using std::chrono::seconds;
namespace keys = core::keys;

// Plays the wheel through taps and a clock that the tests advance, then reads the outcome from the
// button, the text for the time left, the recorded sounds and the date stored under SpinWheelDate.
// That stored date carries the wait from one opening to the next. So a test can start a wait by
// pressing the button or by writing a date itself, and opening the wheel then shows whether it is
// available or waiting.
TEST_F(SpinTest, AFreshInstallCanSpinAndThePressStartsTheWait) {
    menus::SpinTheWheel& wheel = OpenWheel();
    ASSERT_TRUE(Available(wheel));
    TapSpin();
    EXPECT_FALSE(wheel.spinButton->interactable) << "one spin per opening";
    EXPECT_FALSE(wheel.backButton->activeSelf()) << "the back button hides while the wheel turns";
    EXPECT_EQ(Plays("button_pop"), 1u);
    EXPECT_EQ(Plays("wheel_ratchet"), 1u);
    EXPECT_EQ(t->Get<platform::Analytics>().sent().back(),
              (platform::AnalyticsEvent{"SelectContent", "spin_wheel", "daily"}));
    const auto stored = clock().ParseGeneral(settings().GetString(keys::SpinWheelDate));
    ASSERT_TRUE(stored);
    EXPECT_EQ(*stored, clock().Now());
    EXPECT_EQ(settings().GetString(keys::SpinWheelDate), clock().FormatGeneral(clock().Now()));
}

TEST_F(SpinTest, WithinTwelveHoursOfThePressTheWheelWaitsAndAtTwelveItTurnsAgain) {
    OpenWheel();
    TapSpin();
    // One second of the 12 hours is left, and it shows as 1 min: a started minute counts as a
    // whole one.
    clock().Advance(hours(12) - seconds(1));
    menus::SpinTheWheel& waiting = OpenWheel();
    ASSERT_TRUE(Waiting(waiting));
    EXPECT_EQ(waiting.hoursLeftText->text, "1 min");
    // The clock has moved 11:59:59 since the press, so a second spin would store a different text
    // and the comparison would catch it.
    const std::string stored = settings().GetString(keys::SpinWheelDate);
    TapSpin();
    EXPECT_EQ(settings().GetString(keys::SpinWheelDate), stored) << "a waiting wheel does not spin";
    EXPECT_EQ(Plays("wheel_ratchet"), 1u);
    EXPECT_EQ(Plays("button_pop"), 2u) << "the tap on the sleeping wheel is answered";
    Tap({140, 940});
    EXPECT_EQ(t->sceneName(), "MainMenu") << "the way back stays open above the come-back-later picture";

    clock().Advance(seconds(1));
    EXPECT_TRUE(Available(OpenWheel())) << "at exactly 12 hours";
}

TEST_F(SpinTest, TheWaitTellsAParentTheTimeLeft) {
    settings().SetString(keys::SpinWheelDate,
                         clock().FormatGeneral(clock().Now() - hours(1) - std::chrono::minutes(30)));
    EXPECT_EQ(OpenWheel().hoursLeftText->text, "10 h 30 min");
}

TEST_F(SpinTest, SwitchingFromGermanToTheCLocaleAndBackKeepsTheWait) {
    const auto now = clock().Now();
    auto useLocale = [this, now](const char* locale) {
        auto& switched = t->Provide(std::make_unique<platform::Clock>(locale));
        // Both sides are true for C and both false for German. If the German locale is asked for
        // and the clock reports C, the sides differ and the check fails.
        ASSERT_EQ(switched.localeName() == "C", std::string_view(locale) == "C")
            << "no " << locale << " locale: run scripts/setup.sh --test";
        switched.StopAt(now);
    };
    useLocale("de_DE.UTF-8");
    // Stored once in the German clock's form, one hour back, so the C clock has to read a text it
    // did not write and still find 11 of the 12 hours left.
    settings().SetString(keys::SpinWheelDate, clock().FormatGeneral(now - hours(1)));
    for (const char* locale : {"C", "de_DE.UTF-8"}) {
        useLocale(locale);
        menus::SpinTheWheel& wheel = OpenWheel();
        EXPECT_TRUE(Waiting(wheel)) << locale;
        EXPECT_EQ(wheel.hoursLeftText->text, "11 h 00 min") << locale;
    }
}

TEST_F(SpinTest, ADateInNoFormTheGameWritesCountsAsNeverSpunWithOneLogLine) {
    settings().SetString(keys::SpinWheelDate, "2026-12-24T17:55:34");
    EXPECT_TRUE(Available(OpenWheel()));
    EXPECT_EQ(t.log().Matching("2026-12-24T17:55:34").size(), 1u);
}

TEST_F(SpinTest, ADateAheadOfTheClockWaitsTwelveHoursFromNowAtMost) {
    // Once stored by a clock set years ahead, then set right.
    settings().SetString(keys::SpinWheelDate, clock().FormatGeneral(clock().Now() + hours(24 * 365 * 3)));
    // Opening the wheel replaces the stored date with the present one; otherwise the wait would
    // last three years and 12 hours.
    menus::SpinTheWheel& wheel = OpenWheel();
    ASSERT_TRUE(Waiting(wheel));
    EXPECT_EQ(wheel.hoursLeftText->text, "12 h 00 min");
    EXPECT_EQ(settings().GetString(keys::SpinWheelDate), clock().FormatGeneral(clock().Now()));
    EXPECT_EQ(t.log().Matching("lies ahead of the clock").size(), 1u);

    clock().Advance(hours(12));
    EXPECT_TRUE(Available(OpenWheel()));
}

TEST_F(SpinTest, BackButtonAndBackKeyReturnToTheSceneThatOpenedTheWheel) {
    OpenWheel("CarSelect");
    Tap({140, 940});
    EXPECT_EQ(t->sceneName(), "CarSelect");
    // A second scene of origin shows that the way back is not one fixed scene.
    OpenWheel("LevelSelect");
    PressBack();
    EXPECT_EQ(t->sceneName(), "LevelSelect");
}

}  // namespace
}  // namespace spin_testing
