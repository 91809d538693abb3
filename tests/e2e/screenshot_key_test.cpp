// The X key in the running game saves the screen as screenshots/0.png, 1.png, ... in the data
// folder, counting on across scenes and starting from 0 again in the next run.
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "run_command.h"
#include "temp_dir.h"

namespace {

// The width and height of a PNG file as SDL_image reads it, or {0, 0}.
std::pair<int, int> PngSize(const std::filesystem::path& file) {
    SDL_Surface* picture = IMG_Load(file.c_str());
    if (!picture) return {0, 0};
    const std::pair<int, int> size{picture->w, picture->h};
    SDL_FreeSurface(picture);
    return size;
}

int RunGame(const testing_support::TempDir& work, const std::string& script) {
    std::ofstream(work.path() / "script.txt") << script;
    const std::string command = testing_support::ShellQuoted(HILLHOP_EXECUTABLE) +
                                " --headless --size 1024x768 --script " +
                                testing_support::ShellQuoted(work.path() / "script.txt") + " --data-dir " +
                                testing_support::ShellQuoted(work.path() / "data") + " >/dev/null 2>&1";
    return testing_support::RunCommand(command).exitCode;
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
