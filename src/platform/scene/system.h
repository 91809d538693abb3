#pragma once

#include <limits>

namespace platform {

class Engine;

// What SecondsUntilDue answers when nothing of a system's needs a frame until the next input.
inline constexpr double kNeverDue = std::numeric_limits<double>::infinity();

// An engine subsystem (input, physics, motion, particles, drawing...) with its places in the frame.
// Systems run in the order they were added.
class System {
  public:
    virtual ~System() = default;
    virtual void BeginFrame(Engine&) {}                 // input events, before Start
    virtual void FixedStep(Engine&, float dt) {}        // after FixedUpdate, once per physics step
    virtual void AfterRoutines(Engine&, float dt) {}    // tweens and animators
    virtual void AfterLateUpdate(Engine&, float dt) {}  // particles
    virtual void Draw(Engine&) {}
    virtual void EndFrame(Engine&) {}         // after destruction and scene loads
    virtual void OnSceneUnloaded(Engine&) {}  // the old scene's objects are gone
    virtual void OnSceneLoading(Engine&) {}   // just before the new scene is built
    virtual void OnSceneBuilt(Engine&) {}  // built, what it no longer uses released; its first frame is next
    virtual void ReleaseUnusedResources() {}
    // The game went to the background (true) or came back (false); before the components hear it.
    virtual void OnApplicationPause(Engine&, bool paused) {}
    // Real seconds until something of this system changes by itself (a tween, an animation, a body
    // that is not at rest, input held down): 0 when the coming frame has work, kNeverDue when only
    // input can start anything. Asked after a frame, by a window whose picture has stopped changing,
    // to know how long it may sleep (Engine::SecondsUntilDue).
    virtual double SecondsUntilDue(Engine&) { return kNeverDue; }
};

}  // namespace platform
