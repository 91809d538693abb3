#pragma once

#include <SDL2/SDL.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/base/math.h"
#include "platform/input/touch.h"
#include "platform/scene/handle.h"
#include "platform/scene/system.h"

namespace platform {

class SceneObject;
class ScriptPlayer;

// A key by the name SDL gives it ("Escape", "X", "Left", "Space"; any case); SDLK_UNKNOWN otherwise.
SDL_Keycode KeyFromName(std::string_view name);

// The frame's input, gathered first in every frame. Every SDL event goes to the registered listeners
// first (the display watches window events); mouse and touch events become touches, key events the
// key state. Injected input (tests, scripts) goes through the same path one frame later than it was
// injected, at the next BeginFrame.
//
// Coordinates are screen pixels, origin at the window's top-left, y down. The mouse is finger 0; touch
// fingers take the lowest free finger id. A press and release arriving within one frame are seen as
// Began in that frame and Ended in the next, so that no press is ever missed.
class Input final : public System {
  public:
    static constexpr int kMaxFingers = 10;

    Input();
    ~Input() override;

    void BeginFrame(Engine& engine) override;

    // --- raw events
    using EventListener = std::function<void(const SDL_Event&)>;
    int AddEventListener(EventListener listener);
    void RemoveEventListener(int id);

    // --- the screen, for converting SDL's normalised touch coordinates and for the user interface
    void SetScreenSize(int width, int height);
    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }

    // --- touches (and the mouse) this frame, in finger order
    const std::vector<Touch>& touches() const { return touches_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    // Off: while one finger is down every other finger is ignored until it lifts.
    void SetMultiTouchEnabled(bool enabled) { multiTouch_ = enabled; }
    bool multiTouchEnabled() const { return multiTouch_; }

    // The primary pointer (finger 0: the mouse or the first touch). Only button 0 exists.
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButton(int button) const;
    bool GetMouseButtonUp(int button) const;
    Vector2 pointerPosition() const { return pointerPosition_; }

    // --- keys (SDL key codes, or names as SDL spells them: "Escape", "X", "Left", "Space")
    bool GetKeyDown(SDL_Keycode key) const;  // went down this frame
    bool GetKey(SDL_Keycode key) const;      // held
    bool GetKeyUp(SDL_Keycode key) const;    // went up this frame
    bool GetKeyDown(std::string_view name) const;
    bool GetKey(std::string_view name) const;
    // Escape, or the Android back key, went down this frame.
    bool backKeyDown() const;
    // "Horizontal": arrows and A/D, −1, 0 or 1 at once (no smoothing). "Jump": space, 0 or 1. Other
    // names read 0.
    float GetAxis(std::string_view name) const;

    // --- injected input, handled at the next BeginFrame exactly like SDL's
    void InjectTouch(int fingerId, TouchPhase phase, Vector2 screenPosition);
    void InjectKeyDown(SDL_Keycode key);
    void InjectKeyUp(SDL_Keycode key);

    // --- objects under the pointer. The picker answers which scene object's collider lies under a
    // screen point (physics provides it); a press beginning there calls OnPointerDown on that object's
    // components, and its release OnPointerUp on the same object.
    using ColliderPicker = std::function<SceneObject*(Vector2 screenPoint)>;
    void SetColliderPicker(ColliderPicker picker) { picker_ = std::move(picker); }

    // Timed input from a script, fed at the start of every BeginFrame.
    void PlayScript(std::unique_ptr<ScriptPlayer> player);
    ScriptPlayer* scriptPlayer() const { return script_.get(); }

  private:
    enum class SourceKind : std::uint8_t { Mouse, Finger, Injected };
    struct Source {
        SourceKind kind = SourceKind::Mouse;
        std::int64_t id = 0;
        bool operator==(const Source&) const = default;
    };
    enum class RawKind : std::uint8_t { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp };
    struct RawEvent {
        RawKind kind;
        Source source;
        Vector2 position;
        SDL_Keycode key = SDLK_UNKNOWN;
    };
    struct Finger {
        bool active = false;
        Source source;
        Vector2 position, previous;
        bool began = false, moved = false, ended = false;
        Handle<SceneObject> pressedObject;
    };

    void Translate(Engine& engine, const SDL_Event& event);
    void Process(const RawEvent& event);
    void ProcessPointer(const RawEvent& event);
    void ProcessKey(const RawEvent& event);
    Finger* FindFinger(Source source);
    void BuildTouches();
    void NotifyColliders();
    int FreeSlot(int preferred) const;
    bool HasDeferred(Source source) const;
    bool HasDeferredKey(SDL_Keycode key) const;

    std::vector<std::pair<int, EventListener>> listeners_;
    int nextListenerId_ = 1;
    int screenWidth_ = 1920, screenHeight_ = 1080;
    bool multiTouch_ = true;

    std::vector<RawEvent> queue_, deferred_, pending_;
    std::array<Finger, kMaxFingers> fingers_;
    std::vector<Source> ignored_;
    std::vector<Touch> touches_;
    Vector2 pointerPosition_;

    std::vector<SDL_Keycode> held_, pressed_, released_;
    ColliderPicker picker_;
    std::unique_ptr<ScriptPlayer> script_;
};

}  // namespace platform
