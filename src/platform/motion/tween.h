#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/base/math.h"
#include "platform/motion/ease.h"
#include "platform/scene/handle.h"
#include "platform/scene/system.h"

namespace platform {

class Component;
class Engine;
class Graphic;
class SceneObject;
class SpriteRenderer;
class Tweens;

// A started tween, for setting it up after creation: Tween::Move(obj, to, 1).SetEase(Ease::OutExpo).
// Setting up a tween that has ended does nothing.
class TweenRef {
  public:
    TweenRef() = default;
    TweenRef(Tweens* tweens, std::uint64_t id) : tweens_(tweens), id_(id) {}

    TweenRef& SetEase(Ease ease);
    // Seconds before it starts; start values are taken when it starts.
    TweenRef& SetDelay(float seconds);
    // Runs once after the last value is set; never when the tween is cancelled or its target dies.
    TweenRef& OnComplete(std::function<void()> callback);
    // Runs on real time, through pauses (time scale 0).
    TweenRef& SetIgnoreTimeScale(bool ignore = true);

    bool isActive() const;
    void Cancel();
    std::uint64_t id() const { return id_; }

  private:
    Tweens* tweens_ = nullptr;
    std::uint64_t id_ = 0;
};

// Starting tweens. Each runs on the engine's Tweens system (installed by the application), advances
// after routines on scaled time, and ends silently when its target is destroyed.
struct Tween {
    // To a world position.
    static TweenRef Move(SceneObject& object, Vector3 to, float seconds);
    // Only the world y.
    static TweenRef MoveY(SceneObject& object, float to, float seconds);
    static TweenRef MoveLocal(SceneObject& object, Vector3 to, float seconds);
    static TweenRef Scale(SceneObject& object, Vector3 to, float seconds);
    static TweenRef Rotate(SceneObject& object, float toDegrees, float seconds);
    // Colour of a UI image or text.
    static TweenRef Color(Graphic& graphic, platform::Color to, float seconds);
    static TweenRef Color(SpriteRenderer& renderer, platform::Color to, float seconds);
    static TweenRef Alpha(Graphic& graphic, float to, float seconds);
    static TweenRef Alpha(SpriteRenderer& renderer, float to, float seconds);
    // Calls `update` with a value going from `from` to `to`; `owner` is the target whose death ends it.
    static TweenRef Value(SceneObject& owner, float from, float to, float seconds,
                          std::function<void(float)> update);
    // Every tween whose target is this object (or a component of it) ends without its callback.
    static void Cancel(SceneObject& object);
};

// Advances every running tween once a frame.
class Tweens final : public System {
  public:
    enum class Kind { Move, MoveY, MoveLocal, Scale, Rotate, Color, Alpha, Value };

    static Tweens& Install(Engine& engine);
    // The engine's tween system; one that was never installed is added.
    static Tweens& Of(Engine& engine);

    Tweens();
    TweenRef Start(Kind kind, SceneObject& object, Component* colorOwner, platform::Color* color,
                   const float* to, float seconds);
    void CancelTarget(const SceneObject& object);
    int runningCount() const;

    void AfterRoutines(Engine& engine, float dt) override;
    // Due while a tween goes on; one on scaled time waits with the clock at a time scale of 0.
    double SecondsUntilDue(Engine& engine) override;

  private:
    friend class TweenRef;
    friend struct Tween;
    struct Running {
        std::uint64_t id = 0;
        Kind kind = Kind::Move;
        Handle<SceneObject> object;
        Handle<Component> colorOwner;
        platform::Color* color = nullptr;
        float from[4] = {};
        float to[4] = {};
        float duration = 0;
        float delay = 0;
        float elapsed = 0;
        Ease ease = Ease::Default;
        bool started = false;
        bool ignoreTimeScale = false;
        bool done = false;
        std::function<void()> onComplete;
        std::function<void(float)> onValue;
    };
    Running* Find(std::uint64_t id);
    bool TargetAlive(const Running& tween) const;
    void Capture(Running& tween);
    void Apply(Running& tween, float eased);

    std::vector<Running> running_;
    std::vector<Running> starting_;  // started while running_ is being advanced
    bool advancing_ = false;
    std::uint64_t nextId_ = 0;
};

}  // namespace platform
