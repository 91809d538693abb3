// Every catalog of po/LINGUAS translates every text the code marks today (msgfmt's own count of the
// catalog merged with a template collected from the sources), is a language the game offers, and is
// written in letters the game's font draws; and the template they follow names the game.
#include <SDL2/SDL_ttf.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "core/language/languages.h"
#include "platform/ui/font_library.h"
#include "run_command.h"
#include "temp_dir.h"

namespace {

const std::filesystem::path kSource = HILLHOP_SOURCE_DIR;

std::vector<std::string> Catalogs() {
    std::ifstream list(kSource / "po" / "LINGUAS");
    std::vector<std::string> names;
    for (std::string line; std::getline(list, line);) {
        if (!line.empty() && line[0] != '#') names.push_back(line);
    }
    return names;
}

std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The code points of a UTF-8 text (the catalogs are checked to be UTF-8 by msgfmt).
std::vector<char32_t> CodePoints(const std::string& text) {
    std::vector<char32_t> points;
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const int length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
        char32_t point = length == 1 ? byte : byte & (0x7F >> length);
        for (int k = 1; k < length && i + k < text.size(); ++k) point = point << 6 | (text[i + k] & 0x3F);
        points.push_back(point);
        i += length;
    }
    return points;
}

TEST(Catalogs, AreTheLanguagesTheParentsPageOffers) {
    std::vector<std::string> offered;
    for (const core::Language& language : core::kLanguages) {
        if (language.code != "en") offered.emplace_back(language.code);
    }
    EXPECT_EQ(Catalogs(), offered);
}

// A new catalog (scripts/translations --new) takes its header from the template's.
TEST(Template, NamesTheGameAndWhereToReportItsTexts) {
    testing_support::TempDir folder;
    const auto pot = folder.path() / "hillhop.pot";
    const auto made =
        testing_support::RunCommand(testing_support::ShellQuoted(kSource / "scripts" / "translations") +
                                    " --template " + testing_support::ShellQuoted(pot) + " 2>&1");
    ASSERT_EQ(made.exitCode, 0) << made.output;
    const std::string header = Read(pot).substr(0, 600);
    EXPECT_NE(header.find("\"Project-Id-Version: Hillhop\\n\""), std::string::npos) << header;
    EXPECT_NE(header.find("\"Report-Msgid-Bugs-To: hello@example.org\\n\""), std::string::npos) << header;
    EXPECT_NE(header.find("# Copyright (C) YEAR the Hillhop authors"), std::string::npos) << header;
}

class Catalog : public testing::TestWithParam<std::string> {
  protected:
    // The template of the sources as they are now, collected once for every catalog.
    static void SetUpTestSuite() {
        folder_ = new testing_support::TempDir();
        const auto made = testing_support::RunCommand(
            testing_support::ShellQuoted(kSource / "scripts" / "translations") + " --template " +
            testing_support::ShellQuoted(folder_->path() / "hillhop.pot") + " 2>&1");
        ASSERT_EQ(made.exitCode, 0) << made.output;
    }
    static void TearDownTestSuite() {
        delete folder_;
        folder_ = nullptr;
    }
    static inline testing_support::TempDir* folder_ = nullptr;
};

TEST_P(Catalog, TranslatesEveryTextOfTheSources) {
    const auto merged = folder_->path() / (GetParam() + ".po");
    const auto statistics = testing_support::RunCommand(
        "msgmerge --quiet --no-fuzzy-matching -o " + testing_support::ShellQuoted(merged) + " " +
        testing_support::ShellQuoted(kSource / "po" / (GetParam() + ".po")) + " " +
        testing_support::ShellQuoted(folder_->path() / "hillhop.pot") + " 2>&1 && msgfmt --check --statistics -o /dev/null " +
        testing_support::ShellQuoted(merged) + " 2>&1");
    ASSERT_EQ(statistics.exitCode, 0) << statistics.output;
    EXPECT_NE(statistics.output.find("translated message"), std::string::npos) << statistics.output;
    EXPECT_EQ(statistics.output.find("untranslated"), std::string::npos) << statistics.output;
    EXPECT_EQ(statistics.output.find("fuzzy"), std::string::npos) << statistics.output;
}

TEST_P(Catalog, IsWrittenInLettersTheFontDraws) {
    platform::FontLibrary fonts;
    TTF_Font* font = fonts.Get(40);
    ASSERT_NE(font, nullptr) << "no font for the texts";
    std::string missing;
    for (char32_t point : CodePoints(Read(kSource / "po" / (GetParam() + ".po")))) {
        if (point >= 0x20 && !TTF_GlyphIsProvided32(font, point)) missing += fmt::format(" U+{:04X}", static_cast<unsigned>(point));
    }
    EXPECT_TRUE(missing.empty()) << fonts.file() << " has no letter for" << missing;
}

INSTANTIATE_TEST_SUITE_P(Languages, Catalog, testing::ValuesIn(Catalogs()),
                         [](const auto& info) { return info.param; });

}  // namespace
