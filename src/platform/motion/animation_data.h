#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// What an animation track sets on its target object.
enum class TrackProperty { Position, Rotation, Scale, Color, Sprite };

struct Keyframe {
    float time = 0;
    float value[4] = {};  // position/scale x y z, rotation degrees, colour r g b a
    int sprite = -1;      // index into the track's sprite paths
};

struct AnimationTrack {
    std::string path;  // child path from the animator's object ("Body/Wheel"); empty for the object itself
    TrackProperty property = TrackProperty::Position;
    int components = 0;  // how many values the keys carry (2 or 3 for vectors; z is left alone for 2)
    std::vector<Keyframe> keys;
    std::vector<std::string> sprites;
};

struct AnimationEvent {
    float time = 0;
    std::string handler;
    std::string argument;  // handed to the handler; empty when the event names none
};

struct AnimationClip {
    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;  // in time order
};

struct AnimatorState {
    std::string name;
    int clip = 0;
    float speed = 1;
};

struct AnimatorTransition {
    enum class Condition { Trigger, Bool, End };
    int from = -1;  // -1: from any state
    int to = 0;
    Condition condition = Condition::Trigger;
    int parameter = -1;  // trigger or bool index
    bool value = true;
};

// One animator's states, clips and transitions, read from assets/animations/<name>.json.
struct AnimatorController {
    std::string name;
    std::vector<AnimationClip> clips;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::vector<std::string> triggers;
    std::vector<std::string> bools;
    int defaultState = 0;
    // Plays on unscaled time, so that it still moves while the game is paused (menus shown at time scale 0).
    bool unscaledTime = false;

    int StateIndex(std::string_view state) const;
    int TriggerIndex(std::string_view trigger) const;
    int BoolIndex(std::string_view parameter) const;

    // Null, with one log line naming the file and the fault, when the file cannot be used.
    static std::shared_ptr<const AnimatorController> Load(const std::string& name,
                                                          const std::filesystem::path& file);
};

}  // namespace platform
