/*
 * Plays keyframe clips on a scene object and its named children, driven by a small state machine.
 * Awake fetches the controller data by name and enters the default state; OnEnable puts the
 * animator in the system's list. Each frame AfterRoutines walks that list and calls Advance, which
 * takes a ready transition, moves the clip time, fires the events passed on the way and writes the
 * sampled values to the targets. Event handlers may switch state in the middle of this, so
 * stateSerial_ is compared after they run. Controller data is cached and shared, while triggers,
 * bools and bindings belong to each animator.
 */
#include "platform/motion/animator.h"

#include <algorithm>
#include <cmath>

#include "platform/base/log.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/engine.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"

namespace platform {
namespace {

// Goes down one child per slash-separated part: "arm/hand" looks for a child "arm", then for
// "hand" under it. An empty path gives the root itself, a missing part gives null, and among
// children of the same name the first wins.
SceneObject* FindPath(SceneObject& root, std::string_view path) {
    SceneObject* at = &root;
    while (!path.empty() && at) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        SceneObject* next = nullptr;
        for (Transform* child : at->transform().children()) {
            if (child->gameObject().name() == part) {
                next = &child->gameObject();
                break;
            }
        }
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return at;
}

// The track's value at time t: linear between keys, held before the first and after the last.
void Sample(const AnimationTrack& track, float t, float out[4], int& sprite) {
    // Needs at least one key, in ascending time order, since keys[i] is read unchecked and the
    // search only moves forward. With keys at 0, 1 and 2, t = 1.5 stops at i = 1 and blends half
    // way to the key at 2.
    const auto& keys = track.keys;
    std::size_t i = 0;
    while (i + 1 < keys.size() && keys[i + 1].time <= t) ++i;
    // The sprite index steps from key to key; only the four values are blended.
    sprite = keys[i].sprite;
    if (i + 1 >= keys.size() || t <= keys[i].time) {
        std::copy(keys[i].value, keys[i].value + 4, out);
        return;
    }
    const float span = keys[i + 1].time - keys[i].time;
    const float f = span > 0 ? (t - keys[i].time) / span : 1;
    for (int c = 0; c < 4; ++c) out[c] = LerpUnclamped(keys[i].value[c], keys[i + 1].value[c], f);
}

}  // namespace

void Animator::LogOnce(const std::string& what) {
    // The whole text is compared, so a cause that recurs every frame is logged once per animator.
    if (std::find(logged_.begin(), logged_.end(), what) != logged_.end()) return;
    logged_.push_back(what);
    log::Writef("Animator on {}: {}", gameObject().name(), what);
}

void Animator::Awake() {
    if (controller.empty()) return;
    data_ = Animators::Of(engine()).Controller(controller);
    if (!data_) return;
    // One flag per declared parameter, so an index looked up in data_ also fits these arrays.
    triggers_.assign(data_->triggers.size(), 0);
    bools_.assign(data_->bools.size(), 0);
    Enter(data_->defaultState);
}

void Animator::OnEnable() {
    if (registered_) return;
    Animators::Of(engine()).animators_.push_back(this);
    registered_ = true;
}

void Animator::OnDisable() {
    if (!registered_) return;
    // TryGet rather than Of, so that disabling an animator cannot add the system anew.
    if (Animators* animators = engine().TryGet<Animators>()) {
        if (animators->walking_) {
            std::replace(animators->animators_.begin(), animators->animators_.end(), this,
                         static_cast<Animator*>(nullptr));
        } else {
            std::erase(animators->animators_, this);
        }
    }
    registered_ = false;
}

std::string_view Animator::currentStateName() const {
    return data_ && state_ >= 0 ? std::string_view(data_->states[state_].name) : std::string_view{};
}

// Only raises the flag; the switch waits for TakeTransition in Advance. Setting it twice before
// then counts once.
void Animator::SetTrigger(std::string_view trigger) {
    const int index = data_ ? data_->TriggerIndex(trigger) : -1;
    if (index < 0) return LogOnce("no trigger \"" + std::string(trigger) + "\"");
    triggers_[index] = 1;
}

void Animator::ResetTrigger(std::string_view trigger) {
    // An unknown name is ignored here without a log entry, unlike in SetTrigger.
    const int index = data_ ? data_->TriggerIndex(trigger) : -1;
    if (index >= 0) triggers_[index] = 0;
}

void Animator::SetBool(std::string_view parameter, bool value) {
    const int index = data_ ? data_->BoolIndex(parameter) : -1;
    if (index < 0) return LogOnce("no bool \"" + std::string(parameter) + "\"");
    bools_[index] = value;
}

bool Animator::GetBool(std::string_view parameter) const {
    const int index = data_ ? data_->BoolIndex(parameter) : -1;
    return index >= 0 && bools_[index];
}

void Animator::Play(std::string_view state) {
    const int index = data_ ? data_->StateIndex(state) : -1;
    if (index < 0) return LogOnce("no state \"" + std::string(state) + "\"");
    Enter(index);
}

void Animator::PlayCurrentFromStart() {
    if (state_ >= 0) Enter(state_);
}

void Animator::RegisterEvent(std::string handler, std::function<void()> callback) {
    // Wrapped so that handlers_ holds a single callback type; the event's argument is dropped.
    RegisterEvent(std::move(handler), [callback = std::move(callback)](std::string_view) { callback(); });
}

void Animator::RegisterEvent(std::string handler, std::function<void(std::string_view)> callback) {
    // One handler per name: registering a name again replaces its callback.
    for (auto& [name, fn] : handlers_) {
        if (name == handler) {
            fn = std::move(callback);
            return;
        }
    }
    handlers_.emplace_back(std::move(handler), std::move(callback));
}

// Common path for every state change. The serial rises even when the current state is entered
// again, which comparing state_ would miss. The targets are not touched here; Advance writes the
// new state's first pose.
void Animator::Enter(int state) {
    state_ = state;
    ++stateSerial_;
    time_ = 0;
    fresh_ = true;
    ended_ = false;
}

// Resolves the tracks of all clips once, at the first Advance, so the named children must exist by
// then. A track without a target is logged and left out, and the rest of its clip still plays.
void Animator::Bind() {
    bound_ = true;
    bindings_.resize(data_->clips.size());
    for (std::size_t c = 0; c < data_->clips.size(); ++c) {
        for (const AnimationTrack& track : data_->clips[c].tracks) {
            SceneObject* target = FindPath(gameObject(), track.path);
            if (!target) {
                LogOnce("clip \"" + data_->clips[c].name + "\" names no child \"" + track.path + "\"");
                continue;
            }
            Binding b;
            // Points into the controller data, which the shared pointer data_ keeps alive.
            b.track = &track;
            b.object = target;
            if (track.property == TrackProperty::Color || track.property == TrackProperty::Sprite) {
                b.renderer = target->GetComponent<SpriteRenderer>();
                // The graphic is looked up only when there is no sprite renderer, so at most one
                // of the two pointers is set, and colored refers to that one.
                b.graphic = b.renderer ? nullptr : target->GetComponent<Graphic>();
                b.colored = b.renderer ? static_cast<Component*>(b.renderer) : b.graphic;
                if (!b.colored) {
                    LogOnce("\"" + track.path + "\" has no sprite renderer or image to animate");
                    continue;
                }
            }
            for (const std::string& path : track.sprites)
                b.sprites.push_back(SpriteCache::Of(engine()).Load(path));
            bindings_[c].push_back(std::move(b));
        }
    }
}

void Animator::Apply(const AnimationClip& clip, std::vector<Binding>& bindings, float t) {
    for (Binding& b : bindings) {
        SceneObject* object = b.object.get();
        // The handles are tested each time because a target may have gone since Bind; the raw
        // renderer and graphic pointers are used only after this test. The comparison relies on
        // Color and the enum values after it being those that need such a component.
        if (!object || (b.track->property >= TrackProperty::Color && !b.colored)) continue;
        float v[4];
        int sprite = -1;
        Sample(*b.track, t, v, sprite);
        Transform& transform = object->transform();
        switch (b.track->property) {
            case TrackProperty::Position:
            case TrackProperty::Scale: {
                const bool position = b.track->property == TrackProperty::Position;
                Vector3 now = position ? transform.localPosition() : transform.localScale();
                // A track with two components leaves z alone: a value of (3, 4) on an object at z
                // = 5 gives (3, 4, 5).
                Vector3 set{v[0], v[1], b.track->components >= 3 ? v[2] : now.z};
                position ? transform.SetLocalPosition(set) : transform.SetLocalScale(set);
                break;
            }
            case TrackProperty::Rotation:
                transform.SetLocalRotation(v[0]);
                break;
            case TrackProperty::Color: {
                const Color color{v[0], v[1], v[2], v[3]};
                (b.renderer ? b.renderer->color : b.graphic->color) = color;
                break;
            }
            case TrackProperty::Sprite:
                if (sprite == b.lastSprite || sprite < 0) break;
                b.lastSprite = sprite;
                if (b.renderer) {
                    b.renderer->SetSprite(b.sprites[sprite]);
                } else if (auto* image = dynamic_cast<Image*>(b.graphic)) {
                    image->SetSprite(b.sprites[sprite]);
                }
                break;
        }
    }
}

void Animator::FireEvents(const AnimationClip& clip, float from, float to) {
    const unsigned serial = stateSerial_;
    for (const AnimationEvent& e : clip.events) {
        // The range excludes from and includes to, so an event on a frame boundary fires once:
        // with steps 0 to 0.5 and 0.5 to 1, one at 0.5 belongs to the first. fresh_ adds the start
        // itself, or an event at time 0 would be missed.
        const bool due = (fresh_ && e.time == from) || (e.time > from && e.time <= to);
        if (!due) continue;
        auto it = std::find_if(handlers_.begin(), handlers_.end(),
                               [&](const auto& h) { return h.first == e.handler; });
        if (it == handlers_.end()) {
            LogOnce("no handler for event \"" + e.handler + "\"");
        } else {
            it->second(e.argument);
        }
        if (serial != stateSerial_ || !data_) return;  // the handler changed state
    }
}

// Makes the same trigger and bool tests as TakeTransition but uses nothing up, so the two must
// change together. End conditions are left out because Advance has already tried them when it set
// ended_.
bool Animator::TransitionReady() const {
    for (const AnimatorTransition& tr : data_->transitions) {
        if (tr.from >= 0 && tr.from != state_) continue;
        switch (tr.condition) {
            case AnimatorTransition::Condition::Trigger:
                if (triggers_[tr.parameter]) return true;
                break;
            case AnimatorTransition::Condition::Bool:
                if ((bools_[tr.parameter] != 0) == tr.value && !(tr.from < 0 && tr.to == state_)) return true;
                break;
            case AnimatorTransition::Condition::End:
                break;
        }
    }
    return false;
}

bool Animator::resting() const {
    if (!data_) return true;
    // Still unbound means that the first Advance, with its first pose, is yet to come.
    if (!bound_ || state_ < 0) return false;
    const AnimationClip& clip = data_->clips[data_->states[state_].clip];
    return !clip.loop && ended_ && !TransitionReady();
}

bool Animator::TakeTransition(bool clipEnded) {
    // Transitions are tried in data order and the first that holds wins, one per call. A negative
    // from matches any state.
    for (const AnimatorTransition& tr : data_->transitions) {
        if (tr.from >= 0 && tr.from != state_) continue;
        switch (tr.condition) {
            case AnimatorTransition::Condition::Trigger:
                if (!triggers_[tr.parameter]) continue;
                triggers_[tr.parameter] = 0;
                break;
            case AnimatorTransition::Condition::Bool:
                // A bool stays set after use, so a transition from any state into the current one
                // would restart it every frame. Triggers need no such test, as taking one clears
                // it.
                if ((bools_[tr.parameter] != 0) != tr.value || (tr.from < 0 && tr.to == state_)) continue;
                break;
            case AnimatorTransition::Condition::End:
                if (!clipEnded) continue;
                break;
        }
        Enter(tr.to);
        return true;
    }
    return false;
}

void Animator::Advance(float dt) {
    if (!data_) return;
    if (!bound_) Bind();
    TakeTransition(false);
    // Read after the transition above, so that only switches made by event handlers show up as a
    // difference below.
    const unsigned serial = stateSerial_;
    const AnimatorState& state = data_->states[state_];
    const AnimationClip& clip = data_->clips[state.clip];
    const float from = time_;
    float to = from + std::max(0.0f, dt * speed * state.speed);
    if (clip.loop && clip.length > 0 && to > clip.length) {
        // A step over the end is split so that events on both sides fire. With length 1, going
        // from 0.9 to 1.2 covers 0.9 to 1, then 0 to 0.2, and fresh_ lets an event at 0 fire
        // again.
        FireEvents(clip, from, clip.length);
        if (serial != stateSerial_) return;
        to = std::fmod(to, clip.length);
        fresh_ = true;
        FireEvents(clip, 0, to);
    } else {
        to = std::min(to, clip.length);
        FireEvents(clip, from, to);
    }
    // Enter has already reset the time for the handler's new state; storing this clip's time would
    // overwrite it.
    if (serial != stateSerial_) return;
    time_ = to;
    fresh_ = false;
    Apply(clip, bindings_[state.clip], time_);
    // ended_ limits the end transition to one try per state entry. If none is taken the last pose
    // stays; a state entered here gets its first pose in the next Advance.
    if (!clip.loop && time_ >= clip.length && !ended_) {
        ended_ = true;
        TakeTransition(true);
    }
}

Animators& Animators::Install(Engine& engine) {
    return engine.AddSystem<Animators>(engine);
}

Animators& Animators::Of(Engine& engine) {
    if (Animators* animators = engine.TryGet<Animators>()) return *animators;
    return Install(engine);
}

std::shared_ptr<const AnimatorController> Animators::Controller(const std::string& name) {
    auto it = controllers_.find(name);
    if (it != controllers_.end()) return it->second;
    std::shared_ptr<const AnimatorController> loaded;
    if (auto file = engine_.resources().FindAsset("animations", name + ".json")) {
        loaded = AnimatorController::Load(name, *file);
    } else {
        log::Writef("Animator: no animation file animations/{}.json", name);
    }
    // A failed load is stored as null too, so later requests neither search for the file nor log
    // again.
    controllers_.emplace(name, loaded);
    return loaded;
}

void Animators::AfterRoutines(Engine& engine, float dt) {
    const float unscaled = engine.time().unscaledDeltaTime();
    // A handler may add or remove animators: those added wait for the next frame, and those removed
    // leave an empty slot until the walk is over, so nobody else's place in the list shifts.
    walking_ = true;
    const std::size_t count = animators_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Animator* a = animators_[i];
        if (a && a->isActiveAndEnabled()) a->Advance(a->usesUnscaledTime() ? unscaled : dt);
    }
    walking_ = false;
    std::erase(animators_, nullptr);
}

double Animators::SecondsUntilDue(Engine& engine) {
    const bool clockRuns = engine.time().timeScale() > 0;
    for (const Animator* a : animators_) {
        if (!a || !a->isActiveAndEnabled() || a->resting()) continue;
        // At time scale 0 only animators on unscaled time still need frames.
        if (clockRuns || a->usesUnscaledTime()) return 0;
    }
    return kNeverDue;
}

void Animators::ReleaseUnusedResources() {
    // A count of 1 means that only the cache holds the controller. Stored failures are null with a
    // count of 0, so they stay.
    std::erase_if(controllers_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace platform
