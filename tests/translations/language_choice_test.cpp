// Which language the grown-ups' pages speak: the system's, as GNU gettext reads the environment,
// matched to the catalogs the game has, English where none speaks it; the command line's for a run.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/language/languages.h"
#include "platform/language/language_choice.h"
#include "platform/language/translation.h"
#include "test_engine.h"

namespace {

struct Environment {
    const char* language;  // LANGUAGE
    const char* all;       // LC_ALL
    const char* messages;  // LC_MESSAGES
    const char* lang;      // LANG
    const char* chosen;
};

class SystemLanguage : public testing::TestWithParam<Environment> {};

TEST_P(SystemLanguage, IsTheFirstWantedOneWithACatalog) {
    const Environment& given = GetParam();
    const std::map<std::string, const char*> variables{
        {"LANGUAGE", given.language}, {"LC_ALL", given.all}, {"LC_MESSAGES", given.messages}, {"LANG", given.lang}};
    const auto wanted = platform::ReadSystemLanguages([&variables](const char* name) -> const char* {
        const auto found = variables.find(name);
        return found == variables.end() || !*found->second ? nullptr : found->second;
    });
    std::vector<std::string_view> shipped;
    for (const core::Language& language : core::kLanguages) {
        if (language.code != "en") shipped.push_back(language.code);
    }
    EXPECT_EQ(platform::ChooseLanguage(wanted, shipped), given.chosen);
}

INSTANTIATE_TEST_SUITE_P(
    Environments, SystemLanguage,
    testing::Values(Environment{"", "", "", "fr_FR.UTF-8", "fr"},      // a locale this machine may lack
                    Environment{"", "", "", "", "en"},                 // nothing set
                    Environment{"de:fr", "", "", "C", "en"},           // the C locale: LANGUAGE ignored
                    Environment{"de:fr", "", "", "POSIX", "en"},
                    Environment{"ja:de_AT", "", "", "ja_JP.UTF-8", "de"},  // no Japanese; Austrian German
                    Environment{"", "pl_PL.UTF-8", "ru_RU.UTF-8", "de_DE.UTF-8", "pl"},  // LC_ALL first
                    Environment{"", "", "ru_RU.UTF-8", "de_DE.UTF-8", "ru"},             // then LC_MESSAGES
                    Environment{"pt", "", "", "pt_PT.UTF-8", "pt_BR"},  // Portuguese from Brazil's catalog
                    Environment{"en_GB:de", "", "", "de_DE.UTF-8", "en"},   // English wanted first
                    Environment{"../../etc:tr", "", "", "C.UTF-8", "tr"},   // no path gets in
                    Environment{"", "", "", "sr_RS@latin", "en"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(CommandLineLanguage, IsMatchedLikeTheSystemsAndUnknownOnesLeaveEnglishWithALogLine) {
    testing_support::TestEngine t;
    platform::StartTranslation(HILLHOP_CATALOG_DIR);
    core::StartLanguage(t.engine(), "de_AT");
    EXPECT_EQ(platform::CurrentLanguage(), "de");
    EXPECT_STREQ(platform::Translate("Music"), "Musik");
    core::StartLanguage(t.engine(), "ja");
    EXPECT_EQ(platform::CurrentLanguage(), "en");
    EXPECT_STREQ(platform::Translate("Music"), "Music");
    EXPECT_EQ(t.log().Matching("no catalog speaks \"ja\"").size(), 1u);
    // The names go into a path only once they are a language's name and have a catalog.
    for (const char* name : {"../de", "de/../../x", "DE", "d"}) {
        platform::UseLanguage(name);
        EXPECT_EQ(platform::CurrentLanguage(), "en") << name;
    }
}

TEST(PluralForms, FollowEachLanguagesRules) {
    testing_support::TestEngine t;
    platform::StartTranslation(HILLHOP_CATALOG_DIR);
    struct Case {
        const char* language;
        long count;
        const char* shown;
    };
    for (const Case& c : {Case{"ru", 1, "Сегодня в игре: 1 минута"}, Case{"ru", 3, "Сегодня в игре: 3 минуты"},
                          Case{"ru", 11, "Сегодня в игре: 11 минут"}, Case{"pl", 22, "Czas gry dzisiaj: 22 minuty"},
                          Case{"pl", 25, "Czas gry dzisiaj: 25 minut"}, Case{"fr", 0, "Joué aujourd’hui\u00a0: 0 minute"},
                          Case{"en", 1, "Played today: 1 minute"}}) {
        platform::UseLanguage(c.language);
        EXPECT_EQ(platform::TranslateCount("Played today: {} minute", "Played today: {} minutes", c.count), c.shown)
            << c.language << " " << c.count;
    }
    platform::UseLanguage("en");
}

TEST(FormatTranslated, AWrongPlaceholderInATranslationShowsTheEnglishTextWithALogLine) {
    testing_support::TestEngine t;
    EXPECT_EQ(platform::FormatTranslated("{hour} Std.", "{hours} h", fmt::make_format_args(fmt::arg("hours", 3))),
              "3 h");
    EXPECT_EQ(t.log().Matching("does not fill in").size(), 1u);
}

}  // namespace
