// The executable, run headless through OpenAL Soft's wave-file writer, must play the menu music on
// the main menu: what lands in the file is the shipped clip, from its start, for the run's length.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "run_command.h"
#include "temp_dir.h"
#include "wav_reader.h"

namespace {

constexpr int kRate = 44100;
constexpr double kRunSeconds = 3;
// How far, in samples, the first audible sample may sit from where the music lines up.
constexpr std::size_t kSlack = 256;

std::size_t FirstSound(const std::vector<float>& samples) {
    const auto loud =
        std::find_if(samples.begin(), samples.end(), [](float v) { return std::fabs(v) > 1e-4f; });
    return static_cast<std::size_t>(loud - samples.begin());
}

// The correlation, -1 to 1, of `length` samples of `a` from `offset` with the start of `b`.
double CorrelationAt(const std::vector<float>& a, std::size_t offset, const std::vector<float>& b,
                     std::size_t length) {
    double ab = 0, aa = 0, bb = 0;
    for (std::size_t i = 0; i < length; ++i) {
        ab += double(a[offset + i]) * b[i];
        aa += double(a[offset + i]) * a[offset + i];
        bb += double(b[i]) * b[i];
    }
    return aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : 0;
}

TEST(MenuMusicWave, TheMainMenuPlaysTheMenuMusicThroughOpenAl) {
    testing_support::TempDir work;
    const auto wave = work.path() / "out.wav";
    std::ofstream(work.path() / "alsoft.conf")
        << "drivers = wave\n\n[wave]\nfile = " << wave.string() << "\n";
    const std::string command = "ALSOFT_CONF=" + testing_support::ShellQuoted(work.path() / "alsoft.conf") +
                                " " + testing_support::ShellQuoted(HILLHOP_EXECUTABLE) +
                                " --headless --audio openal --scene MainMenu --seconds " +
                                std::to_string(kRunSeconds) + " --data-dir " +
                                testing_support::ShellQuoted(work.path() / "data") + " >/dev/null 2>&1";
    ASSERT_EQ(testing_support::RunCommand(command).exitCode, 0) << command;

    const auto captured = testing_support::ParseWav(testing_support::ReadFileBytes(wave));
    ASSERT_TRUE(captured.has_value()) << "no readable wave file at " << wave;
    ASSERT_EQ(captured->sampleRate, kRate);
    const std::vector<float> heard = testing_support::Mono(*captured);
    EXPECT_GT(heard.size(), static_cast<std::size_t>(kRate * (kRunSeconds - 0.5)))
        << "a headless run through a sound device lasts as long as its game time";

    const auto shipped = testing_support::ParseWav(testing_support::ReadFileBytes(
        std::filesystem::path(HILLHOP_ASSET_DIR) / "sounds" / "menu_music.wav"));
    ASSERT_TRUE(shipped.has_value());
    const std::vector<float> music = testing_support::Mono(*shipped);

    // The music starts once the menu has loaded, some way into the file, and before it the device
    // writes digital silence: line the first sounds up, then let the match find its exact sample.
    const std::size_t heardStart = FirstSound(heard), musicStart = FirstSound(music);
    const std::size_t window = kRate;
    ASSERT_LT(heardStart + window + kSlack, heard.size()) << "the file holds less than a second of sound";
    ASSERT_LT(musicStart + window, music.size());
    const std::vector<float> opening(music.begin() + musicStart, music.begin() + musicStart + window);
    double best = 0;
    for (std::size_t offset = heardStart > kSlack ? heardStart - kSlack : 0; offset <= heardStart + kSlack;
         ++offset)
        best = std::max(best, CorrelationAt(heard, offset, opening, window));
    EXPECT_GT(best, 0.9) << "the wave file does not hold the menu music from its start";
}

}  // namespace
