#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "core/sound/sound_builders.h"
#include "levels/car/car_controller_new.h"
#include "levels/car/car_templates.h"
#include "levels/car/old_cars.h"
#include "platform/audio/audio.h"
#include "platform/audio/silent_backend.h"
#include "platform/physics/edge_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/engine.h"
#include "test_engine.h"

namespace car_testing {

using platform::Vector2;
using platform::Vector3;

// A headless engine with real physics, silent recorded sound and the game's sound singleton.
class CarTest : public ::testing::Test {
  protected:
    CarTest() {
        engine().AddSystem<platform::PhysicsWorld>();
        platform::Audio::Install(engine(), "silent");
        core::AddSoundManager(engine());
        levels::RegisterCarTemplates(engine().resources());
        levels::RegisterOldCarTemplates(engine().resources());
    }

    platform::Engine& engine() { return test_.engine(); }
    platform::PhysicsWorld& world() { return engine().Get<platform::PhysicsWorld>(); }
    platform::SilentBackend& sounds() { return *platform::Audio::Of(engine()).recorder(); }

    // Plays of clips whose names start with `prefix` (voices come in numbered variations).
    int PlaysStartingWith(std::string_view prefix) {
        int n = 0;
        for (const auto& play : sounds().plays()) n += play.clip.rfind(prefix, 0) == 0;
        return n;
    }

    // Runs frames of one physics step each until n more steps are done.
    void Step(int n) {
        const auto target = world().stepCount() + static_cast<std::uint64_t>(n);
        while (world().stepCount() < target) engine().RunFrame(platform::Time::kFixedDeltaTime);
    }

    levels::CarControllerNew& SpawnCar(int number, Vector3 at) {
        platform::SceneObject* car = engine().Instantiate(levels::CarTemplatePath(number));
        EXPECT_NE(car, nullptr);
        car->transform().SetPosition(at);
        return *car->GetComponent<levels::CarControllerNew>();
    }

    // A static ground line tagged "Ground".
    platform::EdgeCollider& MakeGround(std::vector<Vector2> points, float friction = 0.9f) {
        platform::SceneObject& ground = engine().CreateObject("Ground");
        ground.SetTag("Ground");
        auto& edge = ground.AddComponent<platform::EdgeCollider>();
        edge.SetPoints(std::move(points));
        edge.SetFriction(friction);
        return edge;
    }

    testing_support::TestEngine test_;
};

}  // namespace car_testing
