/*
 * Moves, scales, rotates and recolours objects over time, or feeds a changing number to a
 * callback. The Tween functions pack their target values and call Tweens::Start, which adds an
 * entry and returns a TweenRef holding its id. AfterRoutines then advances the entries each frame:
 * it waits out the delay, captures the start values, applies the eased blend and runs the
 * completion callback. Finished and cancelled entries are only marked done and leave the list
 * after the walk, so that callbacks can start or cancel tweens at any point.
 */
#include "platform/motion/tween.h"

#include <algorithm>
#include <iterator>

#include "platform/render/sprite_renderer.h"
#include "platform/scene/engine.h"
#include "platform/ui/graphic.h"

namespace platform {

TweenRef& TweenRef::SetEase(Ease ease) {
    // The entry is looked up by id at each call, because the vectors move their elements as they
    // grow. An empty ref, or one whose tween is done, does nothing.
    if (auto* t = tweens_ ? tweens_->Find(id_) : nullptr) t->ease = ease;
    return *this;
}

TweenRef& TweenRef::SetDelay(float seconds) {
    // The delay is read only until the tween has started, so a later change has no effect.
    if (auto* t = tweens_ ? tweens_->Find(id_) : nullptr) t->delay = std::max(0.0f, seconds);
    return *this;
}

TweenRef& TweenRef::OnComplete(std::function<void()> callback) {
    if (auto* t = tweens_ ? tweens_->Find(id_) : nullptr) t->onComplete = std::move(callback);
    return *this;
}

TweenRef& TweenRef::SetIgnoreTimeScale(bool ignore) {
    if (auto* t = tweens_ ? tweens_->Find(id_) : nullptr) t->ignoreTimeScale = ignore;
    return *this;
}

bool TweenRef::isActive() const {
    return tweens_ && tweens_->Find(id_);
}

void TweenRef::Cancel() {
    // Marked rather than erased, since a callback may cancel while the list is being walked.
    // AfterRoutines removes the entry.
    if (auto* t = tweens_ ? tweens_->Find(id_) : nullptr) t->done = true;
}

namespace {

TweenRef StartOn(SceneObject& object, Tweens::Kind kind, Vector3 to, float seconds) {
    const float values[4] = {to.x, to.y, to.z, 0};
    return Tweens::Of(object.engine()).Start(kind, object, nullptr, nullptr, values, seconds);
}

TweenRef StartColor(Component& owner, Color& color, Tweens::Kind kind, Color to, float seconds) {
    const float values[4] = {to.r, to.g, to.b, to.a};
    // The entry keeps a raw pointer to the colour inside the component, so the owner goes along
    // for TargetAlive to check before that pointer is used.
    return Tweens::Of(owner.engine()).Start(kind, owner.gameObject(), &owner, &color, values, seconds);
}

}  // namespace

TweenRef Tween::Move(SceneObject& object, Vector3 to, float seconds) {
    return StartOn(object, Tweens::Kind::Move, to, seconds);
}
TweenRef Tween::MoveY(SceneObject& object, float to, float seconds) {
    return StartOn(object, Tweens::Kind::MoveY, {0, to, 0}, seconds);
}
TweenRef Tween::MoveLocal(SceneObject& object, Vector3 to, float seconds) {
    return StartOn(object, Tweens::Kind::MoveLocal, to, seconds);
}
TweenRef Tween::Scale(SceneObject& object, Vector3 to, float seconds) {
    return StartOn(object, Tweens::Kind::Scale, to, seconds);
}
TweenRef Tween::Rotate(SceneObject& object, float toDegrees, float seconds) {
    return StartOn(object, Tweens::Kind::Rotate, {toDegrees, 0, 0}, seconds);
}
// The type is written platform::Color because inside Tween the plain name means this function.
TweenRef Tween::Color(Graphic& graphic, platform::Color to, float seconds) {
    return StartColor(graphic, graphic.color, Tweens::Kind::Color, to, seconds);
}
TweenRef Tween::Color(SpriteRenderer& renderer, platform::Color to, float seconds) {
    return StartColor(renderer, renderer.color, Tweens::Kind::Color, to, seconds);
}
TweenRef Tween::Alpha(Graphic& graphic, float to, float seconds) {
    // Only the alpha of this target is used; Apply leaves red, green and blue as they are.
    return StartColor(graphic, graphic.color, Tweens::Kind::Alpha, {0, 0, 0, to}, seconds);
}
TweenRef Tween::Alpha(SpriteRenderer& renderer, float to, float seconds) {
    return StartColor(renderer, renderer.color, Tweens::Kind::Alpha, {0, 0, 0, to}, seconds);
}
TweenRef Tween::Value(SceneObject& owner, float from, float to, float seconds,
                      std::function<void(float)> update) {
    const float values[4] = {to, 0, 0, 0};
    Tweens& tweens = Tweens::Of(owner.engine());
    TweenRef ref = tweens.Start(Tweens::Kind::Value, owner, nullptr, nullptr, values, seconds);
    // Cannot be null, as the entry was just added. The start value is set here because Capture
    // leaves value tweens alone.
    Tweens::Running* t = tweens.Find(ref.id());
    t->from[0] = from;
    t->onValue = std::move(update);
    return ref;
}
void Tween::Cancel(SceneObject& object) {
    // With no tween system there is nothing to cancel, so none is added.
    if (Tweens* tweens = object.engine().TryGet<Tweens>()) tweens->CancelTarget(object);
}

Tweens& Tweens::Install(Engine& engine) {
    return engine.AddSystem<Tweens>();
}

Tweens& Tweens::Of(Engine& engine) {
    if (Tweens* tweens = engine.TryGet<Tweens>()) return *tweens;
    return Install(engine);
}

Tweens::Tweens() {
    running_.reserve(1024);
    starting_.reserve(64);
}

TweenRef Tweens::Start(Kind kind, SceneObject& object, Component* colorOwner, platform::Color* color,
                       const float* to, float seconds) {
    // During the walk new entries go to starting_, as growing running_ would move the entry in
    // use. The reference t holds only until the next insertion.
    Running& t = (advancing_ ? starting_ : running_).emplace_back();
    t.id = ++nextId_;
    t.kind = kind;
    t.object = &object;
    t.colorOwner = colorOwner;
    t.color = color;
    std::copy(to, to + 4, t.to);
    t.duration = std::max(0.0f, seconds);
    return TweenRef(this, t.id);
}

Tweens::Running* Tweens::Find(std::uint64_t id) {
    // Searches the newest entries first, so setters chained straight after Start find theirs at
    // once. Ids count up, so an old ref does not match a later tween.
    for (std::vector<Running>* list : {&starting_, &running_}) {
        for (auto it = list->rbegin(); it != list->rend(); ++it) {
            if (it->id == id) return it->done ? nullptr : &*it;
        }
    }
    return nullptr;
}

void Tweens::CancelTarget(const SceneObject& object) {
    for (std::vector<Running>* list : {&running_, &starting_}) {
        for (Running& t : *list) {
            // Colour and value tweens match too, since they are stored with their owner's object.
            if (t.object.get() == &object) t.done = true;
        }
    }
}

double Tweens::SecondsUntilDue(Engine& engine) {
    const bool clockRuns = engine.time().timeScale() > 0;
    // A tween waiting out its delay counts as moving, because the delay is counted down frame by
    // frame.
    const auto moves = [clockRuns](const Running& t) { return !t.done && (clockRuns || t.ignoreTimeScale); };
    const bool moving = std::any_of(running_.begin(), running_.end(), moves) ||
                        std::any_of(starting_.begin(), starting_.end(), moves);
    return moving ? 0 : kNeverDue;
}

int Tweens::runningCount() const {
    const auto live = [](const Running& t) { return !t.done; };
    return static_cast<int>(std::count_if(running_.begin(), running_.end(), live) +
                            std::count_if(starting_.begin(), starting_.end(), live));
}

bool Tweens::TargetAlive(const Running& t) const {
    const SceneObject* object = t.object.get();
    if (!object || object->IsDestroyed()) return false;
    // Colour tweens also need their component; the others have no colour pointer and depend on the
    // object alone.
    return !t.color || t.colorOwner;
}

// Runs when the delay is over, not in Start, so a delayed tween sets out from wherever its target
// is by then.
void Tweens::Capture(Running& t) {
    Transform& transform = t.object->transform();
    Vector3 v;
    switch (t.kind) {
        case Kind::Move:
        case Kind::MoveY:
            v = transform.position();
            break;
        case Kind::MoveLocal:
            v = transform.localPosition();
            break;
        case Kind::Scale:
            v = transform.localScale();
            break;
        case Kind::Rotate:
            v = {transform.localRotation(), 0, 0};
            break;
        case Kind::Color:
        case Kind::Alpha:
            t.from[0] = t.color->r;
            t.from[1] = t.color->g;
            t.from[2] = t.color->b;
            t.from[3] = t.color->a;
            return;
        case Kind::Value:
            return;
    }
    t.from[0] = v.x;
    t.from[1] = v.y;
    t.from[2] = v.z;
}

void Tweens::Apply(Running& t, float e) {
    float v[4];
    for (int i = 0; i < 4; ++i) v[i] = LerpUnclamped(t.from[i], t.to[i], e);
    Transform& transform = t.object->transform();
    switch (t.kind) {
        case Kind::Move:
            transform.SetPosition({v[0], v[1], v[2]});
            break;
        case Kind::MoveY: {
            // x and z are read afresh each frame, so other code can move the object along them
            // meanwhile.
            Vector3 p = transform.position();
            p.y = v[1];
            transform.SetPosition(p);
            break;
        }
        case Kind::MoveLocal:
            transform.SetLocalPosition({v[0], v[1], v[2]});
            break;
        case Kind::Scale:
            transform.SetLocalScale({v[0], v[1], v[2]});
            break;
        case Kind::Rotate:
            transform.SetLocalRotation(v[0]);
            break;
        case Kind::Color:
            *t.color = {v[0], v[1], v[2], v[3]};
            break;
        case Kind::Alpha:
            t.color->a = v[3];
            break;
        case Kind::Value:
            if (t.onValue) t.onValue(v[0]);
            break;
    }
}

void Tweens::AfterRoutines(Engine& engine, float dt) {
    const float unscaled = engine.time().unscaledDeltaTime();
    // Tweens that callbacks start while the list is being walked wait aside and begin next frame,
    // so the entry being advanced (and the callback being run) never moves.
    advancing_ = true;
    for (Running& t : running_) {
        if (t.done) continue;
        if (!TargetAlive(t)) {
            t.done = true;
            continue;
        }
        float step = t.ignoreTimeScale ? unscaled : dt;
        if (!t.started) {
            // The part of the step left after the delay counts as progress. A delay of 0.1 with
            // steps of 0.04 falls to 0.06, then 0.02; the third step starts the tween with 0.02
            // elapsed.
            if (t.delay > step) {
                t.delay -= step;
                continue;
            }
            step -= t.delay;
            t.delay = 0;
            t.started = true;
            Capture(t);
        }
        t.elapsed += step;
        const bool finished = t.elapsed >= t.duration;
        // The last step passes exactly 1, whatever the ease. A duration of 0 finishes at once and
        // so never reaches the division.
        Apply(t, finished ? 1.0f : Evaluate(t.ease, t.elapsed / t.duration));
        if (!finished) continue;
        // Set before the callback, so that the tween already counts as inactive while it runs.
        t.done = true;
        if (t.onComplete) {
            // Moved to a local so that the running callback does not depend on the entry.
            std::function<void()> callback = std::move(t.onComplete);
            callback();
        }
    }
    advancing_ = false;
    std::erase_if(running_, [](const Running& t) { return t.done; });
    // Joins the waiting tweens to the list once the walk is over. Any cancelled in the meantime
    // are skipped and removed next frame.
    std::move(starting_.begin(), starting_.end(), std::back_inserter(running_));
    starting_.clear();
}

}  // namespace platform
