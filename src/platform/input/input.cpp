/*
 * Gathers SDL events, injected touches and keys, and a script's input into one queue, then turns
 * them into the finger and key state that the rest of the game asks about during a frame.
 * BeginFrame runs once a frame before those questions: it clears what lasted one frame, fills the
 * queue, lets ProcessPointer and ProcessKey apply it in order, and calls the touched objects last.
 * A press and its release are never applied in the same frame: the later event waits in deferred_
 * for the next one. SecondsUntilDue and WaitForEvent let the caller rest between frames while
 * nothing is going on.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string_view>
#include <thread>

#include "platform/input/script_player.h"
#include "platform/scene/engine.h"

namespace platform {

namespace {

bool Contains(const std::vector<SDL_Keycode>& keys, SDL_Keycode key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

void Erase(std::vector<SDL_Keycode>& keys, SDL_Keycode key) {
    keys.erase(std::remove(keys.begin(), keys.end(), key), keys.end());
}

template <typename Hook>
void CallOnComponents(SceneObject& object, Hook hook) {
    // Walks by index and reads the size on each pass, because a hook may change the object's
    // components while the loop runs.
    const auto& components = object.components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (components[i]->isActiveAndEnabled()) hook(*components[i]);
    }
}

}  // namespace

Input::Input() {
    queue_.reserve(64);
    deferred_.reserve(16);
    pending_.reserve(16);
    touches_.reserve(kMaxFingers);
    ignored_.reserve(kMaxFingers);
    held_.reserve(16);
    pressed_.reserve(16);
    released_.reserve(16);
}

Input::~Input() {
    // Pads are closed before their subsystem is shut down, as SDL's handles mean nothing after
    // that.
    for (SDL_GameController* pad : pads_) SDL_GameControllerClose(pad);
    if (gamepadsEnabled_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// Ids count up and are not given out again after a removal, so an old id cannot remove someone
// else's listener.
int Input::AddEventListener(EventListener listener) {
    listeners_.emplace_back(nextListenerId_, std::move(listener));
    return nextListenerId_++;
}

void Input::RemoveEventListener(int id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

// A size with either side zero or negative is dropped whole and the last good one stays, since
// finger positions are scaled by it.
void Input::SetScreenSize(int width, int height) {
    if (width > 0 && height > 0) {
        screenWidth_ = width;
        screenHeight_ = height;
    }
}

// Replaces the script in progress; a null player ends it.
void Input::PlayScript(std::unique_ptr<ScriptPlayer> player) {
    script_ = std::move(player);
}

// The order matters: one-frame state is cleared first, then postponed events, the script's, the
// injected ones and SDL's are handled in that order, and the callbacks come last so that they see
// the finished touches and keys.
void Input::BeginFrame(Engine& engine) {
    for (Finger& finger : fingers_) {
        // A lifted finger keeps its slot for the one frame that reports its end; only here does
        // the slot become free again.
        if (finger.ended) finger = Finger{};
        finger.began = finger.moved = false;
        finger.previous = finger.position;
    }
    pressed_.clear();
    released_.clear();
    padButtonsPressed_ = 0;

    // What last frame postponed goes to the front, ahead of newer events of the same source.
    // queue_ was emptied at the end of that frame, so the swap also leaves deferred_ empty and
    // both keep their memory.
    queue_.swap(deferred_);
    deferred_.clear();
    MoveStickPointer(engine.time().unscaledDeltaTime());
    // Runs before pending_ is copied, so whatever the script injects takes effect in this frame.
    if (script_) script_->Feed(engine, *this);
    queue_.insert(queue_.end(), pending_.begin(), pending_.end());
    pending_.clear();

    // Without SDL's event subsystem only scripted, injected and postponed input and the stick's
    // pointer are left to handle.
    if (SDL_WasInit(SDL_INIT_EVENTS)) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            // Listeners get the raw event of any type before it is translated, and have no way to
            // hold it back.
            for (std::size_t i = 0; i < listeners_.size(); ++i) listeners_[i].second(event);
            Translate(engine, event);
        }
    }

    // Nothing reached from Process may add to queue_, which would invalidate this loop; events to
    // postpone go to deferred_.
    for (const RawEvent& event : queue_) Process(event);
    queue_.clear();
    BuildTouches();
    UpdateActions();
    NotifyColliders();
}

double Input::SecondsUntilDue(Engine&) {
    // Postponed and injected events are no longer, or never were, in SDL's queue, so WaitForEvent
    // would sleep through them; a frame is due at once instead.
    if (!deferred_.empty() || !pending_.empty() || (script_ && !script_->finished())) return 0;
    // Counts a finger that has just ended too, since one more frame must run to free its slot.
    const bool fingerDown =
        std::any_of(fingers_.begin(), fingers_.end(), [](const Finger& f) { return f.active; });
    return fingerDown || !held_.empty() || GamepadHeld() ? 0 : kNeverDue;
}

namespace {

bool EventQueued() {
    // Pumping fetches what the system has waiting; peeking leaves it in the queue for BeginFrame
    // to read.
    SDL_PumpEvents();
    return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;
}

// Whether SDL_WaitEventTimeout sleeps on the display server's connection (SDL 2.26 on X11 and
// Wayland, with no gamepad open) rather than polling every millisecond.
bool SdlWaitSleeps() {
    const char* driver = SDL_GetCurrentVideoDriver();
    // SDL answers null while no video driver is running, and a string_view must not be built from
    // null.
    const std::string_view name = driver ? driver : "";
    return SDL_NumJoysticks() == 0 && (name == "x11" || name == "wayland");
}

}  // namespace

// True when an event is waiting, which stays queued for BeginFrame; false once the time is up or
// when SDL's events are not running.
bool Input::WaitForEvent(double seconds) {
    if (!SDL_WasInit(SDL_INIT_EVENTS)) return false;
    if (EventQueued()) return true;
#ifdef __EMSCRIPTEN__
    // A page must not block its thread, so only what is already queued counts.
    return false;
#else
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    while (true) {
        // Measured from the start each time, so early wake-ups do not lengthen the wait.
        const double left = seconds - std::chrono::duration<double>(Clock::now() - start).count();
        if (left <= 0) return false;
        // Asked again on each pass, as a gamepad may be plugged in meanwhile. The wait is rounded
        // up: 0.4 ms left becomes 1 ms, where rounding down would give 0 and spin. The cap of a
        // day is 86,400,000 ms, which fits an int however long the caller's wait is.
        if (SdlWaitSleeps()) {
            // SDL counts in whole milliseconds, and a day is as good as for ever.
            const int ms = static_cast<int>(std::ceil(std::min(left, 86400.0) * 1000));
            if (SDL_WaitEventTimeout(nullptr, ms) == 1) return true;
            continue;
        }
        std::this_thread::sleep_for(std::chrono::duration<double>(std::min(left, kEventPollSeconds)));
        if (EventQueued()) return true;
    }
#endif
}

void Input::Translate(Engine& engine, const SDL_Event& event) {
    // SDL gives finger positions as fractions of the window but mouse positions in its
    // coordinates. On a 1280 by 720 screen a finger at (0.25, 0.5) becomes (320, 360).
    const Vector2 screen(static_cast<float>(screenWidth_), static_cast<float>(screenHeight_));
    switch (event.type) {
        case SDL_QUIT:
            engine.app().AskToClose();
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches arrive as finger events; SDL's mouse copies of them would press twice.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            queue_.push_back({event.type == SDL_MOUSEBUTTONDOWN ? RawKind::PointerDown : RawKind::PointerUp,
                              {SourceKind::Mouse, 0},
                              {static_cast<float>(event.button.x), static_cast<float>(event.button.y)}});
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            queue_.push_back({RawKind::PointerMove,
                              {SourceKind::Mouse, 0},
                              {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)}});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const RawKind kind = event.type == SDL_FINGERDOWN ? RawKind::PointerDown
                                 : event.type == SDL_FINGERUP ? RawKind::PointerUp
                                                              : RawKind::PointerMove;
            queue_.push_back({kind,
                              {SourceKind::Finger, static_cast<std::int64_t>(event.tfinger.fingerId)},
                              {event.tfinger.x * screen.x, event.tfinger.y * screen.y}});
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (event.key.repeat) break;
            // Keys are followed by keysym.sym alone, so an event pushed by hand must fill it in,
            // as hillhop_browser_back does.
            queue_.push_back({event.type == SDL_KEYDOWN ? RawKind::KeyDown : RawKind::KeyUp,
                              {},
                              {},
                              event.key.keysym.sym});
            break;
        default:
            TranslateGamepad(event);
            break;
    }
}

void Input::Process(const RawEvent& event) {
    if (IsKey(event.kind)) {
        ProcessKey(event);
    } else if (IsPointer(event.kind)) {
        ProcessPointer(event);
    } else {
        ProcessPad(event);
    }
}

// Once one event of a source is postponed, its later ones must wait too, or a release would
// overtake the move before it. Other sources are not held up.
bool Input::HasDeferred(Source source) const {
    return std::any_of(deferred_.begin(), deferred_.end(),
                       [&](const RawEvent& e) { return IsPointer(e.kind) && e.source == source; });
}

bool Input::HasDeferredKey(SDL_Keycode key) const {
    return std::any_of(deferred_.begin(), deferred_.end(),
                       [&](const RawEvent& e) { return IsKey(e.kind) && e.key == key; });
}

// Gives the preferred slot if it is in range and free, else the lowest free one, or -1 when all
// are taken. A finger that ended in this frame still counts as taking its slot.
int Input::FreeSlot(int preferred) const {
    if (preferred >= 0 && preferred < kMaxFingers && !fingers_[preferred].active) return preferred;
    for (int i = 0; i < kMaxFingers; ++i) {
        if (!fingers_[i].active) return i;
    }
    return -1;
}

// Skips ended fingers, so a source that presses again in the frame of its release is treated as a
// new finger.
Input::Finger* Input::FindFinger(Source source) {
    for (Finger& finger : fingers_) {
        if (finger.active && !finger.ended && finger.source == source) return &finger;
    }
    return nullptr;
}

// A tap whose down, move and up arrive together is spread out: frame 1 applies the down and
// postpones the move, and the up after it; frame 2 applies both and reports Ended; frame 3 frees
// the slot.
void Input::ProcessPointer(const RawEvent& event) {
    if (HasDeferred(event.source)) {
        deferred_.push_back(event);
        return;
    }
    // A press that was turned away stays out until it is lifted: its moves are swallowed, and its
    // release only takes it off the list.
    const auto ignored = std::find(ignored_.begin(), ignored_.end(), event.source);
    if (ignored != ignored_.end()) {
        if (event.kind == RawKind::PointerUp) ignored_.erase(ignored);
        return;
    }
    Finger* finger = FindFinger(event.source);
    switch (event.kind) {
        case RawKind::PointerDown: {
            if (finger) return;
            const bool anotherDown = std::any_of(fingers_.begin(), fingers_.end(),
                                                 [](const Finger& f) { return f.active && !f.ended; });
            // The mouse asks for slot 0, which the GetMouseButton methods read, and an injected
            // finger for the slot of its own id, so a script can count on its index. Others take
            // the lowest free slot.
            const int preferred = event.source.kind == SourceKind::Mouse ? 0
                                  : event.source.kind == SourceKind::Injected
                                      ? static_cast<int>(event.source.id)
                                      : -1;
            const int slot = FreeSlot(preferred);
            // With multi-touch off, a second press is refused only while another finger is still
            // down; one lifted earlier in this frame does not block it.
            if ((anotherDown && !multiTouch_) || slot < 0) {
                ignored_.push_back(event.source);
                return;
            }
            // A finger on the screen puts the gamepad aside (the stick's own pointer does not).
            if (event.source.kind != SourceKind::Stick) gamepadInUse_ = false;
            Finger& added = fingers_[slot];
            added = Finger{};
            added.active = added.began = true;
            added.source = event.source;
            added.position = added.previous = event.position;
            break;
        }
        case RawKind::PointerMove:
            if (!finger) {
                // A mouse moving with no button down still moves the pointer, but makes no touch.
                if (event.source.kind == SourceKind::Mouse) pointerPosition_ = event.position;
                return;
            }
            // The press is judged where it went down; where the finger went next shows a frame later.
            if (finger->began) {
                deferred_.push_back(event);
                return;
            }
            finger->position = event.position;
            finger->moved = true;
            break;
        case RawKind::PointerUp:
            if (!finger) return;
            // If the release were applied now, BuildTouches would report only Began, the next
            // BeginFrame would free the slot, and neither Ended nor OnPointerUp would ever come.
            if (finger->began) {
                deferred_.push_back(event);
                return;
            }
            finger->position = event.position;
            finger->ended = true;
            break;
        default:
            break;
    }
}

// Same rule as for pointers, per key: a down and up in one frame give GetKeyDown now and GetKeyUp
// in the next. With a second down behind them, that next frame has the key both released and
// pressed.
void Input::ProcessKey(const RawEvent& event) {
    if (HasDeferredKey(event.key)) {
        deferred_.push_back(event);
        return;
    }
    if (event.kind == RawKind::KeyDown) {
        if (Contains(held_, event.key)) return;
        held_.push_back(event.key);
        pressed_.push_back(event.key);
    } else {
        // A release without a known press, such as a key already down when the window gained
        // focus, is dropped.
        if (!Contains(held_, event.key)) return;
        if (Contains(pressed_, event.key)) {
            deferred_.push_back(event);
            return;
        }
        Erase(held_, event.key);
        released_.push_back(event.key);
    }
}

void Input::BuildTouches() {
    touches_.clear();
    for (int i = 0; i < kMaxFingers; ++i) {
        const Finger& f = fingers_[i];
        if (!f.active) continue;
        // Began and Ended cannot meet here, because a release waits while began is set. Ended wins
        // over Moved, so a finger that moved and lifted reports Ended, with the movement still in
        // its delta.
        const TouchPhase phase = f.began   ? TouchPhase::Began
                                 : f.ended ? TouchPhase::Ended
                                 : f.moved ? TouchPhase::Moved
                                           : TouchPhase::Stationary;
        touches_.push_back({i, phase, f.position, f.position - f.previous});
    }
    // Slot 0 leads the pointer, its last frame included, so the position stays where that finger
    // lifted.
    if (fingers_[0].active) pointerPosition_ = fingers_[0].position;
}

// The object under the press is remembered and gets the release as well, wherever the finger has
// gone by then.
void Input::NotifyColliders() {
    for (Finger& finger : fingers_) {
        if (finger.began && picker_) {
            SceneObject* picked = picker_(finger.position);
            if (picked && picked->activeInHierarchy() && !picked->IsDestroyed()) {
                finger.pressedObject = picked;
                CallOnComponents(*picked, [](Component& c) { c.OnPointerDown(); });
            }
        } else if (finger.ended && finger.pressedObject) {
            SceneObject* pressed = finger.pressedObject.get();
            // Let go of before the callbacks run, so the slot no longer refers to the object
            // whatever they do.
            finger.pressedObject.Reset();
            CallOnComponents(*pressed, [](Component& c) { c.OnPointerUp(); });
        }
    }
}

// Button 0 is whatever holds slot 0, mouse or finger, and other buttons always answer false.
// GetMouseButton is already true in the frame of the press and false in the frame of the release.
bool Input::GetMouseButtonDown(int button) const {
    return button == 0 && fingers_[0].active && fingers_[0].began;
}

bool Input::GetMouseButton(int button) const {
    return button == 0 && fingers_[0].active && !fingers_[0].ended;
}

bool Input::GetMouseButtonUp(int button) const {
    return button == 0 && fingers_[0].active && fingers_[0].ended;
}

bool Input::GetKeyDown(SDL_Keycode key) const {
    return Contains(pressed_, key);
}

bool Input::GetKey(SDL_Keycode key) const {
    return Contains(held_, key);
}

bool Input::GetKeyUp(SDL_Keycode key) const {
    return Contains(released_, key);
}

bool Input::GetKeyDown(std::string_view name) const {
    const SDL_Keycode key = KeyFromName(name);
    // An unknown name must not match SDLK_UNKNOWN, which SDL also reports for keys it cannot
    // identify.
    return key != SDLK_UNKNOWN && GetKeyDown(key);
}

bool Input::GetKey(std::string_view name) const {
    const SDL_Keycode key = KeyFromName(name);
    return key != SDLK_UNKNOWN && GetKey(key);
}

bool Input::backKeyDown() const {
    // SDLK_AC_BACK is also what hillhop_browser_back sends for a step back in a browser page.
    return GetKeyDown(SDLK_ESCAPE) || GetKeyDown(SDLK_AC_BACK);
}

float Input::GetAxis(std::string_view name) const {
    const auto pressed = [](bool held) { return held ? 1.0f : 0.0f; };
    if (name == "Horizontal") {
        const bool right =
            GetKey(SDLK_RIGHT) || GetKey(SDLK_d) || GetGamepadButton(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
        const bool left =
            GetKey(SDLK_LEFT) || GetKey(SDLK_a) || GetGamepadButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
        return std::clamp(pressed(right) - pressed(left) + leftStick().x, -1.0f, 1.0f);
    }
    if (name == "Vertical") {
        const bool up = GetKey(SDLK_UP) || GetKey(SDLK_w) || GetGamepadButton(SDL_CONTROLLER_BUTTON_DPAD_UP);
        const bool down =
            GetKey(SDLK_DOWN) || GetKey(SDLK_s) || GetGamepadButton(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
        return std::clamp(pressed(up) - pressed(down) + leftStick().y, -1.0f, 1.0f);
    }
    if (name == "Jump") return pressed(GetKey(SDLK_SPACE) || (FaceButtonHeld() && !faceButtonsTaken_));
    return 0;
}

// Waits in pending_ for the next BeginFrame. The position is in screen units already and is not
// scaled as SDL's fingers are.
void Input::InjectTouch(int fingerId, TouchPhase phase, Vector2 screenPosition) {
    if (phase == TouchPhase::Stationary) return;
    const RawKind kind = phase == TouchPhase::Began   ? RawKind::PointerDown
                         : phase == TouchPhase::Ended ? RawKind::PointerUp
                                                      : RawKind::PointerMove;
    pending_.push_back({kind, {SourceKind::Injected, fingerId}, screenPosition});
}

// Handled like a real key, so it stays held, and SecondsUntilDue keeps asking for frames, until a
// key up for the same key follows.
void Input::InjectKeyDown(SDL_Keycode key) {
    pending_.push_back({RawKind::KeyDown, {}, {}, key});
}

void Input::InjectKeyUp(SDL_Keycode key) {
    pending_.push_back({RawKind::KeyUp, {}, {}, key});
}

SDL_Keycode KeyFromName(std::string_view name) {
    // SDL needs a terminated string, which a string_view does not promise, so the name is copied;
    // 31 characters and the terminator fill the buffer.
    if (name.empty() || name.size() > 31) return SDLK_UNKNOWN;
    char buffer[32];
    name.copy(buffer, name.size());
    buffer[name.size()] = '\0';
    // A name of one character is that key ("_" included); in longer ones "_" stands for a space.
    if (name.size() > 1) std::replace(buffer, buffer + name.size(), '_', ' ');
    return SDL_GetKeyFromName(buffer);
}

}  // namespace platform
