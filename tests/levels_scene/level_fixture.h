/*
 * Sets up an engine for the level tests and gives them short ways to load a scene, cross the
 * finish and press buttons. The constructor installs the systems and registers the templates and
 * scenes, so a test can call Load at once. The other helpers look objects up in the current scene
 * and therefore need a loaded level. User data is shared between tests, so it is reset both before
 * and after each one.
 */
#pragma once

#include <gtest/gtest.h>

#include "core/progress/user_data.h"
#include "core/settings/keys.h"
#include "levels/car/car_templates.h"
#include "levels/collect/ui_pieces.h"
#include "levels/frame/level_end.h"
#include "levels/scene/level_scene.h"
#include "platform/audio/audio.h"
#include "platform/input/input.h"
#include "platform/motion/animator.h"
#include "platform/motion/particle_system.h"
#include "platform/motion/tween.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/store/settings_store.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_system.h"
#include "test_engine.h"

// A headless engine with every system a driving level uses, the level scenes and two stand-ins for
// the menus the level leads to.
class LevelTest : public ::testing::Test {
protected:
    LevelTest() {
        core::UserData::ResetForTests();
        platform::Engine& e = engine();
        e.AddSystem<platform::Input>();
        e.AddSystem<platform::UiSystem>(e);
        e.AddSystem<platform::PhysicsWorld>();
        platform::Tweens::Install(e);
        platform::Animators::Install(e);
        platform::Particles::Install(e);
        platform::Audio::Install(e, "silent");
        levels::RegisterCarTemplates(e.resources());
        levels::RegisterCoinTemplates(e.resources());
        levels::AddLevelScenes(e.sceneTable());
        // Empty builders are enough: a test can check the scene's name after leaving a level
        // without building a real menu.
        e.sceneTable().Add("LevelSelect", [](platform::Engine&) {});
        e.sceneTable().Add("CarSelect", [](platform::Engine&) {});
    }
    ~LevelTest() override { core::UserData::ResetForTests(); }

    platform::Engine& engine() { return test.engine(); }
    platform::SettingsStore& settings() { return engine().Get<platform::SettingsStore>(); }

    // A failed ASSERT leaves this helper but not the test that called it. The two frames let the
    // new scene run before a test looks at it.
    void Load(const char* scene) {
        ASSERT_TRUE(engine().LoadSceneNow(scene));
        test.StepFrames(2);
    }
    levels::LevelEnd& End() { return *engine().FindObjectOfType<levels::LevelEnd>(); }

    // The car's collector crossing the finish line.
    void CrossFinish() {
        platform::SceneObject* collector = engine().FindWithTag("CoinTrigger");
        ASSERT_NE(collector, nullptr);
        // Calls the handler directly, so the car need not drive there and the physics world takes
        // no part.
        End().OnTriggerEnter(*collector->GetComponent<platform::Collider>());
    }
    void FinishAndWaitForPanel() {
        CrossFinish();
        // Long enough for the celebration to end and the panel to appear.
        test.StepSeconds(15);
    }
    platform::SceneObject* Named(const char* name) { return engine().Find(name); }
    void Click(platform::SceneObject* object) {
        ASSERT_NE(object, nullptr);
        object->GetComponent<platform::Button>()->onClick.Invoke();
    }
    // Press and release get a frame each, so the key is up again before a second press.
    void PressBack() {
        engine().Get<platform::Input>().InjectKeyDown(SDLK_ESCAPE);
        test.StepFrames(1);
        engine().Get<platform::Input>().InjectKeyUp(SDLK_ESCAPE);
        test.StepFrames(1);
    }

    testing_support::TestEngine test;
};
