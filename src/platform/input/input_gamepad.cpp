// Gamepads: SDL's game controllers, the actions read from them and the keyboard, and the pointer
// the left stick moves.
#include <algorithm>
#include <cmath>

#include "platform/input/input.h"

namespace platform {

namespace {

// Sticks rest a little off centre; anything inside this reads as zero.
constexpr float kStickDeadZone = 0.25f;
// A flick of the stick counts as one step of the d-pad once past the first line, and may count
// again only after coming back inside the second.
constexpr float kFlickOn = 0.5f, kFlickOff = 0.3f;
constexpr SDL_GameControllerButton kFaceButtons[] = {SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_B,
                                                     SDL_CONTROLLER_BUTTON_X, SDL_CONTROLLER_BUTTON_Y};

// Each direction as the d-pad and the arrow keys give it (a flick of the stick gives it too).
struct Direction {
    InputAction action;
    SDL_GameControllerButton pad;
    SDL_Keycode key;
};
// UpdateActions walks this table and uses each action's number as an index into stickFlicked_,
// which has four entries. The four directions must therefore stay the first values of InputAction,
// 0 to 3.
constexpr Direction kDirections[] = {{InputAction::Up, SDL_CONTROLLER_BUTTON_DPAD_UP, SDLK_UP},
                                     {InputAction::Down, SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDLK_DOWN},
                                     {InputAction::Left, SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDLK_LEFT},
                                     {InputAction::Right, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, SDLK_RIGHT}};

// A button number out of range gives no bits, so testing it reads as not held and setting or
// clearing it changes nothing. The check also keeps the shift within 32 bits.
std::uint32_t ButtonBit(int button) {
    return button >= 0 && button < SDL_CONTROLLER_BUTTON_MAX ? 1u << button : 0u;
}

float AxisValue(Sint16 raw) {
    // Sint16 reaches one step further down than up: −32768 / 32767 falls just below −1, and the
    // clamp brings it back.
    return std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
}

float DeadZoned(float value) {
    // Values outside the zone are passed on unscaled, so the reading jumps from 0 to 0.25 at the
    // edge instead of growing from zero.
    return std::fabs(value) < kStickDeadZone ? 0.0f : value;
}

// `towards` is the axis value signed so that this direction is positive. Between the two lines the
// state stays as it was: 0.6 sets it, 0.4 then keeps it, 0.2 clears it. A stick trembling around
// one line thus gives one step, not several.
void Flick(bool& flicked, float towards) {
    if (towards > kFlickOn) {
        flicked = true;
    } else if (towards < kFlickOff) {
        flicked = false;
    }
}

SDL_JoystickID InstanceOf(SDL_GameController* pad) {
    return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
}

}  // namespace

void Input::EnableGamepads() {
    // A failed start leaves the flag false, so a later call tries again.
    if (gamepadsEnabled_) return;
    // SDL announces the gamepads already plugged in as if they had just arrived.
    gamepadsEnabled_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

void Input::TranslateGamepad(const SDL_Event& event) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // The empty source and position are only placeholders, since ProcessPad reads just the
            // kind, `pad` and `value`.
            queue_.push_back({RawKind::PadAdded, {}, {}, SDLK_UNKNOWN, event.cdevice.which});
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            queue_.push_back({RawKind::PadRemoved, {}, {}, SDLK_UNKNOWN, event.cdevice.which});
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            queue_.push_back(
                {event.type == SDL_CONTROLLERBUTTONDOWN ? RawKind::PadButtonDown : RawKind::PadButtonUp,
                 {},
                 {},
                 SDLK_UNKNOWN,
                 event.cbutton.button});
            break;
        case SDL_CONTROLLERAXISMOTION:
            queue_.push_back(
                {RawKind::PadAxis, {}, {}, SDLK_UNKNOWN, event.caxis.axis, AxisValue(event.caxis.value)});
            break;
        default:
            break;
    }
}

// Presses and releases both count: once one event of a button waits, later ones of that button
// must queue behind it, or they would be handled out of order.
bool Input::HasDeferredPadButton(int button) const {
    return std::any_of(deferred_.begin(), deferred_.end(), [&](const RawEvent& e) {
        return (e.kind == RawKind::PadButtonDown || e.kind == RawKind::PadButtonUp) && e.pad == button;
    });
}

