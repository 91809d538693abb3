// The cost the engine adds to a physics step: a driving level's world (a car on two wheel joints, a
// 2,000-vertex ground chain, 100 sensor bones, 20 dynamic props) stepped through the engine's frame,
// against the same Box2D world stepped directly.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/physics/box_collider.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/edge_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/wheel_joint.h"
#include "platform/scene/engine.h"
#include "support/benchmark_program.h"
#include "support/scratch_folder.h"

namespace {

using platform::Vector2;
using platform::Vector3;

// Steps in one benchmark iteration. Both loops run to this count and the reporter divides by it,
// so the three must agree.
constexpr int kSteps = 1500;
constexpr int kGroundVertices = 2000;
constexpr int kBones = 100;
constexpr int kProps = 20;
constexpr float kTorqueImpulse = -0.3f;
constexpr float kWheelRadius = 0.45f;
constexpr float kWheelX = 0.85f, kWheelY = -0.45f;
constexpr float kDt = platform::Time::kFixedDeltaTime;

// Both levels take their heights from here, which keeps the two grounds, bones and props in the
// same places.
float GroundY(float x) {
    return 2.0f * std::sin(x / 8.0f) + 1.2f * std::sin(x / 21.0f);
}
float GroundX(int i) {
    return -20.0f + static_cast<float>(i);
}
Vector2 BonePlace(int i) {
    const float x = 10.0f + 4.0f * static_cast<float>(i);
    return {x, GroundY(x) + 1.0f};
}
// Centres sit 0.6 above the ground and the boxes are 0.4 in half height, so each prop starts with
// a gap of about 0.2 beneath its centre and drops.
Vector2 PropPlace(int i) {
    const float x = 30.0f + 15.0f * static_cast<float>(i);
    return {x, GroundY(x) + 0.6f};
}
// GroundY(0) is 0, so the car starts at (0, 1.5) with its wheel centres at 1.05, clear of the
// ground.
const Vector2 kCarStart{0, GroundY(0) + 1.5f};

// --- through the engine

class Pedal : public platform::Component {
  public:
    // Both slots must be filled before the first physics step, since FixedUpdate does not check
    // for null; BuildEngineLevel sets them while it creates the wheels.
    platform::RigidBody* wheels[2] = {};
    void FixedUpdate() override {
        for (platform::RigidBody* wheel : wheels) {
            if (std::abs(wheel->angularVelocity()) < 2000) wheel->AddTorqueImpulse(kTorqueImpulse);
        }
    }
};

// Mirrors BuildDirectLevel piece by piece. A size, mass or friction changed in one must be changed
// in the other, or the ratio compares different worlds.
void BuildEngineLevel(platform::Engine& engine) {
    std::vector<Vector2> ground;
    for (int i = 0; i < kGroundVertices; ++i) ground.push_back({GroundX(i), GroundY(GroundX(i))});
    auto& chain = engine.CreateObject("Ground").AddComponent<platform::EdgeCollider>();
    chain.SetFriction(0.9f);
    chain.SetPoints(ground);

    platform::SceneObject& car = engine.CreateObject("Car");
    car.transform().SetPosition(kCarStart);
    car.AddComponent<platform::BoxCollider>().SetSize({2.6f, 0.7f});
    auto& body = car.AddComponent<platform::RigidBody>();
    body.SetMass(8);
    platform::SceneObject& collector = engine.CreateObject("Collector", &car.transform());
    auto& trigger = collector.AddComponent<platform::CircleCollider>();
    // Zero density keeps the pickup circle from adding to the car's mass of 8.
    trigger.SetDensity(0);
    trigger.SetRadius(0.6f);
    trigger.SetTrigger(true);
    auto& pedal = car.AddComponent<Pedal>();
    for (int side = 0; side < 2; ++side) {
        const float x = side == 0 ? -kWheelX : kWheelX;
        platform::SceneObject& wheel = engine.CreateObject("Wheel", &car.transform());
        wheel.transform().SetLocalPosition({x, kWheelY});
        auto& circle = wheel.AddComponent<platform::CircleCollider>();
        circle.SetRadius(kWheelRadius);
        circle.SetFriction(0.9f);
        auto& wheelBody = wheel.AddComponent<platform::RigidBody>();
        wheelBody.SetMass(1);
        auto& joint = car.AddComponent<platform::WheelJoint>();
        joint.connectedBody = &wheelBody;
        // The anchor equals the wheel's local position, so the joint attaches at the wheel's
        // centre, as in the direct level.
        joint.anchor = {x, kWheelY};
        pedal.wheels[side] = &wheelBody;
    }
    for (int i = 0; i < kBones; ++i) {
        platform::SceneObject& bone = engine.CreateObject("Bone");
        bone.transform().SetPosition(BonePlace(i));
        auto& circle = bone.AddComponent<platform::CircleCollider>();
        circle.SetRadius(0.4f);
        circle.SetTrigger(true);
    }
    for (int i = 0; i < kProps; ++i) {
        platform::SceneObject& prop = engine.CreateObject("Prop");
        prop.transform().SetPosition(PropPlace(i));
        prop.AddComponent<platform::BoxCollider>().SetSize({0.8f, 0.8f});
        prop.AddComponent<platform::RigidBody>();
    }
}

void BM_EngineStep(benchmark::State& state) {
    for (auto _ : state) {
        // Every iteration starts from a new level, because a driven one has moved on; building it
        // stays off the clock.
        state.PauseTiming();
        auto engine =
            std::make_unique<platform::Engine>(platform::EngineConfig{bench_support::ScratchFolder()});
        auto& world = engine->AddSystem<platform::PhysicsWorld>();
        BuildEngineLevel(*engine);
        engine->RunFrame(0);  // Start hooks, no step yet
        // The loop counts physics steps, not frames, so a frame that owes no step just leads to
        // one more frame.
        state.ResumeTiming();
        while (world.stepCount() < kSteps) engine->RunFrame(kDt);
        state.PauseTiming();
        state.counters["car_x"] = engine->Find("Car")->transform().position().x;
        // Destroyed here while the clock is paused; left to the end of the scope, the teardown
        // would be timed.
        engine.reset();
        state.ResumeTiming();
    }
}

// --- Box2D directly

class CountingListener final : public b2ContactListener {
  public:
    // Net number of current touches: begin adds one and end takes one away, sensor contacts
    // included.
    int touches = 0;
    void BeginContact(b2Contact*) override { ++touches; }
    void EndContact(b2Contact*) override { --touches; }
};

b2Body* AddBody(b2World& world, b2BodyType type, Vector2 at) {
    b2BodyDef def;
    def.type = type;
    def.position.Set(at.x, at.y);
    def.angularDamping = 0.05f;
    return world.CreateBody(&def);
}

// Box2D clones the shape when it creates the fixture, so callers may pass shapes that live on
// their stack.
void AddFixture(b2Body* body, const b2Shape& shape, float density, float friction, bool sensor) {
    b2FixtureDef def;
    def.shape = &shape;
    def.density = density;
    def.friction = friction;
    def.isSensor = sensor;
    body->CreateFixture(&def);
}

// The world keeps a raw pointer to the listener, so a level is filled in place and must not be
// moved afterwards. The wheel bodies belong to the world.
struct DirectLevel {
    std::unique_ptr<b2World> world;
    CountingListener listener;
    b2Body* wheels[2] = {};
};

void BuildDirectLevel(DirectLevel& level) {
    level.world = std::make_unique<b2World>(b2Vec2(0, -9.81f));
    b2World& world = *level.world;
    world.SetContactListener(&level.listener);

    std::vector<b2Vec2> ground;
    // Chain edges collide on one side only, to the right of their direction. Listing the vertices
    // from right to left turns that side up; the opposite order would let the car fall through.
    for (int i = kGroundVertices - 1; i >= 0; --i) ground.emplace_back(GroundX(i), GroundY(GroundX(i)));
    b2ChainShape chain;
    // The two extra points extend the end edges in a straight line, for example from x = 1979 to
    // 1980, and serve only to smooth collisions at the ends.
    chain.CreateChain(ground.data(), kGroundVertices, ground[0] + (ground[0] - ground[1]),
                      ground.back() + (ground.back() - ground[ground.size() - 2]));
    AddFixture(AddBody(world, b2_staticBody, {0, 0}), chain, 1, 0.9f, false);

    b2Body* car = AddBody(world, b2_dynamicBody, kCarStart);
    b2PolygonShape box;
    // SetAsBox takes half extents, so this is the same 2.6 by 0.7 box as the engine's.
    box.SetAsBox(1.3f, 0.35f);
    // Box2D derives mass from density times area: 8 / 1.82 is about 4.4, which gives a body of
    // mass 8.
    AddFixture(car, box, 8.0f / (2.6f * 0.7f), 0.4f, false);
    b2CircleShape collector;
    collector.m_radius = 0.6f;
    AddFixture(car, collector, 0, 0.4f, true);
    for (int side = 0; side < 2; ++side) {
        const float x = side == 0 ? -kWheelX : kWheelX;
        b2Body* wheel = AddBody(world, b2_dynamicBody, {kCarStart.x + x, kCarStart.y + kWheelY});
        b2CircleShape circle;
        circle.m_radius = kWheelRadius;
        AddFixture(wheel, circle, 1.0f / (b2_pi * kWheelRadius * kWheelRadius), 0.9f, false);
        b2WheelJointDef joint;
        // Initialize turns the world anchor and axis into local ones, so both bodies must already
        // be in place.
        joint.Initialize(car, wheel, wheel->GetPosition(), b2Vec2(0, 1));
        joint.maxMotorTorque = 10000;
        // Turns 5 Hz and a damping ratio of 0.7 into spring constants using the bodies' masses, so
        // the fixtures must come first. With masses 8 and 1 the effective mass is 0.89 and the
        // stiffness about 877.
        b2LinearStiffness(joint.stiffness, joint.damping, 5, 0.7f, car, wheel);
        world.CreateJoint(&joint);
        level.wheels[side] = wheel;
    }
    for (int i = 0; i < kBones; ++i) {
        b2CircleShape circle;
        circle.m_radius = 0.4f;
        AddFixture(AddBody(world, b2_staticBody, BonePlace(i)), circle, 1, 0.4f, true);
    }
    for (int i = 0; i < kProps; ++i) {
        b2PolygonShape prop;
        prop.SetAsBox(0.4f, 0.4f);
        AddFixture(AddBody(world, b2_dynamicBody, PropPlace(i)), prop, 1, 0.4f, false);
    }
}

void BM_Box2DStep(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        DirectLevel level;
        BuildDirectLevel(level);
        state.ResumeTiming();
        for (int step = 0; step < kSteps; ++step) {
            for (b2Body* wheel : level.wheels) {
                // Box2D reports radians per second; converted to degrees, the limit matches
                // Pedal's, about 34.9 rad/s.
                if (std::abs(wheel->GetAngularVelocity() * platform::kRadToDeg) < 2000) {
                    wheel->ApplyAngularImpulse(kTorqueImpulse, true);
                }
            }
            level.world->Step(kDt, platform::PhysicsWorld::kVelocityIterations,
                              platform::PhysicsWorld::kPositionIterations);
        }
        // The level stores only its wheels, so the car is reached through the joint, where it was
        // passed as body A.
        state.counters["car_x"] = level.wheels[0]->GetJointList()->joint->GetBodyA()->GetPosition().x;
    }
}

