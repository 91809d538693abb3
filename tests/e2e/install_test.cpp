// `cmake --install --strip`, as the README says, into a fresh prefix gives a game without a symbol
// table that starts from there with its own assets and catalogs, and desktop files that a desktop's
// menu and software centre accept.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "run_command.h"
#include "temp_dir.h"
#include "wav_reader.h"

namespace {

// Installs the build tree once into a temporary prefix and checks the result from several sides:
// the program is run from there, and the icons, menu entry and software centre description are
// looked up at their places under share. The tests share that one install through a static folder,
// made before the first of them and deleted after the last. None of them writes into the prefix;
// the run of the game puts its data and screenshot beside it, in the same working folder.
constexpr const char* kAppId = "org.hillhop.Hillhop";

// The shell's own lookup exits with 0 when it finds the name, so the exit code alone answers and
// the printed path is dropped. The name goes into the command unquoted, so pass plain tool names.
bool HaveTool(const char* tool) {
    return testing_support::RunCommand(std::string("command -v ") + tool + " >/dev/null").exitCode == 0;
}

class Installed : public ::testing::Test {
  protected:
    // The folder has to exist before the command is built, because prefix() reads it through
    // work_.
    static void SetUpTestSuite() {
        work_ = new testing_support::TempDir;
        const auto installed =
            testing_support::RunCommand("cmake --install " + testing_support::ShellQuoted(HILLHOP_BUILD_DIR) +
                                        " --strip --prefix " + testing_support::ShellQuoted(prefix()) + " 2>&1");
        ASSERT_EQ(installed.exitCode, 0) << installed.output;
    }
    static void TearDownTestSuite() {
        delete work_;
        work_ = nullptr;
    }
    // Usable only between the suite's set-up and tear-down, as work_ is null outside them.
    static std::filesystem::path prefix() { return work_->path() / "prefix"; }
    static std::filesystem::path share() { return prefix() / "share"; }

    static testing_support::TempDir* work_;
};

testing_support::TempDir* Installed::work_ = nullptr;

TEST_F(Installed, TheGameStartsFromThePrefixWithItsOwnAssets) {
    const auto game = prefix() / "bin" / "hillhop";
    ASSERT_TRUE(std::filesystem::exists(game));
    const auto version = testing_support::RunCommand(testing_support::ShellQuoted(game) + " --version");
    // The newline pins the end of the path, so a longer path that merely begins with this one does
    // not match.
    EXPECT_NE(version.output.find("assets " + (share() / "hillhop" / "assets").string() + "\n"),
              std::string::npos)
        << version.output;

    const auto data = work_->path() / "data";
    const auto shot = work_->path() / "menu.png";
    const auto run = testing_support::RunCommand(
        testing_support::ShellQuoted(game) + " --headless --scene MainMenu --frames 60 --language de --data-dir " +
        testing_support::ShellQuoted(data) + " --screenshot " + testing_support::ShellQuoted(shot) + " 2>&1");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(std::filesystem::exists(shot));
    const auto sections = testing_support::RunCommand("readelf -S " + testing_support::ShellQuoted(game));
    EXPECT_EQ(sections.output.find(".symtab"), std::string::npos) << "the installed game is stripped";
    // A missing picture, sound or catalog would have said so in the log.
    const auto bytes = testing_support::ReadFileBytes(data / "hillhop.log");
    const std::string log(bytes.begin(), bytes.end());
    // This matches anywhere in the log, even at the end of a longer word, so a new harmless
    // message containing these three characters would fail the test.
    EXPECT_EQ(log.find("no "), std::string::npos) << log;
    EXPECT_NE(log.find("the grown-ups' pages are in de"), std::string::npos) << log;
}

TEST_F(Installed, IconsSitWhereTheIconThemeLooksForThem) {
    const auto icons = share() / "icons" / "hicolor";
    EXPECT_TRUE(std::filesystem::exists(icons / "scalable" / "apps" / (std::string(kAppId) + ".svg")));
    for (const char* size : {"48x48", "128x128", "256x256", "512x512"}) {
        EXPECT_TRUE(std::filesystem::exists(icons / size / "apps" / (std::string(kAppId) + ".png"))) << size;
    }
}

TEST_F(Installed, TheMenuEntryAndTheSoftwareCentreDescriptionValidateInEveryLanguage) {
    const auto entry = share() / "applications" / (std::string(kAppId) + ".desktop");
    const auto metainfo = share() / "metainfo" / (std::string(kAppId) + ".metainfo.xml");
    ASSERT_TRUE(std::filesystem::exists(entry));
    ASSERT_TRUE(std::filesystem::exists(metainfo));
    const auto entryBytes = testing_support::ReadFileBytes(entry);
    const auto metainfoBytes = testing_support::ReadFileBytes(metainfo);
    const std::string entryText(entryBytes.begin(), entryBytes.end());
    const std::string metainfoText(metainfoBytes.begin(), metainfoBytes.end());
    EXPECT_NE(entryText.find("GenericName[de]=Autospiel für kleine Kinder"), std::string::npos) << entryText;
    EXPECT_NE(metainfoText.find("<summary xml:lang=\"ru\">"), std::string::npos) << metainfoText;
    // Skipping returns from the test here, so the file and translation checks above still count on
    // a machine without the validators.
    if (!HaveTool("desktop-file-validate") || !HaveTool("appstreamcli")) {
        GTEST_SKIP()
            << "desktop-file-validate or appstreamcli is not installed (scripts/setup.sh --test adds them)";
    }
    const auto desktop =
        testing_support::RunCommand("desktop-file-validate " + testing_support::ShellQuoted(entry) + " 2>&1");
    EXPECT_EQ(desktop.exitCode, 0) << desktop.output;
    // The validator can print warnings or hints and still exit with 0, so silence is demanded too;
    // its error stream is merged in for that.
    EXPECT_EQ(desktop.output, "");
    // Without network access the result does not depend on whether the addresses in the
    // description can be reached.
    const auto appstream = testing_support::RunCommand("appstreamcli validate --no-net " +
                                                       testing_support::ShellQuoted(metainfo) + " 2>&1");
    EXPECT_EQ(appstream.exitCode, 0) << appstream.output;
}

}  // namespace
