#pragma once

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "app/game/engine_setup.h"
#include "app/game/install.h"
#include "core/progress/user_data.h"
#include "platform/input/input.h"
#include "platform/render/render_world.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_system.h"
#include "test_engine.h"

namespace desktop_testing {

// The whole game as the executable assembles it, headless at 16:9 without drawing, and a gamepad
// played through the input's injection (the same path SDL's controller events take).
class GameTest : public ::testing::Test {
  protected:
    GameTest() {
        core::UserData::ResetForTests();
        core::UserData::Create();
        app::InstallGame(engine());
        app::AddEngineSystems(engine(), {.draw = false, .audio = "silent"});
        platform::RenderWorld::Of(engine()).SetScreenSize(1280, 720);
    }
    ~GameTest() override { core::UserData::ResetForTests(); }

    platform::Engine& engine() { return test.engine(); }
    platform::Input& input() { return engine().Get<platform::Input>(); }
    platform::UiSystem& ui() { return engine().Get<platform::UiSystem>(); }

    void Open(const std::string& scene) {
        ASSERT_TRUE(engine().LoadSceneNow(scene)) << scene;
        test.StepSeconds(1);
    }
    // A press and release of one gamepad button, then time for what it started.
    void Pad(SDL_GameControllerButton button, double settleSeconds = 0.5) {
        input().InjectGamepadButton(button, true);
        test.StepFrames(2);
        input().InjectGamepadButton(button, false);
        test.StepSeconds(settleSeconds);
    }
    std::string FocusedName() {
        platform::Selectable* focus = ui().focused();
        return focus && ui().focusShown() ? focus->gameObject().name() : std::string("(none)");
    }
    void Touch(platform::Vector2 screenPoint) {
        input().InjectTouch(0, platform::TouchPhase::Began, screenPoint);
        test.StepFrames(1);
        input().InjectTouch(0, platform::TouchPhase::Ended, screenPoint);
        test.StepFrames(1);
    }

    testing_support::TestEngine test;
};

}  // namespace desktop_testing
