/*
 * Plays a parsed script into Input, one Feed a frame. Feed first moves or ends the touches already
 * under way, then types one waiting key, then runs the actions that have become due, which may add
 * new touches and keys for later frames. Entries in ongoing_ point into script_.actions, so that
 * vector must not change while the script plays.
 */
#include "platform/input/script_player.h"

#include <algorithm>
#include <cctype>
#include <csignal>
#include <string>

#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "platform/scene/test_hooks.h"

namespace platform {

namespace {

using Kind = ScriptAction::Kind;

// Script points are canvas reference units: 1080 of them span the window's height.
Vector2 ToScreen(const Input& input, Vector2 canvas) {
    // The same factor serves x and y: in a window 540 pixels high it is 0.5, and (800, 600)
    // becomes (400, 300).
    return canvas * (static_cast<float>(input.screenHeight()) / 1080.0f);
}

}  // namespace

ScriptPlayer::ScriptPlayer(Script script, std::filesystem::path shotFolder)
    : script_(std::move(script)), shotFolder_(std::move(shotFolder)) {
    ongoing_.reserve(Input::kMaxFingers);
}

int ScriptPlayer::FreeFinger() const {
    // The loop ends because ongoing_ is finite: with fingers 0 and 2 in use it returns 1.
    for (int finger = 0;; ++finger) {
        const bool used = std::any_of(ongoing_.begin(), ongoing_.end(),
                                      [finger](const Ongoing& o) { return o.finger == finger; });
        if (!used) return finger;
    }
}

void ScriptPlayer::Feed(Engine& engine, Input& input) {
    const double now = engine.time().unscaledTime();
    // Runs before new actions start, so a finger that lifts now can be used again in this frame.
    // The predicate injects touches as it goes, which works because erase_if calls it once for
    // each entry.
    std::erase_if(ongoing_, [&](const Ongoing& o) {
        const ScriptAction& action = *o.action;
        if (action.kind == Kind::Press) return false;
        // Measured from the time in the script, not from the frame that began it, so late frames
        // do not lengthen a hold: one of 0.5 s at 2.0 is at 0.8 when now is 2.4 and ends in the
        // first frame from 2.5 on.
        const double fraction = (now - o.start) / action.duration;
        if (action.kind == Kind::Swipe) {
            const Vector2 at = Lerp(action.from, action.to, static_cast<float>(fraction));
            input.InjectTouch(o.finger, TouchPhase::Moved, ToScreen(input, at));
        }
        if (fraction < 1) return false;
        const Vector2 end = action.kind == Kind::Swipe ? action.to : action.from;
        input.InjectTouch(o.finger, TouchPhase::Ended, ToScreen(input, end));
        return true;
    });
    if (!typing_.empty()) {
        input.InjectKeyDown(typing_.back());
        input.InjectKeyUp(typing_.back());
        typing_.pop_back();
    }
    // The small allowance covers rounding: a clock summed from tenths can read 0.9999999999999999
    // and must still run an action at 1.
    while (next_ < script_.actions.size() && script_.actions[next_].time <= now + 1e-9) {
        Run(script_.actions[next_++], engine, input);
    }
}

void ScriptPlayer::Run(const ScriptAction& action, Engine& engine, Input& input) {
    const Vector2 at = ToScreen(input, action.from);
    switch (action.kind) {
        case Kind::Tap: {
            const int finger = FreeFinger();
            input.InjectTouch(finger, TouchPhase::Began, at);
            input.InjectTouch(finger, TouchPhase::Ended, at);
            break;
        }
        case Kind::Press:
        case Kind::Hold:
        case Kind::Swipe: {
            const int finger = FreeFinger();
            input.InjectTouch(finger, TouchPhase::Began, at);
            ongoing_.push_back({&action, finger, action.time});
            break;
        }
        case Kind::Release: {
            // Lets go of the earliest press still held.
            const auto press = std::find_if(ongoing_.begin(), ongoing_.end(),
                                            [](const Ongoing& o) { return o.action->kind == Kind::Press; });
            const int finger = press == ongoing_.end() ? FreeFinger() : press->finger;
            input.InjectTouch(finger, TouchPhase::Moved, at);
            input.InjectTouch(finger, TouchPhase::Ended, at);
            // Erasing keeps the others in the order they began, which the search for the earliest
            // press depends on.
            if (press != ongoing_.end()) ongoing_.erase(press);
            break;
        }
        case Kind::Key:
            input.InjectKeyDown(action.key);
            input.InjectKeyUp(action.key);
            break;
        case Kind::KeyDown:
            input.InjectKeyDown(action.key);
            break;
        case Kind::KeyUp:
            input.InjectKeyUp(action.key);
            break;
        case Kind::Pad:
            input.InjectGamepadButton(action.button, true);
            input.InjectGamepadButton(action.button, false);
            break;
        case Kind::PadDown:
            input.InjectGamepadButton(action.button, true);
            break;
        case Kind::PadUp:
            input.InjectGamepadButton(action.button, false);
            break;
        case Kind::Stick:
            input.InjectGamepadAxis(SDL_CONTROLLER_AXIS_LEFTX, action.from.x);
            // SDL's stick axis grows downwards and the script's upwards, so "stick 0 1" sends -1.
            input.InjectGamepadAxis(SDL_CONTROLLER_AXIS_LEFTY, -action.from.y);
            break;
        case Kind::Type: {
            const auto* hooks = engine.TryGet<TestHooks>();
            const std::string text = hooks ? hooks->Ask(action.file) : std::string();
            // Pushed in reverse because Feed takes keys from the back: "Ab-1" is stored as 1, b, a
            // and typed a, b, 1. SDL's keycodes for digits and small letters are their ASCII
            // codes.
            for (auto c = text.rbegin(); c != text.rend(); ++c) {
                if (std::isalnum(static_cast<unsigned char>(*c)))
                    typing_.push_back(static_cast<SDL_Keycode>(std::tolower(static_cast<unsigned char>(*c))));
            }
            break;
        }
        case Kind::Shot:
            engine.app().CaptureScreenshot(shotFolder_ / action.file);
            break;
        case Kind::Quit:
            engine.app().Quit();
            break;
        case Kind::Kill:
            // SIGKILL cannot be caught, so no destructor or exit handler runs.
            std::raise(SIGKILL);
            break;
    }
}

}  // namespace platform
