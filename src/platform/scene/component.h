#pragma once

#include "platform/scene/handle.h"
#include "platform/scene/routine.h"

namespace platform {

class Engine;
class SceneObject;
class Transform;
class Collider;
struct Collision;

// Base of all behaviour. Each hook is optional; the engine calls them in this order within a frame:
//   input events
//   OnApplicationPause
//                    when the game has gone to the background (window minimised, hidden or out
//                    of focus) or come back since the last frame; the frame still runs
//   Start            once, before the component's first Update (at the start of the next frame
//                    after it was created); only while active and enabled
//   FixedUpdate      before each physics step (0.02 s); Time::deltaTime() reads the step
//   OnTriggerEnter/Stay/Exit, OnCollisionEnter
//                    after each physics step; do not destroy bodies or change colliders' shapes
//                    here directly — flags, impulses, velocities, enabling and Destroy() are fine
//   OnPointerDown/Up the pointer pressed on / released from this object's collider (input stage)
//   Update           once per frame
//   routines resume  (see StartRoutine)
//   tweens and animators advance
//   LateUpdate       after all Updates; followers (cameras, backgrounds) use it
//   particles, drawing, OnBecameInvisible
//   end-of-frame destruction (OnDisable, OnDestroy), then a requested scene load.
// Awake runs once when the component first becomes part of an active object: at once when added at
// run time, after building for scene and template content, or at the object's first activation
// when it was created inactive. OnEnable/OnDisable follow the component's enabled flag and its
// object's activity. Inactive objects and disabled components get no frame hooks.
class Component : public Tracked {
  public:
    Component() = default;
    virtual ~Component() = default;

    SceneObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    Engine& engine() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnTriggerEnter(Collider& other) {}
    virtual void OnTriggerStay(Collider& other) {}
    virtual void OnTriggerExit(Collider& other) {}
    virtual void OnCollisionEnter(Collision& collision) {}
    virtual void OnPointerDown() {}
    virtual void OnPointerUp() {}
    virtual void OnBecameInvisible() {}
    // `paused`: the player can no longer see or hear the game; false when it is back.
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnDestroy() {}

    // Starts a routine owned by this component: it runs at once up to its first wait, then resumes
    // after Update each frame its wait is over. It ends when this component is destroyed or its
    // object is deactivated.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& routine);
    void StopAllRoutines();

    template <typename T>
    T* GetComponent() const;

  private:
    friend class Engine;
    friend class SceneObject;
    SceneObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledNotified_ = false;  // OnEnable ran and OnDisable has not
    bool started_ = false;
    bool destroyPending_ = false;
};

}  // namespace platform

// The GetComponent template above needs the whole SceneObject; every user of a component gets it.
#include "platform/scene/scene_object.h"
