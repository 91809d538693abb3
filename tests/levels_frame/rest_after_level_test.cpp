/*
 * Takes a play session past its daily limit in the middle of a level and follows what happens up
 * to the next start of the game. Played time is added straight to the counter instead of being
 * waited for, and the finish is reported by calling the level end's trigger handler, so no car has
 * to drive there. The last part assembles the game a second time to check that the count, the
 * limit and the extra minutes outlast a restart.
 */
#include <gtest/gtest.h>

#include "app/game/engine_setup.h"
#include "app/game/install.h"
#include "core/playtime/play_time.h"
#include "core/playtime/play_time_counter.h"
#include "core/progress/user_data.h"
#include "core/settings/keys.h"
#include "levels/frame/level_end.h"
#include "menus/parents/parental_gate.h"
#include "platform/physics/collider.h"
#include "platform/render/render_world.h"
#include "platform/scene/engine.h"
#include "platform/scene/test_hooks.h"
#include "platform/store/settings_store.h"
#include "platform/ui/selectable.h"
#include "test_engine.h"

namespace {

// The whole game as the executable assembles it, without drawing, with a parent's daily limit.
class RestAfterLevelTest : public ::testing::Test {
  protected:
    RestAfterLevelTest() { StartGame(); }
    ~RestAfterLevelTest() override { core::UserData::ResetForTests(); }

    // Shared by the constructor and the restart inside the test, so both runs are assembled the
    // same way.
    void StartGame() {
        core::UserData::ResetForTests();
        app::InstallGame(engine());
        app::AddEngineSystems(engine(), {.draw = false});
        platform::RenderWorld::Of(engine()).SetScreenSize(1920, 1080);
        core::UserData::Create();
    }
    platform::Engine& engine() { return test_.engine(); }
    core::PlayTimeCounter& Counter() { return engine().Get<core::PlayTimeCounter>(); }
    // A press and a release over the button, as a finger makes them.
    void Click(platform::SceneObject& object) {
        auto* button = object.GetComponent<platform::Button>();
        button->PointerDown();
        button->PointerUp(true);
    }

    testing_support::TestEngine test_;
};

TEST_F(RestAfterLevelTest, AtTheLimitTheNextCompletedPanelGivesWayToTheRestScreenAndOnlyTheGateLeadsOn) {
    engine().Get<platform::SettingsStore>().SetString(core::keys::SelectedTheme, "KidsRoom");
    core::SetPlayTimeLimitMinutes(engine(), 15);
    ASSERT_TRUE(engine().LoadSceneNow("KidsRoomLevel1"));
    test_.StepFrames(2);
    // 15 * 60 = 900 seconds is exactly the limit; the second that follows gives a wrongly early
    // scene change time to show.
    Counter().AddPlayedSeconds(15 * 60);
    test_.StepSeconds(1);
    EXPECT_EQ(engine().sceneName(), "KidsRoomLevel1") << "a level is not cut short";

    platform::SceneObject* collector = engine().FindWithTag("CoinTrigger");
    ASSERT_NE(collector, nullptr);
    engine().FindObjectOfType<levels::LevelEnd>()->OnTriggerEnter(
        *collector->GetComponent<platform::Collider>());
    test_.StepSeconds(15);
    ASSERT_EQ(engine().sceneName(), "RestScreen");
    EXPECT_EQ(core::UserData::GetLevelStatus("KidsRoom", 0), 1) << "the finish still counts";

    Click(*engine().Find("Parents"));
    test_.StepFrames(1);
    auto* gate = engine().FindObjectOfType<menus::ParentalGate>();
    ASSERT_NE(gate, nullptr);
    // The hook's answer is read as text, one key per character: '7' - '0' gives index 7, so
    // digitKeys has to be ordered from 0.
    for (const char digit : engine().Get<platform::TestHooks>().Ask(menus::ParentalGate::kAnswerHook))
        Click(gate->digitKeys.at(digit - '0')->gameObject());
    Click(gate->confirmKey->gameObject());
    Click(*engine().Find("TenMoreMinutes"));
    test_.StepFrames(1);
    EXPECT_EQ(engine().sceneName(), "MainMenu");
    const int played = core::TodaysPlaySeconds(engine());
    EXPECT_GE(played, 15 * 60) << "the day's count is kept";

    // The test runs no frame after reading `played`, so the total can be compared exactly: 900
    // would become 1020.
    Counter().AddPlayedSeconds(2 * 60);
    test_.Restart();
    StartGame();
    EXPECT_EQ(core::TodaysPlaySeconds(engine()), played + 2 * 60);
    EXPECT_EQ(core::PlayTimeLimitMinutes(engine()), 15);
    EXPECT_GE(core::TodaysExtraMinutes(engine()), 10);
}

}  // namespace
