/*
 * Finds out in a child process what an accelerated SDL renderer would draw with, and brings the
 * answer back as one line of text through a pipe. StartGlCheck runs the same executable with
 * kChildArgument; in that process AnswerGlCheckIfAsked knows the argument, prints the line and
 * ends the process. TakeGlCheck reads the line, reaps the child and keeps the parsed result in the
 * one RunningCheck it shares with StartGlCheck. In a browser build nothing is started and the
 * answer is null.
 */
#include "platform/render/gl_check.h"

#include <SDL2/SDL_opengl.h>

#ifndef __EMSCRIPTEN__
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#ifndef __EMSCRIPTEN__
extern char** environ;
#endif

namespace platform {

std::string_view GlRendererName(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    // SDL's names for its GL renderers, "opengl", "opengles" and "opengles2", share these six
    // letters, so the prefix covers desktop GL and GLES.
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return {};
    using GetString = const GLubyte*(APIENTRY*)(GLenum);
    // The renderer has just made its context current.
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    // Looked up at run time, so the program needs no link to a GL library. The view returned
    // points at the driver's own string and holds no copy.
    const GLubyte* name = getString ? getString(GL_RENDERER) : nullptr;
    return name ? std::string_view(reinterpret_cast<const char*>(name)) : std::string_view();
}

#ifdef __EMSCRIPTEN__

void StartGlCheck() {}

std::optional<GlCheck> TakeGlCheck() {
    return std::nullopt;
}

std::optional<int> AnswerGlCheckIfAsked(int, char**) {
    return std::nullopt;
}

#else

namespace {

// The argument that starts the executable as the check's child; never typed by anyone.
constexpr const char* kChildArgument = "--gl-check";

// Splits at the first space only, as the driver's name may hold more: "gl llvmpipe (LLVM 15)"
// gives the kind "gl" and the rest "llvmpipe (LLVM 15)". Empty or unknown text falls through to
// DidNotAnswer, the default.
GlCheck ParseAnswer(const std::string& output) {
    const std::string line = output.substr(0, output.find('\n'));
    const std::size_t space = line.find(' ');
    const std::string kind = line.substr(0, space);
    const std::string rest = space == std::string::npos ? std::string() : line.substr(space + 1);
    if (kind == "gl") return {GlCheck::Answer::Gl, rest};
    if (kind == "other") return {GlCheck::Answer::OtherKind, rest};
    if (kind == "none") return {GlCheck::Answer::NoRenderer, rest};
    return {};
}

// The child started by StartGlCheck, and its answer once taken.
struct RunningCheck {
    bool started = false;
    pid_t child = -1;  // -1: it could not be started, or it has answered
    int output = -1;   // the read end of its standard output
    std::chrono::steady_clock::time_point deadline;
    // Stays null for good when no child could be started.
    std::optional<GlCheck> answer;
};

RunningCheck& Running() {
    static RunningCheck running;
    return running;
}

// Everything the child writes until it closes its end or the time is up; false when the time ran out.
bool ReadUntilClosed(int fd, std::chrono::steady_clock::time_point deadline, std::string& output) {
    char buffer[512];
    while (true) {
        // Worked out anew on every pass, so interrupted waits and partial reads cannot push the
        // deadline back.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        pollfd ready{fd, POLLIN, 0};
        const int polled = poll(&ready, 1, static_cast<int>(left.count()));
        if (polled < 0 && errno == EINTR) continue;
        if (polled == 0) return false;
        // A failed poll or read ends the reading like a closed pipe; the text and the exit status
        // then decide what it was worth.
        if (polled < 0) return true;
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return true;
        // One short line is all there is to say.
        if (output.size() < 4096) output.append(buffer, static_cast<std::size_t>(got));
    }
}

}  // namespace

void StartGlCheck() {
    RunningCheck& running = Running();
    if (running.started) return;
    // Set before anything can fail, so a failed start is not tried again.
    running.started = true;
    running.deadline =
        std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                               std::chrono::duration<double>(kGlCheckSeconds));
    int pipeEnds[2];
    // Close-on-exec keeps the pipe's own two descriptors out of the child; the copy dup2 puts on
    // its standard output loses that flag and stays open.
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    // Nothing else of the game's (its window lock, its files) goes to the child.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    char program[] = "hillhop";
    char argument[32];
    std::snprintf(argument, sizeof argument, "%s", kChildArgument);
    char* arguments[] = {program, argument, nullptr};
    pid_t child = 0;
    // /proc/self/exe is the running executable whatever the working directory or argv[0], and
    // passing environ lets the child find the same desktop session.
    const int spawned = posix_spawn(&child, "/proc/self/exe", &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held this write end open, the read could not reach end of file and would
    // last until the deadline.
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        return;
    }
    running.child = child;
    running.output = pipeEnds[0];
}

std::optional<GlCheck> TakeGlCheck() {
    RunningCheck& running = Running();
    if (!running.started) return std::nullopt;
    // Taking the child's id out makes this a one-time step: later calls see -1 and return the
    // stored answer instead of waiting for a process already reaped.
    const pid_t child = std::exchange(running.child, -1);
    if (child < 0) return running.answer;
    std::string output;
    const bool answered = ReadUntilClosed(running.output, running.deadline, output);
    close(std::exchange(running.output, -1));
    // A hung child has to be killed first, or the waitpid below would block with it.
    if (!answered) kill(child, SIGKILL);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // Text alone is not enough: a child that printed a line and then crashed counts as
    // DidNotAnswer.
    const bool exited = answered && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    running.answer = exited ? ParseAnswer(output) : GlCheck{};
    return running.answer;
}

std::optional<int> AnswerGlCheckIfAsked(int argc, char** argv) {
    if (argc != 2 || std::strcmp(argv[1], kChildArgument) != 0) return std::nullopt;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::printf("none %s\n", SDL_GetError());
    } else {
        SDL_Window* window =
            SDL_CreateWindow("", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 16, 16, SDL_WINDOW_HIDDEN);
        // Index -1 lets SDL take its first driver that offers acceleration.
        SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
        SDL_RendererInfo info;
        if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0) {
            std::printf("none %s\n", SDL_GetError());
        } else if (const std::string_view gl = GlRendererName(renderer); !gl.empty()) {
            // A string_view need not end in a null character, so its length is passed along.
            std::printf("gl %.*s\n", static_cast<int>(gl.size()), gl.data());
        } else {
            std::printf("other %s\n", info.name);
        }
    }
    // _Exit does not flush stdio, and output to a pipe is buffered, so without this the answer
    // would be lost.
    std::fflush(stdout);
    // A GL driver's teardown can take longer than the whole check; the process ends here.
    std::_Exit(0);
}

#endif

}  // namespace platform
