// The X key in the running game saves the screen as screenshots/0.png, 1.png, ... in the data
// folder, counting on across scenes and starting from 0 again in the next run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "temp_dir.h"

namespace {

// The width and height a PNG file's header gives, or {0, 0}.
std::pair<int, int> PngSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char header[24] = {};
    if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return {0, 0};
    const auto word = [&](int at) {
        return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3];
    };
    return {word(16), word(20)};
}

int RunGame(const testing_support::TempDir& work, const std::string& script) {
    std::ofstream(work.path() / "script.txt") << script;
    const std::string command = "'" + std::string(HILLHOP_EXECUTABLE) +
                                "' --headless --size 1024x768 --script '" +
                                (work.path() / "script.txt").string() + "' --data-dir '" +
                                (work.path() / "data").string() + "' >/dev/null 2>&1";
    return std::system(command.c_str());
}

TEST(ScreenshotKey, EachPressSavesTheNextNumberAcrossScenesAndRuns) {
    testing_support::TempDir work;
    // On the main menu, then on the car screen after the play button.
    ASSERT_EQ(RunGame(work, "at 0.5 key X\nat 1.0 tap 960 772\nat 2.0 key X\nat 2.2 key X\nat 2.5 quit\n"),
              0);
    const auto folder = work.path() / "data" / "screenshots";
    for (const char* name : {"0.png", "1.png", "2.png"}) {
        EXPECT_EQ(PngSize(folder / name), std::make_pair(1024, 768)) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "3.png"));

    const auto firstShot = std::filesystem::last_write_time(folder / "0.png");
    ASSERT_EQ(RunGame(work, "at 0.5 key X\nat 1.0 quit\n"), 0);
    EXPECT_GT(std::filesystem::last_write_time(folder / "0.png"), firstShot)
        << "a new run counts from 0 again";
    EXPECT_FALSE(std::filesystem::exists(folder / "3.png"));
}

}  // namespace
