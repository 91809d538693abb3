// The executable, scripted from the main menu: the lock opens the gate, a wrong answer brings a new
// question, the right one (read from the log, as a grown-up would read the screen) opens the parents'
// page, where the music is switched off; back on the main menu, OpenAL's wave file stays silent.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <regex>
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
// Script points (1920 × 1080, from the top left) at 16:9: the main menu's lock, the gate's four
// answers, and on the parents' page the sound tab, the music switch and the back button.
constexpr const char* kLock = "130 970";
constexpr int kAnswerX[] = {600, 840, 1080, 1320};
constexpr int kAnswerY = 700;
constexpr const char* kSoundTab = "910 230";
constexpr const char* kMusicSwitch = "1240 590";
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
    // The answer button (from 0) of each question the gate asked, in order.
    static std::vector<int> Answers(const std::vector<std::string>& log) {
        std::vector<int> answers;
        const std::regex question("Parental gate: [0-9] x [0-9], answer on button ([0-9]) of 4");
        for (const std::string& line : log) {
            std::smatch found;
            if (std::regex_search(line, found, question)) answers.push_back(std::stoi(found[1]) - 1);
        }
        return answers;
    }
    static std::string Tap(double at, int answer) {
        return "at " + std::to_string(at) + " tap " + std::to_string(kAnswerX[answer]) + " " +
               std::to_string(kAnswerY) + "\n";
    }
    static std::size_t Count(const std::vector<std::string>& log, const std::string& line) {
        return static_cast<std::size_t>(std::count(log.begin(), log.end(), line));
    }

    testing_support::TempDir work;
};

TEST_F(ParentsGateWave, TheGateOpensTheParentsPageWhereTheMusicSwitchSilencesTheMainMenu) {
    // The same seed and the same taps ask the same questions: each run reads the next answer.
    const std::string open = std::string("at 1.0 tap ") + kLock + "\n";
    const std::vector<int> first = Answers(Run("first", open, 2));
    ASSERT_EQ(first.size(), 1u);
    const int wrong = (first[0] + 1) % 4;
    const std::vector<int> second = Answers(Run("second", open + Tap(1.5, wrong), 2.5));
    ASSERT_EQ(second.size(), 2u);
    ASSERT_EQ(second[0], first[0]);

    const auto wave = work.path() / "out.wav";
    std::ofstream(work.path() / "alsoft.conf")
        << "drivers = wave\n\n[wave]\nfile = " << wave.string() << "\n";
    const std::string script = open + Tap(1.5, wrong) + Tap(2.0, second[1]) + "at 3.0 tap " + kSoundTab +
                               "\nat 3.5 tap " + kMusicSwitch + "\nat 4.5 tap " + kBack + "\n";
    const double seconds = 7;
    const std::vector<std::string> log =
        Run("played", script, seconds,
            "ALSOFT_CONF=" + testing_support::ShellQuoted(work.path() / "alsoft.conf") + " ", "openal");
    EXPECT_EQ(Count(log, "Wrong Answer"), 1u);
    EXPECT_EQ(Count(log, "Correct Answer"), 1u);
    EXPECT_EQ(Answers(log), second) << "the scripted run asked other questions";
    {
        platform::SettingsStore settings(work.path() / "played");
        EXPECT_EQ(settings.GetString("LastScene"), "MainMenu");
        EXPECT_EQ(settings.GetInt("MusicOn", -1), 0);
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
