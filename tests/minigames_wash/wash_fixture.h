#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/game/engine_setup.h"
#include "app/game/install.h"
#include "core/settings/keys.h"
#include "minigames/wash/frame/tool_controller.h"
#include "minigames/wash/frame/washing_controller.h"
#include "minigames/wash/frame/washing_state.h"
#include "minigames/wash/scenes/washing_scene.h"
#include "platform/audio/audio.h"
#include "platform/input/input.h"
#include "platform/motion/particle_system.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/render_world.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene_table.h"
#include "platform/store/settings_store.h"
#include "test_engine.h"

// The game as the executable assembles it, without drawing, on a headless 1280 × 720 engine with silent
// audio; the car wash opens at any step through a scene of its own that starts there.
class WashTest : public ::testing::Test {
  protected:
    WashTest() {
        app::InstallGame(engine());
        app::AddEngineSystems(engine(), {.draw = false, .audio = "silent"});
    }

    platform::Engine& engine() { return t.engine(); }
    platform::SettingsStore& settings() { return engine().Get<platform::SettingsStore>(); }
    minigames::wash::WashingController& wash() {
        return *engine().FindObjectOfType<minigames::wash::WashingController>();
    }
    minigames::wash::ToolController& Tool(int state) { return *wash().ToolOf(state); }
    int Coins() { return settings().GetInt(core::keys::CoinCount, 0); }
    std::size_t Plays(const char* clip) {
        return engine().Get<platform::Audio>().recorder()->PlaysOf(clip).size();
    }

    // Loads the wash starting at `start` and waits until its tool has come out.
    void OpenAt(minigames::wash::WashingState start) {
        const std::string scene = "WashingSceneFrom" + std::to_string(start);
        if (engine().sceneTable().IndexOf(scene) < 0) {
            engine().sceneTable().Add(
                scene, [start](platform::Engine& e) { minigames::wash::BuildWashingScene(e, start); });
        }
        ASSERT_TRUE(engine().LoadSceneNow(scene));
        WaitForTool(start);
        // A physics step or two, so that the tool's body has joined it at its rest place.
        t.StepFrames(2);
    }
    void WaitForTool(int state) {
        for (int frame = 0; frame < 60 * 15; ++frame) {
            minigames::wash::ToolController* tool = wash().ToolOf(state);
            if (tool && tool->gameObject().activeInHierarchy() && tool->toolActive) return;
            t.StepFrames(1);
        }
        FAIL() << "the tool of step " << state << " never came out";
    }
    template <typename Condition>
    bool StepUntil(Condition condition, double seconds) {
        return t.StepUntil(condition, seconds);
    }

    static platform::Collider& ColliderOf(platform::SceneObject& object) {
        return *object.GetComponent<platform::Collider>();
    }
    static float AlphaOf(platform::SceneObject& object) {
        return object.GetComponent<platform::SpriteRenderer>()->color.a;
    }
    platform::Collider& BodyOutline() { return ColliderOf(*wash().body); }
    // A hit of the current step's tool on a target, then the frame whose check follows it.
    void HitAndCheck(platform::Collider* other) {
        wash().ToolHit(other);
        t.StepFrames(1);
    }

    // The pointer, in world units, as a finger would give it.
    platform::Vector2 Screen(platform::Vector2 world) {
        const platform::Camera* camera = platform::Camera::main(engine());
        const platform::Vector3 screen = camera->WorldToScreenPoint({world.x, world.y, 0});
        return {screen.x, static_cast<float>(platform::RenderWorld::Of(engine()).screenHeight()) - screen.y};
    }
    void Finger(platform::TouchPhase phase, platform::Vector2 world) {
        engine().Get<platform::Input>().InjectTouch(0, phase, Screen(world));
        t.StepFrames(1);
    }

    testing_support::TestEngine t;
};
