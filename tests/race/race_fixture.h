#pragma once

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "app/game/engine_setup.h"
#include "app/game/install.h"
#include "core/progress/user_data.h"
#include "core/settings/keys.h"
#include "minigames/race/frame/race_car_controller.h"
#include "minigames/race/frame/race_gameplay_controller.h"
#include "minigames/race/scenes/race_course.h"
#include "platform/audio/audio.h"
#include "platform/audio/silent_backend.h"
#include "platform/input/input.h"
#include "platform/physics/box_collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/engine.h"
#include "platform/store/settings_store.h"
#include "test_engine.h"

namespace race_testing {

using minigames::race::RaceCarController;
using minigames::race::RaceGameplayController;
namespace course = minigames::race::course;

// The real "RaceScene" with the game's scene table, templates and systems on a headless engine
// without drawing, recorded silent sound and the settings of a fresh data folder.
class RaceTest : public ::testing::Test {
  public:
    static constexpr int kTop = 0, kMiddle = 1, kPlayer = 2;
    // The countdown starts the cars 7 s after the scene starts.
    static constexpr double kRaceStartSeconds = 7;

    RaceTest() {
        core::UserData::ResetForTests();
        app::InstallGame(engine());
        app::AddEngineSystems(engine(), {.draw = false});
        core::UserData::Create();
    }
    ~RaceTest() override { core::UserData::ResetForTests(); }

    platform::Engine& engine() { return test.engine(); }
    platform::SettingsStore& settings() { return engine().Get<platform::SettingsStore>(); }
    platform::SilentBackend& sounds() { return *platform::Audio::Of(engine()).recorder(); }
    std::size_t Plays(std::string_view clip) { return sounds().PlaysOf(clip).size(); }
    int Coins() { return settings().GetInt(core::keys::CoinCount, 0); }

    // The scene's first frame.
    void Load() {
        ASSERT_TRUE(engine().LoadSceneNow("RaceScene"));
        test.StepFrames(1);
    }
    // Just after the countdown has started the cars.
    void StartRace() {
        Load();
        test.StepSeconds(kRaceStartSeconds + 0.1);
    }
    RaceGameplayController& Race() { return *engine().FindObjectOfType<RaceGameplayController>(); }
    RaceCarController& Car(int lane) { return *Race().raceCars.at(static_cast<std::size_t>(lane)); }
    RaceCarController& Player() { return Car(kPlayer); }
    static float X(const RaceCarController& car) { return car.transform().position().x; }
    static float Y(const RaceCarController& car) { return car.transform().position().y; }
    static void MoveTo(RaceCarController& car, float x) {
        const platform::Vector3 at = car.transform().position();
        car.transform().SetPosition({x, at.y, at.z});
    }

    // A tap anywhere on the screen: the press, then its release a frame later.
    void Tap() {
        auto& input = engine().Get<platform::Input>();
        input.InjectTouch(0, platform::TouchPhase::Began, {400, 700});
        test.StepFrames(1);
        input.InjectTouch(0, platform::TouchPhase::Ended, {400, 700});
        test.StepFrames(1);
    }
    void PressKey(SDL_Keycode key) {
        auto& input = engine().Get<platform::Input>();
        input.InjectKeyDown(key);
        test.StepFrames(1);
        input.InjectKeyUp(key);
        test.StepFrames(1);
    }

    // A road object of the given kind ("0", "1" or "2") from any lane, moved into `lane` at world x;
    // null when the race dressed none (or no more) of that kind.
    platform::SceneObject* ObstacleInLane(std::string_view kind, int lane, float x) {
        for (const auto& laneObject : Race().lanes) {
            for (platform::Transform* obstacle : laneObject->transform().children()) {
                platform::SceneObject& object = obstacle->gameObject();
                if (object.name() != kind || std::find(taken_.begin(), taken_.end(), &object) != taken_.end())
                    continue;
                taken_.push_back(&object);
                obstacle->SetParent(&Race().lanes[static_cast<std::size_t>(lane)]->transform(), true);
                obstacle->SetPosition({x, course::kLaneY[static_cast<std::size_t>(lane)], 0});
                return &object;
            }
        }
        return nullptr;
    }
    // Where a car standing at x touches a road object at `objectX` with its front bumper.
    static float BumperAt(float objectX) {
        return objectX - course::kCarBoxOffset.x - course::kCarBoxSize.x / 2;
    }
    static bool Shown(const platform::SceneObject& object) { return object.activeSelf(); }
    static bool ChildShown(const platform::SceneObject& object, int child) {
        return object.transform().GetChild(child)->gameObject().activeSelf();
    }

    testing_support::TestEngine test;

  private:
    std::vector<platform::SceneObject*> taken_;
};

}  // namespace race_testing
