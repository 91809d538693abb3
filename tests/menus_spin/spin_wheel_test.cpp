// When the wheel may turn: once every 12 hours from the press, by the clock, whatever the stored date.
#include <chrono>

#include "spin_fixture.h"

namespace spin_testing {
namespace {

using std::chrono::hours;
using std::chrono::seconds;
namespace keys = core::keys;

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
    // Equality needs the clock to stand still over the tap's frames. These tests move it by hand
    // with Advance.
    EXPECT_EQ(*stored, clock().Now());
    EXPECT_EQ(settings().GetString(keys::SpinWheelDate), clock().FormatGeneral(clock().Now()));
}

TEST_F(SpinTest, WithinTwelveHoursOfThePressTheWheelWaitsAndAtTwelveItTurnsAgain) {
    OpenWheel();
    TapSpin();
    // One second short of the limit is the last moment at which the wheel still has to wait.
    clock().Advance(hours(12) - seconds(1));
    menus::SpinTheWheel& waiting = OpenWheel();
    ASSERT_TRUE(Waiting(waiting));
    // A single second left reads as a whole minute, so the rest is rounded up and never shows as
    // zero while the wheel still waits. The hours are left out when there are none.
    EXPECT_EQ(waiting.hoursLeftText->text, "1 min");
    const std::string stored = settings().GetString(keys::SpinWheelDate);
    TapSpin();
    // Were this tap taken as a spin, the date would move to now and the wait would start again
    // from 12 hours.
    EXPECT_EQ(settings().GetString(keys::SpinWheelDate), stored) << "a waiting wheel does not spin";
    EXPECT_EQ(Plays("wheel_ratchet"), 1u);
    EXPECT_EQ(Plays("button_pop"), 2u) << "the tap on the sleeping wheel is answered";
    Tap({140, 940});
    EXPECT_EQ(t->sceneName(), "MainMenu") << "the way back stays open above the come-back-later picture";

    clock().Advance(seconds(1));
    // The wait runs from the first press: 12 h less 1 s, then 1 s more. The limit itself already
    // counts as free.
    EXPECT_TRUE(Available(OpenWheel())) << "at exactly 12 hours";
}

TEST_F(SpinTest, TheWaitTellsAParentTheTimeLeft) {
    settings().SetString(keys::SpinWheelDate,
                         clock().FormatGeneral(clock().Now() - hours(1) - std::chrono::minutes(30)));
    // The press was 1 h 30 min ago, and 12 h less that leaves 10 h 30 min.
    EXPECT_EQ(OpenWheel().hoursLeftText->text, "10 h 30 min");
}

TEST_F(SpinTest, ADateInAnotherFormatCountsAsNeverSpunWithOneLogLine) {
    // The machine's language changed since the spin: its date no longer reads in today's format.
    const auto moment = clock().Now() - hours(1);
    const platform::Clock german("de_DE.UTF-8");
    ASSERT_NE(german.localeName(), "C") << "no de_DE.UTF-8 locale: run scripts/setup.sh --test";
    // The stored text must differ from what this machine's clock writes. If the machine already
    // uses the German format, the "C" format takes its place as the foreign one.
    const bool germanHere = german.FormatGeneral(moment) == clock().FormatGeneral(moment);
    const std::string foreign =
        germanHere ? platform::Clock("C").FormatGeneral(moment) : german.FormatGeneral(moment);
    settings().SetString(keys::SpinWheelDate, foreign);
    EXPECT_TRUE(Available(OpenWheel()));
    EXPECT_EQ(t.log().Matching(foreign).size(), 1u);
}

TEST_F(SpinTest, ADateAheadOfTheClockWaitsTwelveHoursFromNowAtMost) {
    // Once stored by a clock set years ahead, then set right.
    settings().SetString(keys::SpinWheelDate, clock().FormatGeneral(clock().Now() + hours(24 * 365 * 3)));
    menus::SpinTheWheel& wheel = OpenWheel();
    ASSERT_TRUE(Waiting(wheel));
    EXPECT_EQ(wheel.hoursLeftText->text, "12 h 00 min");
    // Opening the wheel replaces the future date with the present one. Kept as it was, three years
    // ahead, it would hold the wheel for 26280 + 12 hours.
    EXPECT_EQ(settings().GetString(keys::SpinWheelDate), clock().FormatGeneral(clock().Now()));
    EXPECT_EQ(t.log().Matching("lies ahead of the clock").size(), 1u);

    clock().Advance(hours(12));
    EXPECT_TRUE(Available(OpenWheel()));
}

TEST_F(SpinTest, BackButtonAndBackKeyReturnToTheSceneThatOpenedTheWheel) {
    // The two ways back start from different scenes, so a fixed destination would fail one of
    // them.
    OpenWheel("CarSelect");
    Tap({140, 940});
    EXPECT_EQ(t->sceneName(), "CarSelect");
    OpenWheel("LevelSelect");
    PressBack();
    EXPECT_EQ(t->sceneName(), "LevelSelect");
}

}  // namespace
}  // namespace spin_testing
