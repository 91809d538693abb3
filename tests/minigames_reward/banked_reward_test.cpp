// A reward the game has shown is kept. Each minigame banks its reward in the frame its result is
// decided, and what follows (the celebration, the panel, the coins flying into the counter) only shows
// it: the back key pressed at any moment of the celebration leaves "CoinCount" grown by exactly the
// reward the game shows, and the game killed outright (kill -9) at any moment of it neither loses nor
// doubles it.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>

#include "app/game/engine_setup.h"
#include "app/game/install.h"
#include "core/progress/user_data.h"
#include "core/settings/keys.h"
#include "minigames/race/frame/race_car_controller.h"
#include "minigames/race/frame/race_gameplay_controller.h"
#include "minigames/race/scenes/race_course.h"
#include "minigames/run/game/run_car_controller.h"
#include "minigames/run/game/run_gameplay_controller.h"
#include "minigames/run/scenes/run_world.h"
#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "platform/services/install_services.h"
#include "platform/store/settings_store.h"
#include "platform/ui/text.h"
#include "temp_dir.h"

namespace {

constexpr float kFrameSeconds = 1.0f / 60;
constexpr int kCoinsBefore = 40;

void RunSeconds(platform::Engine& engine, double seconds) {
    for (int frame = 0; frame < static_cast<int>(std::ceil(seconds / kFrameSeconds - 1e-6)); ++frame)
        engine.RunFrame(kFrameSeconds);
}

bool RunUntil(platform::Engine& engine, const std::function<bool()>& done, double seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds / kFrameSeconds) && !done(); ++frame)
        engine.RunFrame(kFrameSeconds);
    return done();
}

// The number a reward caption such as " X 90" shows, or -1 while it is hidden.
int CaptionCoins(const platform::Text* caption) {
    if (!caption || !caption->gameObject().activeInHierarchy()) return -1;
    const std::size_t x = caption->text.find('X');
    return x == std::string::npos ? -1 : std::stoi(caption->text.substr(x + 1));
}

// --- the games, each brought from its first frame to the frame its result is decided

// The countdown starts the cars; the computer cars wait and the child's car reaches the line first.
bool WinTheRace(platform::Engine& engine) {
    using minigames::race::RaceCarController;
    RunSeconds(engine, 7.1);
    auto* race = engine.FindObjectOfType<minigames::race::RaceGameplayController>();
    RaceCarController* player = RaceCarController::FindPlayerCar(engine);
    if (!race || !player) return false;
    for (const auto& car : race->raceCars) {
        if (car && !car->isPlayerCar) car->moving = false;
    }
    const platform::Vector3 at = player->transform().position();
    player->transform().SetPosition({minigames::race::course::kFinishX - 1.6f, at.y, at.z});
    const auto crossed = [&] { return player->gameFinished; };
    return RunUntil(engine, crossed, 1);
}

int RaceCaption(platform::Engine& engine) {
    auto* race = engine.FindObjectOfType<minigames::race::RaceGameplayController>();
    return race ? CaptionCoins(race->coinsText.get()) : -1;
}

// A swipe up starts the run; the car then meets the finish line well within the three stars' time.
bool FinishTheRun(platform::Engine& engine) {
    auto& input = engine.Get<platform::Input>();
    const platform::Vector2 road{800, 430};
    input.InjectTouch(0, platform::TouchPhase::Began, road);
    engine.RunFrame(kFrameSeconds);
    input.InjectTouch(0, platform::TouchPhase::Moved, {road.x, road.y - 100});
    engine.RunFrame(kFrameSeconds);
    input.InjectTouch(0, platform::TouchPhase::Ended, {road.x, road.y - 100});
    RunSeconds(engine, 0.5);
    auto* run = engine.FindObjectOfType<minigames::run::RunGameplayController>();
    auto* car = engine.FindObjectOfType<minigames::run::RunCarController>();
    if (!run || !car || !run->gameStarted) return false;
    const platform::Vector3 at = car->transform().position();
    car->transform().SetPosition({minigames::run::RunWorld::kFinishX - 2, at.y, at.z});
    const auto finished = [&] { return run->gameFinished; };
    return RunUntil(engine, finished, 1);
}

int RunCaption(platform::Engine& engine) {
    auto* run = engine.FindObjectOfType<minigames::run::RunGameplayController>();
    return run ? CaptionCoins(run->coinsText.get()) : -1;
}

