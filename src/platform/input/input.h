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

// A key by the name SDL gives it ("Escape", "X", "Left", "Space"; any case), with "_" for a space
// ("Keypad_Enter", "Left_Shift"); SDLK_UNKNOWN otherwise.
SDL_Keycode KeyFromName(std::string_view name);

// What the player asks for, whichever device they hold. The directions come from a gamepad's
// d-pad, a flick of its left stick or the arrow keys; Press from any of the gamepad's four face
// buttons (a small child cannot tell them apart) or Return; Pause from its start button. Menus move
// their focus and press with them; a game may read them as a tap or a lane change.
enum class InputAction : std::uint8_t { Up, Down, Left, Right, Press, Pause };

// The frame's input, gathered first in every frame. Every SDL event goes to the registered listeners
// first (the display watches window events); mouse and touch events become touches, key events the
// key state, game controller events the gamepad state (every connected gamepad counts as one). Injected input
// (tests, scripts) goes through the same path one frame later than it was injected, at the next BeginFrame.
//
// Coordinates are screen pixels, origin at the window's top-left, y down. The mouse is finger 0; touch
// fingers take the lowest free finger id. A press is seen in its frame (phase Began) at the point where
// it went down, whatever the finger did after it within that frame: its moves arrive in the next frame
// (phase Moved) and a release in the frame after its press at the earliest (phase Ended), so that no
// press is missed and everything that answers a press (widgets, paged views, colliders' OnPointerDown,
// world buttons) tests the point the finger landed on, while drags follow the finger from the next
// frame on.
class Input final : public System {
  public:
    static constexpr int kMaxFingers = 10;

    Input();
    ~Input() override;

    void BeginFrame(Engine& engine) override;
    // Due while input is queued or held: a finger or the mouse button down, a key or a gamepad button
    // held, the left stick pushed, a script playing.
    double SecondsUntilDue(Engine& engine) override;
    // Waits up to `seconds` (kNeverDue: for ever) for SDL to have an event queued (input, a window's,
    // a gamepad's) and says whether it has; the event stays queued for the next frame. Sleeps without
    // spinning: on a display server SDL can wait on, in SDL; otherwise (SDL's dummy and offscreen
    // drivers, or a gamepad open, which SDL must poll) looking every kEventPollSeconds. In a browser
    // page, which must not block, it only looks.
    static constexpr double kEventPollSeconds = 0.008;
    static bool WaitForEvent(double seconds);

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
    // Every key that went down this frame, in the order they did.
    const std::vector<SDL_Keycode>& keysDown() const { return pressed_; }
    bool GetKeyDown(std::string_view name) const;
    bool GetKey(std::string_view name) const;
    // Escape, or the Android back key, went down this frame.
    bool backKeyDown() const;
    // "Horizontal": arrows and A/D, the d-pad and the left stick, −1 to 1 (keys at once, no
    // smoothing). "Vertical": the same up and down, up positive. "Jump": space or a gamepad face
    // button, 0 or 1; a face button that pressed a widget counts only after every face button has
    // been let go (see TakeFaceButtons). Other names read 0.
    float GetAxis(std::string_view name) const;

    // --- actions (see InputAction): went down this frame, held, went up this frame
    bool ActionDown(InputAction action) const { return (actionsDown_ & Bit(action)) != 0; }
    bool Action(InputAction action) const { return (actionsHeld_ & Bit(action)) != 0; }
    bool ActionUp(InputAction action) const { return (actionsUp_ & Bit(action)) != 0; }
    // The face buttons held now have pressed a widget: "Jump" reads them as up until all are let go,
    // so that a child who presses "play on" and is still holding it (or another face button) as the
    // game resumes does not jump at once.
    void TakeFaceButtons() { faceButtonsTaken_ = true; }

    // --- gamepads (SDL game controllers). Off until enabled: headless runs and tests stay free of
    // whatever is plugged into the machine. Plugging in and out is followed as it happens.
    void EnableGamepads();
    int gamepadCount() const { return static_cast<int>(pads_.size()); }
    // The player's last input came from a gamepad; a touch or a click ends it, and so does pulling
    // out the last gamepad. On-screen controls meant for fingers hide meanwhile.
    bool gamepadInUse() const { return gamepadInUse_; }
    bool GetGamepadButton(SDL_GameControllerButton button) const;
    // The left stick, each axis −1 to 1 (y up), zero inside the dead zone.
    Vector2 leftStick() const;