void Input::ProcessPad(const RawEvent& event) {
    switch (event.kind) {
        case RawKind::PadAdded: {
            SDL_GameController* pad = SDL_GameControllerOpen(event.pad);
            if (!pad) break;
            // Compared by instance id, because the device index in the event only says which
            // device to open and can change as others come and go.
            const bool known = std::any_of(pads_.begin(), pads_.end(), [&](SDL_GameController* p) {
                return InstanceOf(p) == InstanceOf(pad);
            });
            if (known) {
                SDL_GameControllerClose(pad);  // SDL counts opens: this one only undoes ours
            } else {
                pads_.push_back(pad);
            }
            break;
        }
        case RawKind::PadRemoved: {
            const auto gone = std::find_if(pads_.begin(), pads_.end(),
                                           [&](SDL_GameController* p) { return InstanceOf(p) == event.pad; });
            if (gone != pads_.end()) {
                SDL_GameControllerClose(*gone);
                pads_.erase(gone);
            }
            // Whatever was held on it must not stay held: a car would drive on by itself.
            ClearGamepadState();
            if (pads_.empty()) gamepadInUse_ = false;
            break;
        }
        case RawKind::PadButtonDown:
            // For down, up, down within one frame, the first press is taken, the release is
            // deferred, and this second press lines up behind it.
            if (HasDeferredPadButton(event.pad)) {
                deferred_.push_back(event);
                break;
            }
            padButtonsHeld_ |= ButtonBit(event.pad);
            padButtonsPressed_ |= ButtonBit(event.pad);
            gamepadInUse_ = true;
            break;
        case RawKind::PadButtonUp:
            // Pressed and let go within one frame: it is seen held for this frame first.
            if (HasDeferredPadButton(event.pad) || (padButtonsPressed_ & ButtonBit(event.pad))) {
                deferred_.push_back(event);
                break;
            }
            padButtonsHeld_ &= ~ButtonBit(event.pad);
            break;
        case RawKind::PadAxis:
            // The number indexes padAxes_ directly, so anything outside the array is dropped
            // first.
            if (event.pad < 0 || event.pad >= SDL_CONTROLLER_AXIS_MAX) break;
            padAxes_[event.pad] = event.value;
            // One axis feeds two opposite directions. A swing from 0.9 to −0.9 on X sets Left and
            // clears Right in the same event. On Y, SDL's positive is down.
            if (event.pad == SDL_CONTROLLER_AXIS_LEFTX) {
                Flick(stickFlicked_[static_cast<int>(InputAction::Right)], event.value);
                Flick(stickFlicked_[static_cast<int>(InputAction::Left)], -event.value);
            } else if (event.pad == SDL_CONTROLLER_AXIS_LEFTY) {
                Flick(stickFlicked_[static_cast<int>(InputAction::Down)], event.value);
                Flick(stickFlicked_[static_cast<int>(InputAction::Up)], -event.value);
            }
            // Only the left stick outside its dead zone counts as use, so the small drift of a
            // resting stick does not switch gamepadInUse_ on.
            if ((event.pad == SDL_CONTROLLER_AXIS_LEFTX || event.pad == SDL_CONTROLLER_AXIS_LEFTY) &&
                DeadZoned(event.value) != 0) {
                gamepadInUse_ = true;
            }
            break;
        default:
            break;
    }
}

// The gamepads share one set of buttons and axes, with no record of which one set what, so pulling
// out one clears the state of them all.
void Input::ClearGamepadState() {
    padButtonsHeld_ = padButtonsPressed_ = 0;
    padAxes_.fill(0);
    stickFlicked_.fill(false);
}

bool Input::GamepadHeld() const {
    // The left stick is the one the game reads; the triggers rest at any value a pad reports.
    return padButtonsHeld_ != 0 || leftStick() != Vector2{} || stickPointer_.held;
}

bool Input::GetGamepadButton(SDL_GameControllerButton button) const {
    return (padButtonsHeld_ & ButtonBit(button)) != 0;
}

bool Input::FaceButtonHeld() const {
    return std::any_of(std::begin(kFaceButtons), std::end(kFaceButtons),
                       [this](SDL_GameControllerButton b) { return GetGamepadButton(b); });
}