struct RewardGame {
    const char* scene;
    // Plays the game from its first frame to the frame its result is decided; false if it could not.
    bool (*playToResult)(platform::Engine&);
    int reward;                 // what the game shows for that result
    double celebrationSeconds;  // from the result until the end panel's buttons show
    // The reward the game shows at the moment, -1 while it shows none yet.
    int (*shownReward)(platform::Engine&);
};

void PrintTo(const RewardGame& game, std::ostream* out) {
    *out << game.scene;
}

// The game as the executable assembles it, without drawing, on a data folder of the test's.
class BankedRewardTest : public ::testing::TestWithParam<RewardGame> {
  protected:
    ~BankedRewardTest() override { core::UserData::ResetForTests(); }

    // The game started on `folder`, as a fresh process would start it.
    static std::unique_ptr<platform::Engine> StartGame(const std::filesystem::path& folder) {
        core::UserData::ResetForTests();
        auto engine = std::make_unique<platform::Engine>(platform::EngineConfig{folder, {}, 1});
        platform::InstallServices(*engine, {.openLinks = false, .analyticsToFile = false});
        app::InstallGame(*engine);
        app::AddEngineSystems(*engine, {.draw = false});
        core::UserData::Create();
        return engine;
    }
    static int Coins(const platform::Engine& engine) {
        return engine.Get<platform::SettingsStore>().GetInt(core::keys::CoinCount, 0);
    }
    // The game opened afresh and played to its result.
    static void PlayToResult(platform::Engine& engine, const RewardGame& game) {
        ASSERT_TRUE(engine.LoadSceneNow(game.scene));
        engine.RunFrame(kFrameSeconds);
        ASSERT_TRUE(game.playToResult(engine)) << game.scene;
    }
};

TEST_P(BankedRewardTest, TheBackKeyAtAnyMomentOfTheCelebrationKeepsExactlyTheShownReward) {
    const RewardGame& game = GetParam();
    testing_support::TempDir data;
    const auto engine = StartGame(data.path());
    engine->Get<platform::SettingsStore>().SetInt(core::keys::CoinCount, kCoinsBefore);
    int shownOnce = -1;
    for (double after = 0; after <= game.celebrationSeconds + 0.5; after += 0.5) {
        SCOPED_TRACE(after);
        const int before = Coins(*engine);
        PlayToResult(*engine, game);
        RunSeconds(*engine, after);
        const int shown = game.shownReward(*engine);
        if (shown >= 0) {
            EXPECT_EQ(shown, game.reward) << "the panel shows what is banked";
            shownOnce = shown;
        }
        auto& input = engine->Get<platform::Input>();
        input.InjectKeyDown(SDLK_ESCAPE);
        engine->RunFrame(kFrameSeconds);
        input.InjectKeyUp(SDLK_ESCAPE);
        RunSeconds(*engine, 2);
        EXPECT_EQ(engine->sceneName(), "MinigamesPage");
        EXPECT_EQ(Coins(*engine), before + game.reward);
    }
    EXPECT_EQ(shownOnce, game.reward) << "the celebration ends on the panel's reward";
}

TEST_P(BankedRewardTest, AGameKilledAtAnyMomentOfTheCelebrationKeepsTheRewardOnce) {
    const RewardGame& game = GetParam();
    constexpr int kMoments = 10;
    for (int moment = 0; moment < kMoments; ++moment) {
        const double after = game.celebrationSeconds * moment / (kMoments - 1);
        SCOPED_TRACE(after);
        testing_support::TempDir data;
        {
            const auto engine = StartGame(data.path());
            engine->Get<platform::SettingsStore>().SetInt(core::keys::CoinCount, kCoinsBefore);
        }
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            const auto engine = StartGame(data.path());
            if (!engine->LoadSceneNow(game.scene)) _exit(1);
            engine->RunFrame(kFrameSeconds);
            if (!game.playToResult(*engine)) _exit(1);
            RunSeconds(*engine, after);
            raise(SIGKILL);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the game never got there";
        // Started again on what the killed game left, the game finds the reward banked once.
        const auto engine = StartGame(data.path());
        EXPECT_EQ(Coins(*engine), kCoinsBefore + game.reward);
    }
}

INSTANTIATE_TEST_SUITE_P(Minigames, BankedRewardTest,
                         ::testing::Values(RewardGame{"RaceScene", WinTheRace, 90, 7.65, RaceCaption},
                                           RewardGame{"RunScene", FinishTheRun, 90, 11.15, RunCaption}),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
