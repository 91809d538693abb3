/*
 * Builds a small scene by hand for four saved car numbers and compares the car the manager holds
 * after the build with the one the scene gave it. A second test feeds scene names to the functions
 * that derive the following scene and the level digit.
 */
#include <gtest/gtest.h>

#include "core/settings/keys.h"
#include "levels/car/car_templates.h"
#include "levels/frame/gameplay_manager.h"
#include "levels/frame/level_names.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/engine.h"
#include "platform/store/settings_store.h"
#include "test_engine.h"

namespace {

struct CarChoice {
    int selectedCar;
    bool keepsAuthored;
};

TEST(GameplayManager, OnlyCarsOneToTenReplaceTheAuthoredCar) {
    // 0 and 11 lie just outside the range that replaces the car, 1 and 10 are its ends; a new
    // engine per case keeps one choice from reaching the next.
    for (const CarChoice choice : {CarChoice{0, true}, {11, true}, {1, false}, {10, false}}) {
        testing_support::TestEngine test;
        platform::Engine& engine = test.engine();
        engine.AddSystem<platform::PhysicsWorld>();
        levels::RegisterCarTemplates(engine.resources());
        engine.Get<platform::SettingsStore>().SetInt(core::keys::SelectedCar, choice.selectedCar);
        engine.BeginBuild();
        platform::SceneObject& authored = engine.CreateObject("AuthoredCar");
        platform::SceneObject& start = engine.CreateObject("Start");
        start.transform().SetLocalPosition({12, 3, 0});
        auto& manager = start.AddComponent<levels::GameplayManager>();
        manager.playerCar = authored;
        engine.EndBuild();
        EXPECT_EQ(manager.playerCar.get() == &authored, choice.keepsAuthored) << choice.selectedCar;
        // The test never positions the authored car, so x 12 in the keeping cases shows that it
        // too was brought to the start.
        EXPECT_FLOAT_EQ(manager.playerCar->transform().position().x, 12);
    }
}

TEST(LevelNames, NextLevelAndLevelDigit) {
    EXPECT_EQ(levels::NextLevelScene("KidsRoomLevel1"), "KidsRoomLevel2");
    EXPECT_EQ(levels::NextLevelScene("BeachLevel8"), "BeachLevel9");
    EXPECT_EQ(levels::NextLevelScene("FarmLevel9"), "LevelSelect");
    EXPECT_EQ(levels::LevelDigit("BeachLevel4"), 4);
    EXPECT_EQ(levels::LevelDigit("Level"), 0);
}

}  // namespace
