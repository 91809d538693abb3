// The executable, scripted from the main menu: the lock opens the gate, a wrong answer closes it and
// the lock rests a while, then the right answer (typed through the game's test hook, as a grown-up
// types what the screen asks) opens the parents' page, where the music is switched off; back on the
// main menu, OpenAL's wave file stays silent.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/store/settings_store.h"
#include "run_command.h"
#include "temp_dir.h"
#include "wav_reader.h"

namespace {

constexpr int kWaveRate = 44100;
constexpr const char* kSeed = "7";
// Script points (1920 × 1080, from the top left) at 16:9: the main menu's lock, the gate's tick, and
// on the parents' page the settings tab, the music switch and the back button.
constexpr const char* kLock = "130 970";
constexpr const char* kTick = "1435 735";
constexpr const char* kSettingsTab = "910 230";
constexpr const char* kMusicSwitch = "1240 545";
constexpr const char* kBack = "140 140";

class ParentsGateWave : public ::testing::Test {
  protected:
    // Runs the game on a fresh data folder of its own with the script; the log's lines.
    std::vector<std::string> Run(const std::string& name, const std::string& script, double seconds,
                                 const std::string& environment = "", const std::string& audio = "silent") {
        const auto data = work.path() / name;
        std::ofstream(work.path() / (name + ".txt")) << script;
        const std::string command = environment + testing_support::ShellQuoted(HILLHOP_EXECUTABLE) +
                                    " --headless --audio " + audio + " --seed " + kSeed +
                                    " --scene MainMenu --script " +
                                    testing_support::ShellQuoted(work.path() / (name + ".txt")) +
                                    " --seconds " + std::to_string(seconds) + " --data-dir " +
                                    testing_support::ShellQuoted(data) + " >/dev/null 2>&1";
        EXPECT_EQ(testing_support::RunCommand(command).exitCode, 0) << command;
        std::ifstream log(data / "hillhop.log");
        std::vector<std::string> lines;
        for (std::string line; std::getline(log, line);) lines.push_back(line);
        return lines;
    }
    static std::size_t Count(const std::vector<std::string>& log, const std::string& line) {
        return static_cast<std::size_t>(std::count(log.begin(), log.end(), line));
    }

    testing_support::TempDir work;
};

TEST_F(ParentsGateWave, TheGateOpensTheParentsPageWhereTheMusicSwitchSilencesTheMainMenu) {
    const auto wave = work.path() / "out.wav";
    std::ofstream(work.path() / "alsoft.conf")
        << "drivers = wave\n\n[wave]\nfile = " << wave.string() << "\n";
    // The tick with nothing typed is a wrong answer; the lock rests five seconds, so the tap at 3 s
    // opens nothing and the one at 7 s asks again.
    const std::string script = std::string("at 1.0 tap ") + kLock + "\nat 1.5 tap " + kTick +
                               "\nat 3.0 tap " + kLock + "\nat 7.0 tap " + kLock +
                               "\nat 7.5 type gate-answer\nat 8.0 key Return\nat 9.0 tap " + kSettingsTab +
                               "\nat 9.5 tap " + kMusicSwitch + "\nat 10.5 tap " + kBack + "\n";
    const double seconds = 13;
    const std::vector<std::string> log =
        Run("played", script, seconds,
            "ALSOFT_CONF=" + testing_support::ShellQuoted(work.path() / "alsoft.conf") + " ", "openal");
    EXPECT_EQ(Count(log, "Wrong Answer"), 1u);
    EXPECT_EQ(Count(log, "Correct Answer"), 1u);
    {
        platform::SettingsStore settings(work.path() / "played");
        EXPECT_EQ(settings.GetString("LastScene"), "MainMenu");
        EXPECT_EQ(settings.GetInt("MusicOn", -1), 0);
        EXPECT_EQ(settings.GetInt("ParentalGateWrongAnswers", -1), 0) << "the right answer ended the row";
    }

    const auto captured = testing_support::ParseWav(testing_support::ReadFileBytes(wave));
    ASSERT_TRUE(captured.has_value()) << "no readable wave file at " << wave;
    const std::vector<float> heard = testing_support::Mono(*captured);
    ASSERT_GT(heard.size(), static_cast<std::size_t>(kWaveRate * (seconds - 1)));
    const auto loudest = [&](std::size_t from, std::size_t to) {
        float peak = 0;
        for (std::size_t i = from; i < to; ++i) peak = std::max(peak, std::fabs(heard[i]));
        return peak;
    };
    // The file ends with the run; its last 1.5 s are the main menu after the back button's pop.
    const std::size_t tail = heard.size() - static_cast<std::size_t>(kWaveRate * 1.5);
    EXPECT_GT(loudest(0, tail), 0.01f) << "the menu music played before it was switched off";
    EXPECT_LT(loudest(tail, heard.size()), 1e-4f) << "the main menu plays its music after all";
}

}  // namespace
