#pragma once

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "app/game/engine_setup.h"
#include "app/game/install.h"
#include "core/progress/user_data.h"
#include "core/settings/keys.h"
#include "levels/car/old_cars.h"
#include "menus/spin/spin_the_wheel.h"
#include "platform/audio/audio.h"
#include "platform/audio/silent_backend.h"
#include "platform/input/input.h"
#include "platform/motion/animator.h"
#include "platform/render/render_world.h"
#include "platform/services/analytics.h"
#include "platform/services/clock.h"
#include "platform/store/settings_store.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "test_engine.h"

namespace spin_testing {

// The whole game as the executable assembles it, without drawing, on a 1920 × 1080 screen, with a
// clock that stands still unless a test moves it.
class SpinTest : public ::testing::Test {
  protected:
    // The wheel's turn (assets/animations/SpinWheel.json).
    static constexpr double kTurnSeconds = 3.6;
    // Turn, pause and prize: the ride's level has loaded well before this.
    static constexpr double kSpinToRideSeconds = kTurnSeconds + 1 + 2.5 + 0.5;

    SpinTest() {
        core::UserData::ResetForTests();
        core::UserData::Create();
        app::InstallGame(t.engine());
        app::AddEngineSystems(t.engine(), {.draw = false, .audio = "silent"});
        platform::RenderWorld::Of(t.engine()).SetScreenSize(1920, 1080);
        clock().StopAt(platform::Clock::LocalTime(2026, 12, 24, 18, 55, 34));
    }
    ~SpinTest() override { core::UserData::ResetForTests(); }

    platform::Engine& engine() { return t.engine(); }
    platform::SettingsStore& settings() { return t->Get<platform::SettingsStore>(); }
    platform::Clock& clock() { return t->Get<platform::Clock>(); }
    platform::Input& input() { return t->Get<platform::Input>(); }
    std::size_t Plays(std::string_view clip) {
        return platform::Audio::Of(engine()).recorder()->PlaysOf(clip).size();
    }

    // Opens the wheel as the main menu's button does, from `from`, and runs its first frame.
    menus::SpinTheWheel& OpenWheel(std::string_view from = "MainMenu") {
        settings().SetString(core::keys::LastScene, from);
        EXPECT_TRUE(t->LoadSceneNow("DailySpin"));
        t.StepFrames(1);
        auto* wheel = t->FindObjectOfType<menus::SpinTheWheel>();
        EXPECT_NE(wheel, nullptr);
        return *wheel;
    }
    bool Available(const menus::SpinTheWheel& wheel) {
        return wheel.spinButton && wheel.spinButton->interactable && !wheel.overlay->activeSelf() &&
               !wheel.waitTomorrowObject->activeSelf();
    }
    bool Waiting(const menus::SpinTheWheel& wheel) {
        return wheel.spinButton && !wheel.spinButton->interactable && wheel.overlay->activeSelf() &&
               wheel.waitTomorrowObject->activeSelf() && wheel.backButton->activeSelf();
    }
    void Tap(platform::Vector2 canvasPoint) {
        const auto& ui = t->Get<platform::UiSystem>();
        input().InjectTouch(0, platform::TouchPhase::Began, ui.CanvasToScreen(canvasPoint));
        t.StepFrames(1);
        input().InjectTouch(0, platform::TouchPhase::Ended, ui.CanvasToScreen(canvasPoint));
        t.StepFrames(1);
    }
    // The spin button is in the middle of the wheel.
    void TapSpin() { Tap({960, 585}); }
    void PressBack() {
        input().InjectKeyDown(SDLK_ESCAPE);
        t.StepFrames(1);
        input().InjectKeyUp(SDLK_ESCAPE);
        t.StepFrames(1);
    }
    // The scene changes to the ride's level within this time.
    void StepUntilSceneLeaves(std::string_view scene, double seconds) {
        const double start = t->time().time();
        while (t->sceneName() == scene && t->time().time() - start < seconds) t.StepFrames(1);
    }

    testing_support::TestEngine t;
};

}  // namespace spin_testing
