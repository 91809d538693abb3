/*
 * Gives physics tests an engine with a physics world, helpers that build common bodies, and a
 * component that logs contact reports. A test makes its objects first, then calls Step, and the
 * reports that arrive during those steps are stamped with the world's step count, so both their
 * order and their timing can be checked. The helpers return references to things the engine holds,
 * so a test can adjust them further before stepping.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/physics/box_collider.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/edge_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/engine.h"
#include "test_engine.h"

namespace physics_testing {

using platform::Vector2;
using platform::Vector3;

// Writes every contact report it gets as "<kind> <other object's name> @<physics step>".
class ReportLog : public platform::Component {
  public:
    std::vector<std::string> lines;
    std::vector<platform::Collision> collisions;

    void OnTriggerEnter(platform::Collider& other) override { Add("enter", other); }
    void OnTriggerStay(platform::Collider& other) override { Add("stay", other); }
    void OnTriggerExit(platform::Collider& other) override { Add("exit", other); }
    // Keeps a copy of the report for checks after the callback has returned, and a text line as
    // well, so clearing one list leaves the other filled.
    void OnCollisionEnter(platform::Collision& collision) override {
        collisions.push_back(collision);
        Add("collision", *collision.collider);
    }
    int Count(const std::string& kind) const {
        int n = 0;
        // Searching back from position 0 can only match at the start, so this is a prefix test.
        // "enter Ball @22" counts for "enter", and the added space keeps a longer word from
        // matching.
        for (const auto& line : lines) n += line.rfind(kind + " ", 0) == 0;
        return n;
    }

  private:
    void Add(const char* kind, platform::Collider& other) {
        lines.push_back(std::string(kind) + " " + other.gameObject().name() + " @" +
                        std::to_string(engine().Get<platform::PhysicsWorld>().stepCount()));
    }
};

class PhysicsTest : public ::testing::Test {
  protected:
    PhysicsTest() { engine().AddSystem<platform::PhysicsWorld>(); }

    platform::Engine& engine() { return test_.engine(); }
    platform::PhysicsWorld& world() { return engine().Get<platform::PhysicsWorld>(); }

    // Runs frames of one physics step each until n more steps are done.
    void Step(int n) {
        // The loop counts finished steps rather than frames, so a frame that completes no step is
        // simply followed by another.
        const auto target = world().stepCount() + static_cast<std::uint64_t>(n);
        while (world().stepCount() < target) engine().RunFrame(platform::Time::kFixedDeltaTime);
    }

    platform::SceneObject& Make(const std::string& name, Vector3 position,
                                platform::Transform* parent = nullptr) {
        platform::SceneObject& object = engine().CreateObject(name, parent);
        // Set once the parent is in place; callers pass world coordinates for children too.
        object.transform().SetPosition(position);
        return object;
    }

    // A static ground chain with no body of its own.
    platform::EdgeCollider& MakeGround(std::vector<Vector2> points, const std::string& name = "Ground") {
        // The object sits at the origin, so the points can be read as world coordinates.
        auto& collider = Make(name, {0, 0}).AddComponent<platform::EdgeCollider>();
        collider.SetFriction(0.8f);
        collider.SetPoints(std::move(points));
        return collider;
    }

    platform::RigidBody& MakeBox(const std::string& name, Vector3 position, Vector2 size = {1, 1}) {
        platform::SceneObject& object = Make(name, position);
        object.AddComponent<platform::BoxCollider>().SetSize(size);
        return object.AddComponent<platform::RigidBody>();
    }

    platform::RigidBody& MakeBall(const std::string& name, Vector3 position, float radius = 0.5f) {
        platform::SceneObject& object = Make(name, position);
        object.AddComponent<platform::CircleCollider>().SetRadius(radius);
        return object.AddComponent<platform::RigidBody>();
    }

  private:
    // GoogleTest builds a new fixture for each test, so objects and step numbers never carry over.
    testing_support::TestEngine test_;
};

}  // namespace physics_testing
