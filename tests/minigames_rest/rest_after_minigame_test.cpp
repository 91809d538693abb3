/*
 * Runs each minigame under its autopilot with the daily play time used up, and checks that the
 * game still finishes and pays before the rest screen appears. The fixture builds the whole game
 * once per case, and the single test takes the scene and its time allowance as a parameter. User
 * data is shared by the whole process, so it is reset before the game is installed and again when
 * the case ends.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "app/game/autopilots.h"
#include "app/game/engine_setup.h"
#include "app/game/install.h"
#include "core/playtime/play_time.h"
#include "core/playtime/play_time_counter.h"
#include "core/progress/user_data.h"
#include "core/settings/keys.h"
#include "platform/render/render_world.h"
#include "platform/scene/engine.h"
#include "platform/store/settings_store.h"
#include "test_engine.h"

namespace {

struct Minigame {
    const char* scene;
    double secondsToItsEnd;  // enough for the autopilot to reach the reward, with room to spare
};

// GoogleTest finds this overload through the argument's type and prints the scene name instead of
// the raw bytes of the struct.
void PrintTo(const Minigame& game, std::ostream* out) {
    *out << game.scene;
}

// The whole game as the executable assembles it with --autopilot, without drawing, and a parent's
// daily limit that is already used up when the minigame starts.
class RestAfterMinigameTest : public ::testing::TestWithParam<Minigame> {
  protected:
    RestAfterMinigameTest() {
        core::UserData::ResetForTests();
        app::InstallGame(engine());
        app::AddEngineSystems(engine(), {.draw = false});
        platform::RenderWorld::Of(engine()).SetScreenSize(1920, 1080);
        app::AddAutopilots(engine());
        core::UserData::Create();
    }
    // Leaves no user data behind for the next case, which creates its own.
    ~RestAfterMinigameTest() override { core::UserData::ResetForTests(); }

    platform::Engine& engine() { return test_.engine(); }
    int Coins() { return engine().Get<platform::SettingsStore>().GetInt(core::keys::CoinCount, 0); }

    testing_support::TestEngine test_;
};

TEST_P(RestAfterMinigameTest, AtTheLimitTheGameEndsAfterItsRewardHasLandedAndTheRestScreenFollows) {
    const Minigame& game = GetParam();
    core::SetPlayTimeLimitMinutes(engine(), 15);
    ASSERT_TRUE(engine().LoadSceneNow(game.scene));
    test_.StepFrames(2);
    // The limit is 15 minutes and 15 * 60 = 900 seconds are added, so it is reached at once.
    engine().Get<core::PlayTimeCounter>().AddPlayedSeconds(15 * 60);
    test_.StepSeconds(5);
    EXPECT_EQ(engine().sceneName(), game.scene) << "a game under way is not cut short";

    // Starts at 5 because five seconds were already stepped above, and ends early once the rest
    // screen is there; running out of time shows up in the check after the loop.
    for (double played = 5; played < game.secondsToItsEnd && engine().sceneName() != core::kRestSceneName;
         played += 1) {
        test_.StepSeconds(1);
    }
    EXPECT_EQ(engine().sceneName(), core::kRestSceneName);
    EXPECT_GT(Coins(), 0) << "the reward is paid before the rest";
}

INSTANTIATE_TEST_SUITE_P(EveryMinigame, RestAfterMinigameTest,
                         ::testing::Values(Minigame{"RaceScene", 120}, Minigame{"RunScene", 180},
                                           Minigame{"WashingScene", 240}, Minigame{"MemoryScene", 120}),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