    // A held pointer the left stick moves: a finger that goes down at `screenPosition` and travels
    // with the stick until released, for games where the child drags something. It is a touch like
    // any other (same phases, same widgets and colliders); its finger id is stickPointerFinger().
    void HoldStickPointer(Vector2 screenPosition);
    void ReleaseStickPointer();
    bool stickPointerHeld() const { return stickPointer_.held; }
    int stickPointerFinger() const;

    // --- injected input, handled at the next BeginFrame exactly like SDL's
    void InjectTouch(int fingerId, TouchPhase phase, Vector2 screenPosition);
    void InjectKeyDown(SDL_Keycode key);
    void InjectKeyUp(SDL_Keycode key);
    void InjectGamepadButton(SDL_GameControllerButton button, bool down);
    // `value` −1 to 1; the sticks' y grows downwards, as SDL reports it.
    void InjectGamepadAxis(SDL_GameControllerAxis axis, float value);
    // As if the last gamepad were pulled out: nothing it held stays held.
    void InjectGamepadRemoved();

    // --- objects under the pointer. The picker answers which scene object's collider lies under a
    // screen point (physics provides it); a press beginning there calls OnPointerDown on that object's
    // components, and its release OnPointerUp on the same object.
    using ColliderPicker = std::function<SceneObject*(Vector2 screenPoint)>;
    void SetColliderPicker(ColliderPicker picker) { picker_ = std::move(picker); }

    // Timed input from a script, fed at the start of every BeginFrame.
    void PlayScript(std::unique_ptr<ScriptPlayer> player);
    ScriptPlayer* scriptPlayer() const { return script_.get(); }

    // How far the stick pointer travels at full tilt, in screen heights per second.
    static constexpr float kStickPointerSpeed = 0.9f;

  private:
    enum class SourceKind : std::uint8_t { Mouse, Finger, Injected, Stick };
    struct Source {
        SourceKind kind = SourceKind::Mouse;
        std::int64_t id = 0;
        bool operator==(const Source&) const = default;
    };
    enum class RawKind : std::uint8_t {
        PointerDown,
        PointerMove,
        PointerUp,
        KeyDown,
        KeyUp,
        PadButtonDown,
        PadButtonUp,
        PadAxis,
        PadAdded,
        PadRemoved
    };
    struct RawEvent {
        RawKind kind;
        Source source;
        Vector2 position;
        SDL_Keycode key = SDLK_UNKNOWN;
        int pad = 0;      // button or axis; the device index (added) or instance id (removed)
        float value = 0;  // axis position, −1 to 1
    };
    static bool IsKey(RawKind kind) { return kind == RawKind::KeyDown || kind == RawKind::KeyUp; }
    static bool IsPointer(RawKind kind) { return kind <= RawKind::PointerUp; }
    static constexpr std::uint8_t Bit(InputAction action) {
        return static_cast<std::uint8_t>(1u << static_cast<unsigned>(action));
    }
    struct StickPointer {
        bool held = false;
        Vector2 position;
    };
    struct Finger {
        bool active = false;
        Source source;
        Vector2 position, previous;
        bool began = false, moved = false, ended = false;
        Handle<SceneObject> pressedObject;
    };

    void Translate(Engine& engine, const SDL_Event& event);
    void TranslateGamepad(const SDL_Event& event);
    void Process(const RawEvent& event);
    void ProcessPad(const RawEvent& event);
    void ClearGamepadState();
    // A gamepad button held, the left stick pushed or the stick's pointer held.
    bool GamepadHeld() const;
    void MoveStickPointer(float seconds);
    void UpdateActions();
    bool HasDeferredPadButton(int button) const;
    bool FaceButtonHeld() const;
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

    bool gamepadsEnabled_ = false;
    std::vector<SDL_GameController*> pads_;
    std::uint32_t padButtonsHeld_ = 0, padButtonsPressed_ = 0;  // bit per SDL_GameControllerButton
    std::array<float, SDL_CONTROLLER_AXIS_MAX> padAxes_{};
    std::array<bool, 4> stickFlicked_{};  // the left stick pushed past the flick line, per direction
    bool gamepadInUse_ = false;
    bool faceButtonsTaken_ = false;
    StickPointer stickPointer_;
    std::uint8_t actionsHeld_ = 0, actionsDown_ = 0, actionsUp_ = 0;

    ColliderPicker picker_;
    std::unique_ptr<ScriptPlayer> script_;
};

}  // namespace platform
