#pragma once

#include <SDL2/SDL.h>

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// What an accelerated renderer for a window of this desktop would draw with, asked in a child
// process of the game's own executable. Loading a GL driver leaves it in the process for good (Mesa's
// llvmpipe alone brings 44 MB of libLLVM and a thread per core), so a game that is to draw in software
// anyway asks where none of it can stay behind.
struct GlCheck {
    enum class Answer {
        Gl,           // an OpenGL renderer; `driver` names the GL driver ("llvmpipe (LLVM 15...)")
        OtherKind,    // an accelerated renderer of another kind; `driver` is SDL's name for it
        NoRenderer,   // no accelerated renderer; `driver` is SDL's reason
        DidNotAnswer  // the check crashed, hung or said nothing: its driver cannot be trusted
    };
    Answer answer = Answer::DidNotAnswer;
    std::string driver;
};

// Starts the check in a child process, for a program about to open a window: its answer comes while
// the program gets on with its start. Only for a program whose main() begins with
// AnswerGlCheckIfAsked (the game; a test or benchmark program would run itself again). Once per
// process.
void StartGlCheck();
// The answer of the check StartGlCheck started, waiting for it at most kGlCheckSeconds from its
// start; the same answer on every later call. Null when none was started or no child could be
// (then only asking in this process can tell).
inline constexpr double kGlCheckSeconds = 5;
std::optional<GlCheck> TakeGlCheck();

// The GL driver's own name for the renderer's GL context, or empty when it draws otherwise.
std::string_view GlRendererName(SDL_Renderer* renderer);

// The child's side: in a process started for the check, makes a hidden window and an accelerated
// renderer, prints the answer and returns the exit code; in any other, null. Called first in main().
std::optional<int> AnswerGlCheckIfAsked(int argc, char** argv);

}  // namespace platform
