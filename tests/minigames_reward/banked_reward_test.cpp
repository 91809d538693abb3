// A reward that a game has shown is kept: it is banked in the frame the game's result is decided, so
// that whatever ends the game during the celebration that shows it (the back key at any moment of
// it, or the process killed at any moment) leaves the stored coins grown by exactly that reward,
// once. One table over the games (reward_rows.cpp).
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "app/game/engine_setup.h"
#include "app/game/install.h"
#include "core/settings/keys.h"
#include "game_run.h"
#include "platform/input/input.h"
#include "platform/store/settings_store.h"
#include "reward_rows.h"
#include "run_command.h"
#include "test_engine.h"

namespace {

using reward_testing::RewardRow;

// What the player had saved before the game.
constexpr int kSaved = 40;
constexpr double kBackKeyEvery = 0.5;
constexpr int kKillPoints = 10;

// The game headless, prepared as the row says, on which the row's game is played again and again.
class HeadlessGame {
  public:
    explicit HeadlessGame(const RewardRow& row) : row_(row) {
        app::InstallGame(engine());
        app::AddEngineSystems(engine(), {.draw = false, .audio = "silent"});
        row.headless.prepare(engine());
    }
    platform::Engine& engine() { return t_.engine(); }
    platform::SettingsStore& settings() { return engine().Get<platform::SettingsStore>(); }
    int Coins() { return settings().GetInt(core::keys::CoinCount, 0); }
    // With `kSaved` coins stored, opens the game and runs frames up to the one in which the stored
    // coins change; false if they never do.
    bool PlayToTheReward() {
        settings().SetInt(core::keys::CoinCount, kSaved);
        row_.headless.open(engine());
        return t_.StepUntil([&] { return Coins() != kSaved; }, 120);
    }
    void StepSeconds(double seconds) { t_.StepSeconds(seconds); }
    void PressBack() {
        auto& input = engine().Get<platform::Input>();
        input.InjectKeyDown(SDLK_ESCAPE);
        input.InjectKeyUp(SDLK_ESCAPE);
        t_.StepFrames(3);
    }

  private:
    const RewardRow& row_;
    testing_support::TestEngine t_;
};

class RewardTest : public ::testing::TestWithParam<RewardRow> {};

INSTANTIATE_TEST_SUITE_P(Games, RewardTest, ::testing::ValuesIn(reward_testing::RewardRows()),
                         [](const auto& info) { return info.param.game; });

TEST_P(RewardTest, TheBackKeyAtEveryHalfSecondOfTheCelebrationKeepsTheRewardOnce) {
    const RewardRow& row = GetParam();
    HeadlessGame game(row);
    for (double after = 0; after <= row.headless.celebrationSeconds; after += kBackKeyEvery) {
        SCOPED_TRACE("the back key " + std::to_string(after) + " s after the result");
        ASSERT_TRUE(game.PlayToTheReward()) << "the game never paid";
        EXPECT_EQ(game.Coins(), kSaved + row.reward) << "banked in the frame the result is decided";
        const std::string scene = game.engine().sceneName();
        game.StepSeconds(after);
        ASSERT_EQ(game.engine().sceneName(), scene) << "the celebration was over before the key";
        game.PressBack();
        EXPECT_EQ(game.engine().sceneName(), row.backScene);
        game.StepSeconds(1);
        EXPECT_EQ(game.Coins(), kSaved + row.reward);
    }
}

// One line of the executable's log: a reward its autopilot saw banked.
struct Banked {
    int coins = 0;
    double seconds = 0;
    int total = 0;
};

std::vector<Banked> BankedIn(const std::filesystem::path& dataDir) {
    std::ifstream log(dataDir / "hillhop.log");
    const std::regex line(R"(autopilot: (-?[0-9]+) coins banked at ([0-9.]+) s, (-?[0-9]+) in all)");
    std::vector<Banked> found;
    std::smatch match;
    for (std::string text; std::getline(log, text);) {
        if (std::regex_search(text, match, line))
            found.push_back({std::stoi(match[1]), std::stod(match[2]), std::stoi(match[3])});
    }
    return found;
}

// The executable headless on `dataDir` with `arguments`, its output dropped; what the shell says of
// how it ended (its exit code, 128 + the signal for a killed one).
int RunExecutable(const std::filesystem::path& dataDir, const std::string& arguments) {
    const auto run = testing_support::RunCommand(
        testing_support::ShellQuoted(HILLHOP_EXECUTABLE) + " --headless --size 320x240 " + arguments +
        " --data-dir " + testing_support::ShellQuoted(dataDir) + " >/dev/null 2>&1; echo $?");
    return std::stoi(run.output);
}

TEST_P(RewardTest, AKillAtTenPointsOfTheCelebrationNeitherLosesNorDoublesTheReward) {
    const RewardRow& row = GetParam();
    // A first run finds the moment the autopilot's game banks the row's reward; every later run of
    // the same seed plays the same game and is killed at a point of its celebration.
    testing_support::TempDir probeWork;
    const auto probeData = testing_support::MakeDataFolder(probeWork, {{core::keys::CoinCount, kSaved}});
    const RewardRow::Executable& run = row.executable;
    ASSERT_EQ(
        RunExecutable(probeData, run.arguments + " --seconds " + std::to_string(run.secondsToTheReward)), 0);
    const std::vector<Banked> banked = BankedIn(probeData);
    ASSERT_GE(static_cast<int>(banked.size()), run.rewardInTheRun) << "the autopilot's game never paid";
    const Banked reward = banked[static_cast<std::size_t>(run.rewardInTheRun - 1)];
    ASSERT_EQ(reward.coins, row.reward);

    for (int point = 0; point < kKillPoints; ++point) {
        const double at = reward.seconds + run.celebrationSeconds * (point + 0.5) / kKillPoints;
        SCOPED_TRACE("killed at " + std::to_string(at) + " s, " + std::to_string(at - reward.seconds) +
                     " s after the result");
        testing_support::TempDir work;
        const auto data = testing_support::MakeDataFolder(work, {{core::keys::CoinCount, kSaved}});
        const auto script = work.path() / "kill.txt";
        std::ofstream(script) << "at " << at << " kill\n";
        EXPECT_EQ(RunExecutable(data, run.arguments + " --script " + testing_support::ShellQuoted(script) +
                                          " --seconds " + std::to_string(at + 30)),
                  128 + SIGKILL)
            << "the run was not killed";
        EXPECT_EQ(BankedIn(data).size(), static_cast<std::size_t>(run.rewardInTheRun))
            << "killed before the reward, or after the next";
        EXPECT_EQ(platform::SettingsStore(data).GetInt(core::keys::CoinCount, 0), reward.total);
    }
}

}  // namespace
