#pragma once

#include <cstddef>
#include <filesystem>
#include <vector>

#include "platform/input/script.h"

namespace platform {

class Engine;
class Input;

// Plays a script into Input at the start of each frame: every action runs in the first frame whose
// unscaled time since the start has reached its time. Taps and key presses go down in that frame and
// up in the next; holds stay down for their duration; swipes move a step along their line every
// frame. Pointer actions that overlap use separate fingers (the lowest free one, so a lone action
// is finger 0, the primary pointer). Shots go into `shotFolder`. Typed keys go down one a frame,
// each up in the frame after.
class ScriptPlayer {
  public:
    explicit ScriptPlayer(Script script, std::filesystem::path shotFolder = {});

    void Feed(Engine& engine, Input& input);
    // Every action has run and every pointer is up.
    bool finished() const { return next_ == script_.actions.size() && ongoing_.empty() && typing_.empty(); }

  private:
    struct Ongoing {
        const ScriptAction* action;
        int finger;
        double start;  // the script time it began, which times holds and swipes
    };
    void Run(const ScriptAction& action, Engine& engine, Input& input);
    int FreeFinger() const;

    Script script_;
    std::filesystem::path shotFolder_;
    std::size_t next_ = 0;
    std::vector<Ongoing> ongoing_;
    std::vector<SDL_Keycode> typing_;  // keys still to type, the next one last
};

}  // namespace platform
