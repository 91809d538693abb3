#include <gtest/gtest.h>

#include <filesystem>

#include "app/game/engine_setup.h"
#include "app/game/install.h"
#include "core/progress/user_data.h"
#include "core/settings/keys.h"
#include "levels/car/car_controller_new.h"
#include "levels/car/car_input.h"
#include "levels/frame/level_end.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/engine.h"
#include "platform/store/settings_store.h"
#include "test_engine.h"

namespace {

// The whole game as the executable assembles it, without drawing: nothing in this test reaches
// the finish except the car's own collector touching the finish trigger in the physics world.
class FinishDriveTest : public ::testing::Test {
  protected:
    FinishDriveTest() {
        core::UserData::ResetForTests();
        app::InstallGame(engine());
        app::AddEngineSystems(engine(), {.draw = false});
        core::UserData::Create();
    }
    ~FinishDriveTest() override { core::UserData::ResetForTests(); }

    platform::Engine& engine() { return test_.engine(); }

    testing_support::TestEngine test_;
};

TEST_F(FinishDriveTest, HeldGasDrivesTheRealCarAcrossTheFinishAndCompletesTheLevel) {
    engine().Get<platform::SettingsStore>().SetString(core::keys::SelectedTheme, "KidsRoom");
    ASSERT_TRUE(engine().LoadSceneNow("KidsRoomLevel1"));
    auto* pedals = engine().FindObjectOfType<levels::CarInput>();
    auto* end = engine().FindObjectOfType<levels::LevelEnd>();
    ASSERT_NE(pedals, nullptr);
    ASSERT_NE(end, nullptr);
    const float finishLine = end->transform().position().x;

    test_.StepSeconds(1);
    levels::CarControllerNew* car = pedals->carController.get();
    ASSERT_NE(car, nullptr) << "the pedals never found the car";
    const platform::RigidBody& body = *car->thisRigidBody;
    pedals->Gas();

    // Ninety seconds is three times what the level takes with the gas held.
    constexpr int kMaxFrames = 90 * 60;
    int frames = 0;
    while (!end->finished && frames++ < kMaxFrames) test_.StepFrames(1);
    ASSERT_TRUE(end->finished) << "car stopped at x " << body.position().x << ", finish at " << finishLine;
    // Finished by touching the line, not before it: the car's collector overlaps the trigger.
    EXPECT_NEAR(body.position().x, finishLine, 4);
    EXPECT_EQ(core::UserData::GetLevelStatus("KidsRoom", 0), 0) << "recorded before the celebration ended";

    test_.StepSeconds(15);
    platform::SceneObject* panel = engine().FindWithTag("PanelCompleted");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->activeInHierarchy());
    EXPECT_EQ(core::UserData::GetLevelStatus("KidsRoom", 0), 1);
    EXPECT_EQ(core::UserData::GetLevelStatus("KidsRoom", 1), 0);

    // The record reached the progress file, not only memory.
    ASSERT_TRUE(std::filesystem::exists(core::ProgressFilePath()));
    core::UserData::ResetForTests();
    core::UserData::Create();
    core::UserData::LoadConfiguration();
    EXPECT_EQ(core::UserData::GetLevelStatus("KidsRoom", 0), 1);
}

}  // namespace
