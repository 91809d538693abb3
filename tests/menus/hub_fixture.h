#pragma once

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/progress/user_data.h"
#include "menus/flow/ui_manager.h"
#include "menus/parents/parental_gate.h"
#include "menus/scenes/hub_scenes.h"
#include "menus/scenes/page_templates.h"
#include "menus/scenes/parents_area_scenes.h"
#include "menus/scenes/widgets.h"
#include "platform/audio/audio.h"
#include "platform/input/input.h"
#include "platform/motion/tween.h"
#include "platform/render/render_world.h"
#include "platform/scene/test_hooks.h"
#include "platform/services/analytics.h"
#include "platform/store/settings_store.h"
#include "platform/ui/image.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_system.h"
#include "test_engine.h"

namespace menus_testing {

// The hub's real scenes on a headless 1920 × 1080 engine with input, the UI, tweens and silent audio,
// plus empty scenes for the levels a test loads, so that scene changes can be seen.
class HubTest : public ::testing::Test {
  protected:
    HubTest() {
        core::UserData::ResetForTests();
        menus::UIManager::startDate.reset();
        AddGame();
    }
    ~HubTest() override { core::UserData::ResetForTests(); }

    void AddGame() {
        platform::RenderWorld::Of(t.engine()).SetScreenSize(1920, 1080);
        input = &t->AddSystem<platform::Input>();
        t->AddSystem<platform::UiSystem>(t.engine());
        platform::Tweens::Install(t.engine());
        audio = &platform::Audio::Install(t.engine(), "silent");
        menus::AddHubScenes(t->sceneTable());
        menus::AddParentsAreaScenes(t->sceneTable());
        for (const char* level : {"KidsRoomLevel1", "KidsRoomLevel8", "BeachLevel3"}) {
            t->sceneTable().Add(level, [](platform::Engine&) {});
        }
        menus::RegisterMenuTemplates(t->resources());
    }
    // Closes the game and starts it again on the same data folder, as a player would.
    void Restart() {
        core::UserData::ResetForTests();
        t.Restart();
        AddGame();
    }

    platform::SettingsStore& settings() { return t->Get<platform::SettingsStore>(); }
    platform::Analytics& analytics() { return t->Get<platform::Analytics>(); }
    menus::UIManager& manager() { return *t->FindObjectOfType<menus::UIManager>(); }
    std::size_t ButtonSounds() { return audio->recorder()->PlaysOf("button_pop").size(); }
    std::size_t SlideSounds() { return audio->recorder()->PlaysOf("page_slide").size(); }

    // Opens a scene as a start or a scene change would, and runs its first frame.
    void Open(std::string_view scene) {
        ASSERT_TRUE(t->LoadSceneNow(scene)) << scene;
        t.StepFrames(1);
    }
    void PressBack() {
        input->InjectKeyDown(SDLK_ESCAPE);
        t.StepFrames(1);
        input->InjectKeyUp(SDLK_ESCAPE);
        t.StepFrames(1);
    }
    // A tap on the middle of an object of the user interface, whose world position is a canvas point.
    void TapOn(std::string_view name) {
        platform::SceneObject* object = t->Find(name);
        ASSERT_NE(object, nullptr) << name;
        TapOn(*object);
    }
    void TapOn(platform::SceneObject& object) { Tap(object.transform().position().xy()); }
    void Tap(platform::Vector2 canvasPoint) {
        auto& ui = t->Get<platform::UiSystem>();
        input->InjectTouch(0, platform::TouchPhase::Began, ui.CanvasToScreen(canvasPoint));
        t.StepFrames(1);
        input->InjectTouch(0, platform::TouchPhase::Ended, ui.CanvasToScreen(canvasPoint));
        t.StepFrames(1);
    }
    // The screen's parental gate (open or not).
    menus::ParentalGate& Gate() { return *t->FindObjectOfType<menus::ParentalGate>(); }
    // What a grown-up reads off the open gate and types: through the game's test hook, as nothing
    // the game writes holds it.
    std::string GateAnswer() { return t->Get<platform::TestHooks>().Ask(menus::ParentalGate::kAnswerHook); }
    // Taps these digits on the open gate's keys, then the tick unless told not to.
    void TypeOnTheGate(std::string_view digits, bool confirm = true) {
        for (const char digit : digits) TapOn(Gate().digitKeys.at(digit - '0')->gameObject());
        if (confirm) TapOn(Gate().confirmKey->gameObject());
    }
    void AnswerTheGate() { TypeOnTheGate(GateAnswer()); }
    static std::string SpriteOf(platform::SceneObject& object) {
        auto* image = object.GetComponent<platform::Image>();
        return image && image->sprite() ? image->sprite()->path() : std::string();
    }

    testing_support::TestEngine t;
    platform::Input* input = nullptr;
    platform::Audio* audio = nullptr;
};

}  // namespace menus_testing
