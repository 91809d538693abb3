/*
 * Condenses Box2D's fixture contacts into reports per pair of colliders. BeginContact and
 * EndContact call no handlers: they count touches in the shared pair list and note the geometry of
 * a first touch. Dispatch then walks that list and sends what is due: enter, stay and exit for
 * triggers, enter alone for solid pairs. Forget settles the pairs of one collider at once and
 * drops them.
 */
#include "platform/physics/contact_tracker.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/scene_object.h"

namespace platform {

namespace {

enum TriggerKind { kEnter, kStay, kExit };

// Calls fn on every enabled component of the collider's object and of its body's object.
template <typename Fn>
void ForEachReceiver(Collider& collider, Fn fn) {
    SceneObject& own = collider.gameObject();
    auto visit = [&fn](SceneObject& object) {
        const auto& components = object.components();
        // The index and the size read afresh each round allow for a handler adding a component,
        // which could invalidate an iterator.
        for (std::size_t i = 0; i < components.size(); ++i) {
            Component& c = *components[i];
            if (c.isActiveAndEnabled()) fn(c);
        }
    };
    visit(own);
    RigidBody* body = collider.attachedRigidbody();
    // When body and collider share an object, a second visit would deliver every report twice.
    if (body && &body->gameObject() != &own) visit(body->gameObject());
}

}  // namespace

// A pair matches in either order, since Box2D may swap the fixtures. Solid and trigger contacts of
// the same two colliders are kept as separate pairs.
ContactTracker::Pair* ContactTracker::Find(const Collider* a, const Collider* b, bool trigger) {
    for (Pair& pair : pairs_) {
        if (pair.trigger == trigger && ((pair.a == a && pair.b == b) || (pair.a == b && pair.b == a)))
            return &pair;
    }
    return nullptr;
}

void ContactTracker::BeginContact(b2Contact* contact) {
    Collider* a = world_.ColliderOf(contact->GetFixtureA());
    Collider* b = world_.ColliderOf(contact->GetFixtureB());
    if (!a || !b || a == b) return;
    const bool trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    Pair* pair = Find(a, b, trigger);
    if (!pair) {
        pairs_.push_back(Pair{.a = a, .b = b, .trigger = trigger});
        pair = &pairs_.back();
    }
    // Colliders can touch through several fixtures at once. Two such contacts bring the count to
    // 2, and it takes two ends to reach 0; only the step from 0 to 1 counts as a beginning.
    if (pair->touches++ > 0) return;
    // Stays set even if the touch ends before Dispatch, so a brief contact still gets its enter
    // report.
    pair->began = true;
    // Triggers report no geometry. A solid pair already reported that parts and touches again
    // before Dispatch counts as unbroken and keeps its first data.
    if (trigger || pair->reported) return;

    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    const int count = contact->GetManifold()->pointCount;
    // Midpoint of the two bodies, used when the manifold has no points. Otherwise the points are
    // averaged: (1, 0) and (3, 0) give (2, 0).
    b2Vec2 point = 0.5f * (contact->GetFixtureA()->GetBody()->GetPosition() +
                           contact->GetFixtureB()->GetBody()->GetPosition());
    if (count > 0) {
        point.SetZero();
        for (int i = 0; i < count; ++i) point += manifold.points[i];
        point *= 1.0f / static_cast<float>(count);
    }
    // Box2D's normal and bodies run from fixture A to B; the pair may be stored the other way round.
    const float sign = pair->a == a ? 1.0f : -1.0f;
    const b2Vec2 velocity = contact->GetFixtureB()->GetBody()->GetLinearVelocityFromWorldPoint(point) -
                            contact->GetFixtureA()->GetBody()->GetLinearVelocityFromWorldPoint(point);
    pair->point = {point.x, point.y};
    pair->normal = Vector2(manifold.normal.x, manifold.normal.y) * sign;
    pair->relativeVelocity = Vector2(velocity.x, velocity.y) * sign;
}

void ContactTracker::EndContact(b2Contact* contact) {
    Collider* a = world_.ColliderOf(contact->GetFixtureA());
    Collider* b = world_.ColliderOf(contact->GetFixtureB());
    if (!a || !b) return;
    const bool trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    Pair* pair = Find(a, b, trigger);
    if (pair && pair->touches > 0) --pair->touches;
}

void ContactTracker::Dispatch() {
    // Handlers may switch colliders off, which ends touches (EndContact) but adds no pairs.
    for (std::size_t i = 0; i < pairs_.size(); ++i) {
        Pair& pair = pairs_[i];
        if (pair.trigger) {
            if (!pair.reported) {
                // A trigger touch that began and ended since the last Dispatch gets its enter now
                // and its exit on the next call, never both in one.
                if (pair.touches > 0 || pair.began) {
                    // The flag is set before the handlers run, so a handler that leads back into
                    // this class finds the pair already marked as reported.
                    pair.reported = true;
                    SendTrigger(pair, kEnter);
                }
            } else if (pair.touches > 0) {
                SendTrigger(pair, kStay);
            } else {
                pair.reported = false;
                SendTrigger(pair, kExit);
            }
        } else if (pair.began && !pair.reported) {
            pair.reported = true;
            SendCollision(pair);
        }
        pair.began = false;
    }
    // Solid pairs go as soon as nothing touches, which lets a later touch report again. A trigger
    // pair that still owes an exit stays for the next round.
    std::erase_if(pairs_, [](const Pair& p) { return p.touches == 0 && !(p.trigger && p.reported); });
}

void ContactTracker::Forget(Collider& collider) {
    for (Pair& pair : pairs_) {
        if (pair.a != &collider && pair.b != &collider) continue;
        if (pair.trigger && pair.reported) {
            // The exit cannot wait for Dispatch, because the pair is about to lose its collider
            // pointers. Clearing the flag first keeps it from being sent twice.
            pair.reported = false;
            SendTrigger(pair, kExit);
        }
        // Null marks the pair for removal after the loop, so this loop does not erase from the
        // list it is walking.
        pair.a = pair.b = nullptr;
    }
    std::erase_if(pairs_, [](const Pair& p) { return p.a == nullptr; });
}

void ContactTracker::SendTrigger(Pair& pair, int kind) {
    Collider& a = *pair.a;
    Collider& b = *pair.b;
    const bool aGone = a.gameObject().IsDestroyed(), bGone = b.gameObject().IsDestroyed();
    // Enter and stay need both objects alive. An exit still reaches the side that remains, so it
    // can undo what its enter started.
    if (kind != kExit && (aGone || bGone)) return;
    auto send = [kind](Collider& receiver, Collider& other) {
        ForEachReceiver(receiver, [&](Component& c) {
            if (kind == kEnter)
                c.OnTriggerEnter(other);
            else if (kind == kStay)
                c.OnTriggerStay(other);
            else
                c.OnTriggerExit(other);
        });
    };
    if (!aGone) send(a, b);
    if (!bGone) send(b, a);
}

void ContactTracker::SendCollision(const Pair& pair) {
    Collider& a = *pair.a;
    Collider& b = *pair.b;
    if (a.gameObject().IsDestroyed() || b.gameObject().IsDestroyed()) return;
    Collision toA{.collider = &b,
                  .gameObject = &b.gameObject(),
                  .rigidBody = b.attachedRigidbody(),
                  .thisCollider = &a,
                  .relativeVelocity = pair.relativeVelocity,
                  .contactPoint = pair.point,
                  .normal = pair.normal};
    // The second side sees the same contact mirrored: a velocity of (-3, 0) with normal (1, 0)
    // becomes (3, 0) with normal (-1, 0). The point is shared.
    Collision toB{.collider = &a,
                  .gameObject = &a.gameObject(),
                  .rigidBody = a.attachedRigidbody(),
                  .thisCollider = &b,
                  .relativeVelocity = -pair.relativeVelocity,
                  .contactPoint = pair.point,
                  .normal = -pair.normal};
    ForEachReceiver(a, [&](Component& c) { c.OnCollisionEnter(toA); });
    ForEachReceiver(b, [&](Component& c) { c.OnCollisionEnter(toB); });
}

}  // namespace platform