// The fixed count becomes part of the reported name, as "/iterations:6", which main uses as its
// lookup key; change both together.
BENCHMARK(BM_EngineStep)->Unit(benchmark::kMillisecond)->Iterations(6);
BENCHMARK(BM_Box2DStep)->Unit(benchmark::kMillisecond)->Iterations(6);

// Keeps each benchmark's time per step, in milliseconds, for the figures.
class FigureReporter final : public benchmark::ConsoleReporter {
  public:
    std::map<std::string, double> msPerStep;
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // The adjusted time is per iteration in the run's own unit. For example, 30 ms becomes
            // 0.03 s, then 0.02 ms for each of 1500 steps.
            const double seconds =
                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            msPerStep[run.benchmark_name()] = seconds * 1000.0 / kSteps;
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    FigureReporter reporter;
    bench_support::RunBenchmarks(argc, argv, &reporter);
    // A benchmark that was filtered out has no entry, and the lookup then yields 0, which ends the
    // program with 1 before any figure is printed or divided.
    const double engineMs = reporter.msPerStep["BM_EngineStep/iterations:6"];
    const double box2dMs = reporter.msPerStep["BM_Box2DStep/iterations:6"];
    if (engineMs <= 0 || box2dMs <= 0) return 1;
    bench_support::PrintFigure("physics_step_engine_ms", engineMs, 5);
    bench_support::PrintFigure("physics_step_box2d_ms", box2dMs, 5);
    bench_support::PrintFigure("physics_step_ratio", engineMs / box2dMs, 3);
    return 0;
}
