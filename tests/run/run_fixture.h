#pragma once

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/game/engine_setup.h"
#include "app/game/install.h"
#include "core/progress/user_data.h"
#include "core/settings/keys.h"
#include "minigames/run/game/run_car_controller.h"
#include "minigames/run/game/run_gameplay_controller.h"
#include "platform/audio/audio.h"
#include "platform/audio/silent_backend.h"
#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "platform/store/settings_store.h"
#include "platform/ui/ui_system.h"
#include "test_engine.h"

namespace run_testing {

using minigames::run::RunCarController;
using minigames::run::RunGameplayController;

// The whole game as the executable assembles it, without drawing, on a 1280 × 720 screen, opened on
// "RunScene". Input goes in through the engine's input like a player's: touches in screen pixels
// (origin top-left, y down) and keys.
class RunTest : public ::testing::Test {
  protected:
    static constexpr platform::Vector2 kRoadPoint{800, 430};  // on the road, clear of every button

    RunTest() {
        core::UserData::ResetForTests();
        app::InstallGame(engine());
        app::AddEngineSystems(engine(), {.draw = false});
        core::UserData::Create();
    }
    ~RunTest() override { core::UserData::ResetForTests(); }

    platform::Engine& engine() { return test.engine(); }
    platform::Input& input() { return engine().Get<platform::Input>(); }
    platform::SettingsStore& settings() { return engine().Get<platform::SettingsStore>(); }
    RunGameplayController& run() { return *engine().FindObjectOfType<RunGameplayController>(); }
    RunCarController& car() { return *engine().FindObjectOfType<RunCarController>(); }
    platform::Vector3 carAt() { return car().transform().position(); }
    float LaneY(int lane) { return run().lanes[static_cast<std::size_t>(lane)]->transform().position().y; }
    int CoinCount() { return settings().GetInt(core::keys::CoinCount, 0); }
    std::size_t Plays(std::string_view clip) {
        return engine().Get<platform::Audio>().recorder()->PlaysOf(clip).size();
    }

    // Opens the run as a scene change would and runs its first frame.
    void Open() {
        ASSERT_TRUE(engine().LoadSceneNow("RunScene"));
        test.StepFrames(1);
    }

    // A vertical swipe of `pixels` (positive up) from `from`, in `steps` equal moves a frame apart.
    void Swipe(float pixels, int steps = 1, platform::Vector2 from = kRoadPoint) {
        input().InjectTouch(0, platform::TouchPhase::Began, from);
        test.StepFrames(1);
        for (int i = 1; i <= steps; ++i) {
            input().InjectTouch(0, platform::TouchPhase::Moved, {from.x, from.y - pixels * i / steps});
            test.StepFrames(1);
        }
        input().InjectTouch(0, platform::TouchPhase::Ended, {from.x, from.y - pixels});
        test.StepFrames(1);
    }
    // Where a user-interface element's centre is on the screen.
    platform::Vector2 ScreenPointOf(const platform::SceneObject& element) {
        return engine().Get<platform::UiSystem>().CanvasToScreen(element.transform().position().xy());
    }
    // A press and a release on an element, as a finger taps it.
    void Tap(const platform::SceneObject& element) {
        const platform::Vector2 at = ScreenPointOf(element);
        input().InjectTouch(0, platform::TouchPhase::Began, at);
        test.StepFrames(1);
        input().InjectTouch(0, platform::TouchPhase::Ended, at);
        test.StepFrames(2);
    }
    void PressKey(SDL_Keycode key) {
        input().InjectKeyDown(key);
        test.StepFrames(1);
        input().InjectKeyUp(key);
        test.StepFrames(1);
    }
    // Lets a lane change that was asked for run its course (it takes 0.25 s and a frame).
    void SettleLane() { test.StepSeconds(0.4); }

    // Starts the run with the first upward swipe and lets the car reach the middle lane.
    void StartRun() {
        Swipe(100);
        SettleLane();
    }

    // Takes every road object away, so a test can put down exactly the ones it needs.
    void ClearRoad() {
        for (const auto& lane : run().lanes) {
            for (platform::Transform* child : lane->transform().children())
                engine().Destroy(child->gameObject());
        }
        test.StepFrames(1);
    }
    // Puts the road object of a template (by its name: "obs1", "acc", ...) into a lane at x.
    platform::SceneObject& Place(std::string_view name, float x, int lane) {
        platform::SceneObject& laneObject = *run().lanes[static_cast<std::size_t>(lane)];
        platform::SceneObject* object =
            engine().Instantiate("Prefabs/RunRoad/" + std::string(name), &laneObject.transform());
        EXPECT_NE(object, nullptr) << name;
        object->transform().SetPosition({x, LaneY(lane), 0});
        return *object;
    }
    void MoveCarTo(float x, float y) { car().transform().SetPosition({x, y, 0}); }

    // The car's speed along x over the next `seconds`, in units per second.
    float SpeedOver(double seconds) {
        const float from = carAt().x;
        test.StepSeconds(seconds);
        return (carAt().x - from) / static_cast<float>(seconds);
    }

    testing_support::TestEngine test;
};

}  // namespace run_testing
