/*
 * Checks that a date written as text in one locale's general form can be read back, even after the
 * machine's locale or the game's language has changed. Moments built from local calendar fields go
 * through FormatGeneral and then ParseGeneral, whose result is empty when no form fits. Where a
 * reading depends on the present, the clock is stopped first so that the outcome does not vary
 * with the day of the run.
 */
#include "platform/services/clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "log_recorder.h"
#include "platform/language/translation.h"

namespace {

using platform::Clock;

// The German locale is installed by scripts/setup.sh --test; its general form is what a German
// machine shows, and what the settings must hold there.
constexpr const char* kGerman = "de_DE.UTF-8";

TEST(Clock, WritesTheGeneralFormOfTheLocaleItWasGiven) {
    const auto christmasEve = Clock::LocalTime(2026, 12, 24, 18, 55, 34);
    EXPECT_EQ(Clock("C").FormatGeneral(christmasEve), "12/24/26 18:55:34");
    const Clock german(kGerman);
    // A missing locale falls back to "C", so this stops the test at the cause instead of at a
    // puzzling text mismatch.
    ASSERT_NE(german.localeName(), "C") << "no " << kGerman << " locale: run scripts/setup.sh --test";
    EXPECT_EQ(german.FormatGeneral(christmasEve), "24.12.2026 18:55:34");
}

TEST(Clock, ReadsBackWhatItWroteToTheSecond) {
    // The text holds no fraction: 06:05:09.700 must come back as 06:05:09, cut down and not
    // rounded up.
    const auto moment = Clock::LocalTime(2025, 7, 3, 6, 5, 9) + std::chrono::milliseconds(700);
    for (const char* locale : {"C", kGerman}) {
        const Clock clock(locale);
        const auto parsed = clock.ParseGeneral(clock.FormatGeneral(moment));
        ASSERT_TRUE(parsed) << locale;
        EXPECT_EQ(*parsed, std::chrono::floor<std::chrono::seconds>(moment)) << locale;
    }
}

TEST(Clock, ReadsWhatAnotherLocaleOrLanguageWroteAndRefusesAnythingElse) {
    const Clock german(kGerman);
    const Clock c("C");
    const auto moment = Clock::LocalTime(2026, 12, 24, 18, 55, 34);
    // The machine's language changed since the date was stored: it still reads.
    EXPECT_EQ(german.ParseGeneral(c.FormatGeneral(moment)), moment);
    EXPECT_EQ(c.ParseGeneral(german.FormatGeneral(moment)), moment);
    // 24 cannot be a month, so each of these has a single possible reading.
    for (const char* form : {"24/12/2026 18:55:34", "24-12-26 18:55:34", "24-12-2026 18:55:34",
                             "12/24/2026 06:55:34 PM"}) {
        EXPECT_EQ(c.ParseGeneral(form), moment) << form;
    }
    // The whole text must fit a form: a missing time, missing seconds, trailing words or a year in
    // front each refuse it.
    for (const char* text : {"", "31/31/31 ??", "12/24/26", "12/24/26 18:55:34 tomorrow", "yesterday",
                             "24.12.2026 18:55", "2026-12-24 18:55:34"}) {
        EXPECT_FALSE(c.ParseGeneral(text)) << text;
    }
}

TEST(Clock, ADateThatReadsInTwoFormsIsItsOwnFormsUnlessThatLiesAheadOfNow) {
    // "12/01/26 10:00:00" is the 1st of December in the C locale and the 12th of January in Spain's.
    Clock c("C");
    const auto spanishJanuary = Clock::LocalTime(2026, 1, 12, 10, 0, 0);
    // Now is 12 January 2026, 15:00, so the clock's own reading, 1 December 2026, lies ahead and
    // the day-first one wins.
    c.StopAt(spanishJanuary + std::chrono::hours(5));
    EXPECT_EQ(c.ParseGeneral("12/01/26 10:00:00"), spanishJanuary);
    // Both readings are now past, so the clock's own month-first form decides.
    c.StopAt(Clock::LocalTime(2027, 1, 1, 0, 0, 0));
    EXPECT_EQ(c.ParseGeneral("12/01/26 10:00:00"), Clock::LocalTime(2026, 12, 1, 10, 0, 0));
}

TEST(Clock, OneThatFollowsTheLanguageWritesItsForm) {
    platform::StartTranslation(HILLHOP_CATALOG_DIR);
    // Built once before the switches below, so it has to follow the language at each call.
    const Clock page = Clock::FollowingLanguage();
    const auto moment = Clock::LocalTime(2026, 12, 24, 18, 55, 34);
    struct Form {
        const char* language;
        const char* text;
    };
    for (const Form& form : {Form{"de", "24.12.2026 18:55:34"}, Form{"en", "12/24/26 18:55:34"},
                             Form{"nl", "24-12-26 18:55:34"}, Form{"pt_BR", "24/12/2026 18:55:34"},
                             Form{"es", "24/12/2026 18:55:34"}}) {
        platform::UseLanguage(form.language);
        EXPECT_EQ(page.FormatGeneral(moment), form.text) << form.language;
        EXPECT_EQ(page.ParseGeneral(form.text), moment) << form.language;
    }
    // The language outlives this test, so later ones in the same process start from English.
    platform::UseLanguage("en");
}

TEST(Clock, AnUninstalledLocaleFallsBackToTheCFormWithOneLogLine) {
    // Must exist before the clock, whose construction writes the line.
    testing_support::LogRecorder log;
    const Clock clock("xx_NOWHERE.UTF-8");
    EXPECT_EQ(clock.localeName(), "C");
    EXPECT_EQ(log.Matching("xx_NOWHERE").size(), 1u);
    EXPECT_EQ(clock.FormatGeneral(Clock::LocalTime(2026, 1, 2, 3, 4, 5)), "01/02/26 03:04:05");
}

TEST(Clock, AStoppedClockMovesOnlyWhenAdvanced) {
    Clock clock("C");
    const auto moment = Clock::LocalTime(2026, 5, 1, 12, 0, 0);
    clock.StopAt(moment);
    EXPECT_EQ(clock.Now(), moment);
    // Noon plus twelve hours crosses into 2 May.
    clock.Advance(std::chrono::hours(12));
    EXPECT_DOUBLE_EQ(Clock::HoursBetween(moment, clock.Now()), 12.0);
}

}  // namespace
