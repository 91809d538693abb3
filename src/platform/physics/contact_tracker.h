#pragma once

#include <box2d/b2_world_callbacks.h>

#include <cstdint>
#include <vector>

#include "platform/base/math.h"

namespace platform {

class Collider;
class PhysicsWorld;

// Turns Box2D's per-fixture contact callbacks into per-collider-pair reports, delivered after the
// step. Box2D calls BeginContact/EndContact for every fixture pair (every edge of a ground chain under
// a wheel), so touches are counted per collider pair: a report fires when the count leaves or reaches
// zero, at most once per pair and step.
//   trigger pairs:   enter on the step the overlap begins, stay on each later step while it lasts,
//                    exit on the step it ends (a touch that begins and ends inside one step still
//                    gets its enter, and its exit on the next step).
//   collision pairs: OnCollisionEnter on the step the touch begins.
// Reports go to the enabled components of each collider's object and of its body's object when that is
// another object, never to or about an object already marked for destruction, except the final exit a
// survivor gets when its partner is destroyed.
class ContactTracker final : public b2ContactListener {
  public:
    explicit ContactTracker(PhysicsWorld& world) : world_(world) {}

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    // After each step: sends the reports owed.
    void Dispatch();
    // The collider is going away: its partners get their exits now, while it still exists.
    void Forget(Collider& collider);
    void Clear() { pairs_.clear(); }

  private:
    struct Pair {
        Collider* a = nullptr;
        Collider* b = nullptr;
        bool trigger = false;
        int touches = 0;
        bool reported = false;     // the enter was sent
        bool began = false;        // a touch began since the last dispatch
        Vector2 point{};             // world units, where a collision began
        Vector2 normal{};            // from a towards b
        Vector2 relativeVelocity{};  // b's velocity minus a's at the point, units/s
    };

    Pair* Find(const Collider* a, const Collider* b, bool trigger);
    void SendTrigger(Pair& pair, int kind);
    void SendCollision(const Pair& pair);

    PhysicsWorld& world_;
    std::vector<Pair> pairs_;
};

}  // namespace platform
