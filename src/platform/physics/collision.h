#pragma once

#include "platform/base/math.h"

namespace platform {

class Collider;
class RigidBody;
class SceneObject;

// What a component learns when its collider starts touching another, non-trigger collider. Each side
// gets its own view: `collider`, `gameObject` and `rigidBody` are always the other side.
struct Collision {
    Collider* collider = nullptr;       // the other collider
    SceneObject* gameObject = nullptr;  // the other collider's object
    RigidBody* rigidBody = nullptr;     // the other side's body; null for a collider with no body
    Collider* thisCollider = nullptr;   // the receiving side's own collider
    // The other side's velocity minus this side's, both taken at the contact point just before the
    // contact was solved, in units per second.
    Vector2 relativeVelocity;
    Vector2 contactPoint;  // world units
    Vector2 normal;        // unit vector from this side towards the other side
};

}  // namespace platform
