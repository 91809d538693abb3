#pragma once

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/game/engine_setup.h"
#include "app/game/install.h"
#include "core/progress/user_data.h"
#include "minigames/race/frame/race_car_controller.h"
#include "platform/audio/audio.h"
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
    bool Paused() { return engine().time().timeScale() == 0; }
    // The pause panel of a level or a minigame, up.
    bool PausePanelShows() {
        platform::SceneObject* panel = engine().Find("PanelPause");
        return panel && panel->activeInHierarchy();
    }
    // The race car the child drives, once the race is built.
    minigames::race::RaceCarController* PlayerCar() {
        return minigames::race::RaceCarController::FindPlayerCar(engine());
    }
    std::string FocusedName() {
        platform::Selectable* focus = ui().focused();
        return focus && ui().focusShown() ? focus->gameObject().name() : std::string("(none)");
    }
    // The window minimised (or hidden, or out of focus) and back.
    void GoAway() {
        engine().app().SetInBackground(true);
        test.StepFrames(2);
    }
    void ComeBack() {
        engine().app().SetInBackground(false);
        test.StepFrames(2);
    }
    platform::SilentBackend& sounds() { return *engine().Get<platform::Audio>().recorder(); }
    // Looping effects that are sounding now or holding: car engines, a wash tool's water.
    std::vector<const platform::AudioSource*> EffectLoopsPlaying() {
        std::vector<const platform::AudioSource*> loops;
        for (const auto* source : engine().FindObjectsOfType<platform::AudioSource>()) {
            if (source->loop && source->group == platform::AudioGroup::Effects && source->isPlaying()) {
                loops.push_back(source);
            }
        }
        return loops;
    }
    // How many of them are held: kept where they are but not heard.
    std::size_t HeldCount(const std::vector<const platform::AudioSource*>& loops) {
        return static_cast<std::size_t>(std::count_if(loops.begin(), loops.end(), [this](const auto* source) {
            return sounds().HoldsSoundOf(source->serial());
        }));
    }
    void Touch(platform::Vector2 screenPoint) {
        input().InjectTouch(0, platform::TouchPhase::Began, screenPoint);
        test.StepFrames(1);
        input().InjectTouch(0, platform::TouchPhase::Ended, screenPoint);
        test.StepFrames(1);
    }

    testing_support::TestEngine test;
};

// The game with a gamepad plugged in through SDL itself: its virtual joystick stands in for one, and
// its presses reach the game as SDL's controller events, the way a real pad's do.
class VirtualPadTest : public GameTest {
  protected:
    void SetUp() override {
        input().EnableGamepads();
        ASSERT_TRUE(SDL_WasInit(SDL_INIT_GAMECONTROLLER)) << SDL_GetError();
    }
    void TearDown() override { Unplug(); }

    void Plug() {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "Test gamepad";
        const int index = SDL_JoystickAttachVirtualEx(&desc);
        ASSERT_GE(index, 0) << SDL_GetError();
        joystick_ = SDL_JoystickOpen(index);
        ASSERT_NE(joystick_, nullptr) << SDL_GetError();
        test.StepFrames(2);
    }
    void Unplug() {
        if (!joystick_) return;
        const int index = DeviceIndex();
        SDL_JoystickClose(joystick_);
        joystick_ = nullptr;
        if (index >= 0) SDL_JoystickDetachVirtual(index);
        test.StepFrames(2);
    }
    int DeviceIndex() const {
        for (int i = 0; i < SDL_NumJoysticks(); ++i) {
            if (SDL_JoystickGetDeviceInstanceID(i) == SDL_JoystickInstanceID(joystick_)) return i;
        }
        return -1;
    }
    void Hold(SDL_GameControllerButton button, bool down) {
        SDL_JoystickSetVirtualButton(joystick_, button, down ? 1 : 0);
        test.StepFrames(2);
    }
    // A press as a child's thumb makes it (about a tenth of a second), then time for what it started.
    void Press(SDL_GameControllerButton button, double settleSeconds = 0.5) {
        SDL_JoystickSetVirtualButton(joystick_, button, 1);
        test.StepFrames(6);
        SDL_JoystickSetVirtualButton(joystick_, button, 0);
        test.StepSeconds(settleSeconds);
    }
    // The left stick, each axis −1 to 1 with y up (SDL counts y downwards).
    void Stick(float x, float y) {
        const auto raw = [](float v) { return static_cast<Sint16>(std::clamp(v, -1.0f, 1.0f) * 32767); };
        SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTX, raw(x));
        SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTY, raw(-y));
        test.StepFrames(1);
    }

    SDL_Joystick* joystick_ = nullptr;
};

}  // namespace desktop_testing
