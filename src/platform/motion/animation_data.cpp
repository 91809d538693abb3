/*
 * Turns an animation JSON file into an AnimatorController in which names have become indices. Load
 * opens the file and hands the parsed JSON to Parse, which reads clips, then states, then
 * transitions, since states refer to clips and transitions to states. The helpers report bad
 * content by throwing; Load catches that, logs it and returns null, so a half-built controller
 * does not get out. The index lookups at the end serve the animator at run time and give -1 for an
 * unknown name.
 */
#include "platform/motion/animation_data.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/base/log.h"

namespace platform {
namespace {

using nlohmann::json;

int IndexOf(const std::vector<std::string>& names, std::string_view name) {
    auto it = std::find(names.begin(), names.end(), name);
    return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

// Appends the name only when it is new, so repeats share one slot: adding a, b, a gives 0, 1, 0.
int AddName(std::vector<std::string>& names, const std::string& name) {
    int index = IndexOf(names, name);
    if (index >= 0) return index;
    names.push_back(name);
    return static_cast<int>(names.size()) - 1;
}

TrackProperty ParseProperty(const std::string& name) {
    if (name == "position") return TrackProperty::Position;
    if (name == "rotation") return TrackProperty::Rotation;
    if (name == "scale") return TrackProperty::Scale;
    if (name == "color") return TrackProperty::Color;
    if (name == "sprite") return TrackProperty::Sprite;
    throw std::runtime_error("unknown track property \"" + name + "\"");
}

AnimationTrack ParseTrack(const json& j) {
    AnimationTrack track;
    track.path = j.value("path", "");
    track.property = ParseProperty(j.at("property").get<std::string>());
    for (const json& key : j.at("keys")) {
        if (!key.is_array() || key.size() != 2) throw std::runtime_error("a key must be [time, value]");
        Keyframe k;
        k.time = key[0].get<float>();
        const json& v = key[1];
        if (track.property == TrackProperty::Sprite) {
            k.sprite = AddName(track.sprites, v.get<std::string>());
        } else if (v.is_number()) {
            // A single number fills x, y and z, so a scale key of 2 becomes 2, 2, 2; a rotation
            // counts as one value.
            k.value[0] = k.value[1] = k.value[2] = v.get<float>();
            track.components = track.property == TrackProperty::Rotation ? 1 : 3;
        } else {
            const std::size_t needed = track.property == TrackProperty::Color ? 4 : 2;
            if (v.size() < needed || v.size() > 4)
                throw std::runtime_error("a key has the wrong number of values");
            for (std::size_t i = 0; i < v.size(); ++i) k.value[i] = v[i].get<float>();
            if (track.property == TrackProperty::Color && v.size() == 3) k.value[3] = 1;
            // The count belongs to the track and the last key read sets it, which matters when
            // keys mix two and three values.
            track.components = static_cast<int>(v.size());
        }
        // Equal times pass, so two keys at one time can make a jump. Sampling searches forward and
        // relies on this order.
        if (!track.keys.empty() && k.time < track.keys.back().time)
            throw std::runtime_error("keys out of time order");
        track.keys.push_back(k);
    }
    // ParseClip and the sampler index into the keys without a check, so an empty track is refused
    // here.
    if (track.keys.empty()) throw std::runtime_error("a track has no keys");
    return track;
}

AnimationClip ParseClip(const std::string& name, const json& j) {
    AnimationClip clip;
    clip.name = name;
    clip.loop = j.value("loop", false);
    for (const json& t : j.value("tracks", json::array())) clip.tracks.push_back(ParseTrack(t));
    float lastKey = 0;
    for (const auto& t : clip.tracks) lastKey = std::max(lastKey, t.keys.back().time);
    // Without a length the clip ends at its latest key: tracks ending at 0.5 and 1.2 give 1.2. A
    // given length wins, even a shorter one.
    clip.length = j.value("length", lastKey);
    for (const json& e : j.value("events", json::array())) {
        clip.events.push_back(
            {e.at("time").get<float>(), e.at("handler").get<std::string>(), e.value("argument", "")});
    }
    // Stable, so events at the same time fire in file order.
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    return clip;
}

std::shared_ptr<AnimatorController> Parse(const std::string& name, const json& j) {
    auto c = std::make_shared<AnimatorController>();
    c->name = name;
    std::vector<std::string> clipNames;
    // The json library iterates object members in sorted key order, not file order, so clip and
    // state indices follow the names.
    for (const auto& [clipName, clip] : j.at("clips").items()) {
        clipNames.push_back(clipName);
        c->clips.push_back(ParseClip(clipName, clip));
    }
    for (const auto& [stateName, state] : j.at("states").items()) {
        const std::string clip = state.at("clip").get<std::string>();
        const int index = IndexOf(clipNames, clip);
        if (index < 0) throw std::runtime_error("state \"" + stateName + "\" names no clip \"" + clip + "\"");
        c->states.push_back({stateName, index, state.value("speed", 1.0f)});
    }
    if (c->states.empty()) throw std::runtime_error("no states");
    // Throws instead of returning -1, because -1 in a transition's from means any state.
    const auto state = [&](const std::string& s) {
        const int index = c->StateIndex(s);
        if (index < 0) throw std::runtime_error("no state \"" + s + "\"");
        return index;
    };
    // Transitions add the names they use, so this section is optional; listing a name makes it
    // settable even when no transition uses it.
    if (j.contains("parameters")) {
        for (const json& t : j["parameters"].value("triggers", json::array()))
            AddName(c->triggers, t.get<std::string>());
        for (const json& b : j["parameters"].value("bools", json::array()))
            AddName(c->bools, b.get<std::string>());
    }
    for (const json& t : j.value("transitions", json::array())) {
        AnimatorTransition tr;
        const std::string from = t.at("from").get<std::string>();
        tr.from = from == "*" ? -1 : state(from);
        tr.to = state(t.at("to").get<std::string>());
        // Checked in this order: with both a trigger and a bool, the bool is ignored.
        if (t.contains("trigger")) {
            tr.condition = AnimatorTransition::Condition::Trigger;
            tr.parameter = AddName(c->triggers, t["trigger"].get<std::string>());
        } else if (t.contains("bool")) {
            tr.condition = AnimatorTransition::Condition::Bool;
            tr.parameter = AddName(c->bools, t["bool"].get<std::string>());
            tr.value = t.value("value", true);
        } else if (t.value("atEnd", false)) {
            tr.condition = AnimatorTransition::Condition::End;
        } else {
            throw std::runtime_error("a transition needs a trigger, a bool or atEnd");
        }
        // List order is priority, as TakeTransition picks the first match.
        c->transitions.push_back(tr);
    }
    // Index 0 exists because an empty state list was refused above.
    c->defaultState = j.contains("defaultState") ? state(j["defaultState"].get<std::string>()) : 0;
    c->unscaledTime = j.value("unscaledTime", false);
    return c;
}

}  // namespace

int AnimatorController::StateIndex(std::string_view state) const {
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == state) return static_cast<int>(i);
    }
    return -1;
}
int AnimatorController::TriggerIndex(std::string_view trigger) const {
    return IndexOf(triggers, trigger);
}
int AnimatorController::BoolIndex(std::string_view parameter) const {
    return IndexOf(bools, parameter);
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(const std::string& name,
                                                                   const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        log::Writef("Animator: cannot open animation file {}", file.string());
        return nullptr;
    }
    try {
        return Parse(name, json::parse(in));
    } catch (const std::exception& e) {
        log::Writef("Animator: animation file {} cannot be used: {}", file.string(), e.what());
        return nullptr;
    }
}

}  // namespace platform
