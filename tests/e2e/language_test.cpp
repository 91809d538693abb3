// A desktop whose environment asks for French gets the grown-ups' pages in French, whether or not
// its C library has a French locale (the test machine has none).
#include <gtest/gtest.h>

#include <string>

#include "game_run.h"
#include "run_command.h"

namespace {

// LANGUAGE, LC_ALL and LC_MESSAGES are removed from the child's environment because by convention
// they outrank LANG. If the machine running the test had one of them set, it could pick the
// language in place of the LANG under test.
TEST(SystemLanguage, LangOfFrenchShowsFrenchWithoutAFrenchLocale) {
    testing_support::TempDir work;
    const auto data = testing_support::MakeDataFolder(work);
    const auto run = testing_support::RunCommand(
        "env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=fr_FR.UTF-8 " +
        testing_support::ShellQuoted(HILLHOP_EXECUTABLE) +
        " --headless --size 480x360 --scene ParentsPage --frames 5 --data-dir " + testing_support::ShellQuoted(data) +
        " 2>&1");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Language: the grown-ups' pages are in fr"), std::string::npos) << run.output;
}

// The option is written with a hyphen and must be reported with an underscore, pt-BR becoming
// pt_BR. LANG is left as the machine has it, so the option has to win over the environment.
TEST(SystemLanguage, TheLanguageOptionTakesABrowsersWayOfWritingIt) {
    testing_support::TempDir work;
    const auto data = testing_support::MakeDataFolder(work);
    const auto run = testing_support::RunCommand(testing_support::ShellQuoted(HILLHOP_EXECUTABLE) +
                                                 " --headless --size 480x360 --scene ParentsPage --frames 2 "
                                                 "--language pt-BR --data-dir " +
                                                 testing_support::ShellQuoted(data) + " 2>&1");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Language: the grown-ups' pages are in pt_BR"), std::string::npos)
        << run.output;
}

TEST(SystemLanguage, ABadLanguageOptionStopsTheRun) {
    // The value is shaped like a path, not a language code. Exit code 2 together with the option's
    // name in the output tells a refused option from a crash or a silent fallback to another
    // language.
    const auto run = testing_support::RunCommand(testing_support::ShellQuoted(HILLHOP_EXECUTABLE) +
                                                 " --headless --language ../de --frames 1 2>&1");
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find("--language"), std::string::npos) << run.output;
}

}  // namespace
