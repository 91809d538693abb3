#pragma once

namespace platform {

class Engine;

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
};

}  // namespace platform
