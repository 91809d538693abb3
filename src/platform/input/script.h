#pragma once

#include <SDL2/SDL.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/math.h"

namespace platform {

// One timed line of an input script:
//   at SECONDS tap X Y | press X Y | release X Y | hold X Y SECONDS | swipe X1 Y1 X2 Y2 SECONDS
//   at SECONDS key NAME | keydown NAME | keyup NAME | shot FILE.png | quit | kill
//   at SECONDS pad BUTTON | paddown BUTTON | padup BUTTON | stick X Y
//   at SECONDS type HOOK
// Key names are SDL's, with "_" for a space ("Keypad_7"). Points are canvas reference units
// (1920 × 1080 at 16:9, origin top-left, y down). Gamepad buttons go by SDL's names ("a", "b", "x",
// "y", "start", "dpup", "dpdown", "dpleft", "dpright"...); the stick line sets the left stick, each
// axis −1 to 1 (y up), until the next one. A type line asks the game's test hook of that name
// (test_hooks.h) and types its answer's digits and letters on the keyboard, one key a frame. "quit"
// ends the run as closing the window does; "kill" ends the process on the spot as kill -9 would, for
// tests of what the game has stored at any moment.
struct ScriptAction {
    enum class Kind {
        Tap,
        Press,
        Release,
        Hold,
        Swipe,
        Key,
        KeyDown,
        KeyUp,
        Pad,
        PadDown,
        PadUp,
        Stick,
        Type,
        Shot,
        Quit,
        Kill
    };
    int line = 0;
    double time = 0;  // unscaled seconds since the start
    Kind kind = Kind::Tap;
    Vector2 from, to;     // `to` only for swipes; `from` is the stick's place for sticks
    double duration = 0;  // holds and swipes
    SDL_Keycode key = SDLK_UNKNOWN;
    SDL_GameControllerButton button = SDL_CONTROLLER_BUTTON_INVALID;
    std::string file;  // shots: a plain relative name ending in .png; types: the hook's name
};

struct ScriptError {
    int line = 0;  // 0: the file itself
    std::string message;
    // "script.txt:3: ..." — the form the command line prints.
    std::string Describe(std::string_view fileName) const;
};

struct Script {
    std::vector<ScriptAction> actions;  // in time order
};

// Parses a whole script; the first malformed line is the error. Times must not go backwards.
struct ScriptParse {
    Script script;
    std::optional<ScriptError> error;
};
ScriptParse ParseScript(std::string_view text);
ScriptParse LoadScriptFile(const std::filesystem::path& file);

}  // namespace platform