Vector2 Input::leftStick() const {
    // SDL's y grows downwards and this one upwards: a raw 0.8 reads as −0.8.
    return {DeadZoned(padAxes_[SDL_CONTROLLER_AXIS_LEFTX]), -DeadZoned(padAxes_[SDL_CONTROLLER_AXIS_LEFTY])};
}

// Works out down and up by comparing with the previous call, so a second call in the same frame
// would wipe both. Going from Left (bit 4) to Right (bit 8) gives down 8 and up 4. Sources are
// merged first: pressing a face button while Return is held is no new Press.
void Input::UpdateActions() {
    std::uint8_t held = 0;
    for (const Direction& d : kDirections) {
        if (GetGamepadButton(d.pad) || GetKey(d.key) || stickFlicked_[static_cast<int>(d.action)]) {
            held |= Bit(d.action);
        }
    }
    if (FaceButtonHeld() || GetKey(SDLK_RETURN) || GetKey(SDLK_KP_ENTER)) held |= Bit(InputAction::Press);
    // Changing from one face button to another without a gap keeps them taken, since at no moment
    // are all of them up.
    if (!FaceButtonHeld()) faceButtonsTaken_ = false;
    if (GetGamepadButton(SDL_CONTROLLER_BUTTON_START)) held |= Bit(InputAction::Pause);
    actionsDown_ = held & ~actionsHeld_;
    actionsUp_ = actionsHeld_ & ~held;
    // Stored last, because the two lines above need the old value.
    actionsHeld_ = held;
}

void Input::HoldStickPointer(Vector2 screenPosition) {
    // Queues the old pointer's release ahead of the new press, so the two presses of this one
    // source do not run together.
    if (stickPointer_.held) ReleaseStickPointer();
    stickPointer_ = {true, screenPosition};
    pending_.push_back({RawKind::PointerDown, {SourceKind::Stick, 0}, screenPosition});
}

void Input::ReleaseStickPointer() {
    if (!stickPointer_.held) return;
    stickPointer_.held = false;
    pending_.push_back({RawKind::PointerUp, {SourceKind::Stick, 0}, stickPointer_.position});
}

// Gives −1 while no active finger belongs to the stick, which can be so just after
// HoldStickPointer, as its press is still waiting in pending_.
int Input::stickPointerFinger() const {
    for (int i = 0; i < kMaxFingers; ++i) {
        if (fingers_[i].active && fingers_[i].source == Source{SourceKind::Stick, 0}) return i;
    }
    return -1;
}

void Input::MoveStickPointer(float seconds) {
    const Vector2 stick = leftStick();
    if (!stickPointer_.held || (stick.x == 0 && stick.y == 0)) return;
    // Screen height scales both axes, so the pointer is equally fast sideways and upwards. At
    // height 1080 and 1/60 second, full tilt moves it 0.9 × 1080 / 60 = 16.2 pixels.
    const float step = kStickPointerSpeed * static_cast<float>(screenHeight_) * seconds;
    Vector2& at = stickPointer_.position;
    at.x = std::clamp(at.x + stick.x * step, 0.0f, static_cast<float>(screenWidth_));
    // Subtracted because leftStick has y up and the screen has y down.
    at.y = std::clamp(at.y - stick.y * step, 0.0f, static_cast<float>(screenHeight_));
    queue_.push_back({RawKind::PointerMove, {SourceKind::Stick, 0}, at});
}

void Input::InjectGamepadButton(SDL_GameControllerButton button, bool down) {
    pending_.push_back({down ? RawKind::PadButtonDown : RawKind::PadButtonUp, {}, {}, SDLK_UNKNOWN, button});
}

void Input::InjectGamepadAxis(SDL_GameControllerAxis axis, float value) {
    pending_.push_back({RawKind::PadAxis, {}, {}, SDLK_UNKNOWN, axis, std::clamp(value, -1.0f, 1.0f)});
}

void Input::InjectGamepadRemoved() {
    // The id −1 matches no open gamepad, so ProcessPad closes none and only clears the held state,
    // and gamepadInUse_ too when no gamepad is open.
    pending_.push_back({RawKind::PadRemoved, {}, {}, SDLK_UNKNOWN, -1});
}

}  // namespace platform
