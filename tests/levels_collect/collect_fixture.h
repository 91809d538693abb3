/*
 * Gives the collecting tests a ready engine with screen, input, physics, sound and canvas, and
 * helpers that place the pieces a test needs. The constructor installs the systems and creates the
 * canvas; a test then adds a bone manager, collector, ground or touch as required and steps test_
 * to let them interact. Sound goes to a recorder, which is how tests learn what was played.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "core/settings/keys.h"
#include "core/sound/sound_builders.h"
#include "levels/collect/bone_manager.h"
#include "levels/collect/level_pieces.h"
#include "levels/collect/ui_pieces.h"
#include "platform/audio/audio.h"
#include "platform/audio/silent_backend.h"
#include "platform/input/input.h"
#include "platform/motion/animator.h"
#include "platform/motion/tween.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/edge_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/render_world.h"
#include "platform/scene/engine.h"
#include "platform/store/settings_store.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_system.h"
#include "test_engine.h"

namespace collect_testing {

using platform::Vector2;
using platform::Vector3;

// A headless level frame: input and the user interface on a 1920 × 1080 screen, real physics,
// tweens, animators, silent recorded sound, the sound singleton and a canvas tagged "Canvas".
class CollectTest : public ::testing::Test {
  protected:
    CollectTest() {
        platform::RenderWorld::Of(engine()).SetScreenSize(1920, 1080);
        // Kept together with the UI system because TouchBegin needs both.
        input_ = &engine().AddSystem<platform::Input>();
        ui_ = &engine().AddSystem<platform::UiSystem>(engine());
        engine().AddSystem<platform::PhysicsWorld>();
        platform::Tweens::Install(engine());
        platform::Animators::Install(engine());
        platform::Audio::Install(engine(), "silent");
        core::AddSoundManager(engine());
        // Without these templates the manager could not create the pictures that fly to the
        // counter.
        levels::RegisterCoinTemplates(engine().resources());
        canvas_ = &engine().CreateObject("Canvas");
        canvas_->SetTag("Canvas");
        canvas_->AddComponent<platform::Canvas>();
    }

    platform::Engine& engine() { return test_.engine(); }
    platform::SettingsStore& store() { return engine().Get<platform::SettingsStore>(); }
    platform::SilentBackend& sounds() { return *platform::Audio::Of(engine()).recorder(); }
    std::size_t Plays(std::string_view clip) { return sounds().PlaysOf(clip).size(); }

    // The counter and the level's BoneManager object, which bones are placed under.
    levels::BoneManager& MakeBoneManager() {
        // The counter has to exist first: the manager already refers to the counter icon when this
        // returns. A test that wants a starting balance must store it before calling.
        levels::BuildBoneCounter(engine(), canvas_->transform());
        return engine().CreateObject("BoneManager").AddComponent<levels::BoneManager>();
    }

    // A weightless body tagged as the car's collector trigger, covering the point.
    platform::SceneObject& MakeCollector(Vector2 at) {
        platform::SceneObject& collector = engine().CreateObject("Collector");
        collector.SetTag("CoinTrigger");
        collector.transform().SetPosition(at);
        auto& body = collector.AddComponent<platform::RigidBody>();
        // There is no floor under it in most uses, so gravity would carry it away from the point.
        body.SetGravityScale(0);
        auto& box = collector.AddComponent<platform::BoxCollider>();
        // Reaches 1.5 to each side and 1 up and down: at {10, 1} it covers x from 8.5 to 11.5 and
        // y from 0 to 2.
        box.SetSize({3, 2});
        box.SetTrigger(true);
        return collector;
    }

    // A flat line at height 0 between the two x positions; anything beyond its ends falls.
    platform::SceneObject& MakeGround(float from, float to) {
        platform::SceneObject& ground = engine().CreateObject("Ground");
        ground.SetTag("Ground");
        ground.AddComponent<platform::EdgeCollider>().SetPoints({{from, 0}, {to, 0}});
        return ground;
    }

    void TouchBegin(Vector2 canvasPoint) {
        // Input works in screen positions while tests think in canvas ones, so the point is
        // converted first. Only the start of the touch is sent; no end follows.
        input_->InjectTouch(0, platform::TouchPhase::Began, ui_->CanvasToScreen(canvasPoint));
    }

    testing_support::TestEngine test_;
    // These three point at objects the engine inside test_ owns, so they must not be deleted here.
    platform::Input* input_ = nullptr;
    platform::UiSystem* ui_ = nullptr;
    platform::SceneObject* canvas_ = nullptr;
};

}  // namespace collect_testing
