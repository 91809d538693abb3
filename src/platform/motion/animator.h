#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/motion/animation_data.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/system.h"

namespace platform {

class Graphic;
class SpriteRenderer;

// Plays the states of an animator controller (assets/animations/<controller>.json) on its object and
// named children, switching state on triggers, booleans and clip ends. Triggers stay set until a
// transition uses them. Animation events call the handler registered under their name, with the
// event's text argument for handlers that take one.
class Animator : public Component {
  public:
    std::string controller;
    float speed = 1;

    void SetTrigger(std::string_view trigger);
    void ResetTrigger(std::string_view trigger);
    void SetBool(std::string_view parameter, bool value);
    bool GetBool(std::string_view parameter) const;
    // Jumps to a state, from its start.
    void Play(std::string_view state);
    void PlayCurrentFromStart();
    void RegisterEvent(std::string handler, std::function<void()> callback);
    void RegisterEvent(std::string handler, std::function<void(std::string_view argument)> callback);

    // Empty until the controller is loaded.
    std::string_view currentStateName() const;
    bool IsInState(std::string_view state) const { return currentStateName() == state; }
    // Seconds into the current state's clip (looping clips wrap).
    float stateTime() const { return time_; }
    bool hasController() const { return data_ != nullptr; }
    bool usesUnscaledTime() const { return data_ && data_->unscaledTime; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // One frame of animation; the Animators system calls it.
    void Advance(float dt);
    // Whether Advance would change nothing: the state's clip does not loop and has played to its
    // end, and no transition is ready to leave it.
    bool resting() const;

  private:
    struct Binding {
        const AnimationTrack* track = nullptr;
        Handle<SceneObject> object;
        Handle<Component> colored;  // the sprite renderer or graphic a colour or sprite track drives
        SpriteRenderer* renderer = nullptr;
        Graphic* graphic = nullptr;
        std::vector<SpriteHandle> sprites;
        int lastSprite = -1;
    };
    void Bind();
    void Enter(int state);
    void Apply(const AnimationClip& clip, std::vector<Binding>& bindings, float t);
    void FireEvents(const AnimationClip& clip, float from, float to);
    bool TakeTransition(bool clipEnded);
    bool TransitionReady() const;
    void LogOnce(const std::string& what);

    std::shared_ptr<const AnimatorController> data_;
    std::vector<std::vector<Binding>> bindings_;  // per clip
    bool bound_ = false;
    std::vector<char> triggers_, bools_;
    std::vector<std::pair<std::string, std::function<void(std::string_view)>>> handlers_;
    std::vector<std::string> logged_;
    int state_ = -1;
    unsigned stateSerial_ = 0;  // changes on every state entry, so events can tell a handler switched state
    float time_ = 0;
    bool fresh_ = true;  // events at time 0 of a just-entered state still fire
    bool ended_ = false;
    bool registered_ = false;
};

// Loads animator controllers (cached by name) and advances every enabled animator after routines, by
// the frame's scaled time or, for controllers that ask for it, its unscaled time.
class Animators final : public System {
  public:
    static Animators& Install(Engine& engine);
    // The engine's animator system; one that was never installed is added.
    static Animators& Of(Engine& engine);

    explicit Animators(Engine& engine) : engine_(engine) { animators_.reserve(128); }
    std::shared_ptr<const AnimatorController> Controller(const std::string& name);

    void AfterRoutines(Engine& engine, float dt) override;
    void ReleaseUnusedResources() override;
    // Due while an enabled animator is not resting, unless the clock it follows stands still.
    double SecondsUntilDue(Engine& engine) override;

  private:
    friend class Animator;
    Engine& engine_;
    std::vector<Animator*> animators_;  // a slot emptied during the frame's walk is removed after it
    bool walking_ = false;
    std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> controllers_;
};

}  // namespace platform
