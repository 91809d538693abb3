/*
 * Runs the life of scene objects and their components and the order of work within a frame.
 * Components are registered in one flat list, which RunFrame walks for each hook in turn, with the
 * systems' work between the passes. Destroying and scene loading are only requested during the
 * frame: Destroy marks and queues, LoadScene notes an index, and RunFrame carries both out after
 * drawing. Wake and Sleep keep the hooks paired through flags on the component, whether the cause
 * is a build ending, a change of activity or destruction.
 */
#include "platform/scene/engine.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/base/log.h"
#include "platform/base/paths.h"

namespace platform {

Engine::Engine(EngineConfig config) : random_(config.seed) {
    SetPersistentDataPath(config.dataDir.empty() ? DefaultDataPath() : config.dataDir);
    // A folder that cannot be created does not stop the engine from starting.
    std::error_code ignored;
    std::filesystem::create_directories(PersistentDataPath(), ignored);
    SetAssetPath(config.assetDir.empty() ? std::filesystem::path(HILLHOP_ASSET_DIR) : config.assetDir);
}

Engine::~Engine() {
    // Kept objects go too, while systems and services still exist, because OnDisable and OnDestroy
    // hooks may reach for them.
    DestroyEverything(false);
    routines_.Clear();
    // Systems go before services, newest first, so a system may use services while it shuts down.
    while (!systems_.empty()) systems_.pop_back();
    while (!ownedServices_.empty()) ownedServices_.pop_back();
}

void Engine::FailMissing(const char* type) {
    std::fprintf(stderr, "engine: no system or service of type %s was added\n", type);
    std::abort();
}

SceneObject& Engine::CreateObject(std::string name, Transform* parent) {
    objects_.push_back(std::make_unique<SceneObject>(*this, std::move(name)));
    SceneObject& object = *objects_.back();
    // Every object starts as a root; SetParent then moves it under its parent, if it has one.
    rootTransforms_.push_back(&object.transform());
    if (parent) object.transform().SetParent(parent, false);
    return object;
}

// Within a build the component waits for EndBuild; outside one it wakes at once if its object is
// active. On an inactive object it stays asleep until RefreshActivity finds the object active.
void Engine::RegisterComponent(Component& component) {
    components_.push_back(&component);
    if (buildDepth_ > 0) {
        pendingWake_.push_back(&component);
    } else if (component.owner_->activeInHierarchy()) {
        Wake(component);
    }
}

// May be called repeatedly: the flags let Awake run once and OnEnable once per enabling. Each flag
// is set before its hook, so a hook that leads back here does not run itself again.
void Engine::Wake(Component& component) {
    if (component.destroyPending_) return;
    if (!component.awoken_) {
        component.awoken_ = true;
        component.Awake();
    }
    // Checked afresh after Awake, which may have disabled or destroyed the component or
    // deactivated its object.
    if (component.enabled_ && !component.enabledNotified_ && component.owner_->activeInHierarchy() &&
        !component.destroyPending_) {
        component.enabledNotified_ = true;
        component.OnEnable();
    }
}

void Engine::Sleep(Component& component) {
    if (component.enabledNotified_) {
        component.enabledNotified_ = false;
        component.OnDisable();
    }
    routines_.StopOwnedBy(&component);
}

void Engine::EndBuild() {
    if (--buildDepth_ > 0) return;
    std::vector<Component*> waking;
    // Taking the queue first lets hooks open builds of their own, which fill and empty a fresh
    // queue without disturbing this loop.
    waking.swap(pendingWake_);
    for (Component* component : waking) {
        if (component->owner_->activeInHierarchy()) Wake(*component);
    }
}

void Engine::CollectSubtree(SceneObject& object, std::vector<SceneObject*>& out) {
    out.push_back(&object);
    for (Transform* child : object.transform().children()) CollectSubtree(child->gameObject(), out);
}

// Works in two passes: activity is settled for the whole subtree before any hook runs, so hooks
// see consistent flags. CollectSubtree lists parents before children, so each child reads its
// parent's new state.
void Engine::RefreshActivity(SceneObject& object) {
    std::vector<SceneObject*> subtree;
    CollectSubtree(object, subtree);
    std::vector<SceneObject*> changed;
    for (SceneObject* o : subtree) {
        const Transform* parent = o->transform().parent();
        const bool active = o->activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
        if (active != o->activeInHierarchy_) {
            o->activeInHierarchy_ = active;
            changed.push_back(o);
        }
    }
    for (SceneObject* o : changed) {
        // A hook may add components; index so the loop survives it.
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            if (o->activeInHierarchy_) {
                // During a build a component that has not had Awake is passed over, as its fields
                // may not be set yet.
                if (buildDepth_ == 0 || c.awoken_) Wake(c);
            } else {
                Sleep(c);
            }
        }
    }
}

// Marks the whole subtree at once, so the Find methods and frame hooks skip it from now on, but
// queues only its top. Memory stays valid until FlushDestroyed.
void Engine::Destroy(SceneObject& object) {
    if (object.destroyPending_) return;
    std::vector<SceneObject*> subtree;
    CollectSubtree(object, subtree);
    for (SceneObject* o : subtree) {
        o->destroyPending_ = true;
        for (auto& c : o->components_) c->destroyPending_ = true;
    }
    destroyQueue_.push_back(&object);
}

void Engine::Destroy(Component& component) {
    if (component.destroyPending_) return;
    component.destroyPending_ = true;
    componentDestroyQueue_.push_back(&component);
}

void Engine::KeepAcrossScenes(SceneObject& object) {
    // DestroyEverything looks for the keep flag on roots only, so a kept object must be a root; it
    // holds its world position.
    if (object.transform().parent()) object.transform().SetParent(nullptr, true);
    object.keepAcrossScenes_ = true;
}

SceneObject* Engine::Instantiate(std::string_view templatePath, Transform* parent, bool worldPositionStays) {
    const TemplateFactory* factory = resources_.FindTemplate(templatePath);
    if (!factory) {
        std::string path(templatePath);
        if (std::find(missingTemplatesLogged_.begin(), missingTemplatesLogged_.end(), path) ==
            missingTemplatesLogged_.end()) {
            log::Writef("No object template at \"{}\"", path);
            missingTemplatesLogged_.push_back(std::move(path));
        }
        return nullptr;
    }
    // The build holds back Awake and OnEnable until the parent is set, so the hooks find the
    // object in its final place. Inside an outer build they wait for that one to close.
    BeginBuild();
    SceneObject& root = (*factory)(*this);
    if (parent) root.transform().SetParent(parent, worldPositionStays);
    EndBuild();
    return &root;
}

SceneObject* Engine::Find(std::string_view name) const {
    for (const auto& o : objects_) {
        if (!o->destroyPending_ && o->activeInHierarchy_ && o->name_ == name) return o.get();
    }
    return nullptr;
}

SceneObject* Engine::FindWithTag(std::string_view tag) const {
    for (const auto& o : objects_) {
        if (!o->destroyPending_ && o->activeInHierarchy_ && o->tag_ == tag) return o.get();
    }
    return nullptr;
}

std::vector<SceneObject*> Engine::FindAllWithTag(std::string_view tag) const {
    std::vector<SceneObject*> found;
    for (const auto& o : objects_) {
        if (!o->destroyPending_ && o->activeInHierarchy_ && o->tag_ == tag) found.push_back(o.get());
    }
    return found;
}

// Each round runs every OnDisable before the first OnDestroy, and unlinks objects only after both.
// Nothing is freed until the rounds are over, so hooks can still use other doomed objects.
void Engine::FlushDestroyed() {
    if (destroyQueue_.empty() && componentDestroyQueue_.empty()) return;
    // OnDestroy hooks may destroy more; keep going until nothing is queued.
    std::vector<SceneObject*> doomedObjects;
    std::vector<Component*> doomedComponents;
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        std::vector<SceneObject*> roots;
        roots.swap(destroyQueue_);
        std::vector<Component*> lone;
        lone.swap(componentDestroyQueue_);
        // A component whose object goes too is handled with its object.
        std::erase_if(lone, [](Component* c) { return c->owner_->destroyPending_; });
        std::vector<SceneObject*> subtree;
        for (SceneObject* root : roots) CollectSubtree(*root, subtree);
        for (SceneObject* o : subtree) {
            for (auto& c : o->components_) Sleep(*c);
        }
        for (Component* c : lone) Sleep(*c);
        for (SceneObject* o : subtree) {
            for (std::size_t i = 0; i < o->components_.size(); ++i) {
                Component& c = *o->components_[i];
                if (c.awoken_) c.OnDestroy();
            }
        }
        for (Component* c : lone) {
            if (c->awoken_) c->OnDestroy();
        }
        // Only the tops are unlinked from what stays; links inside a subtree go with it.
        for (SceneObject* root : roots) {
            auto& siblings = root->transform().Siblings();
            siblings.erase(std::remove(siblings.begin(), siblings.end(), &root->transform()), siblings.end());
            root->transform().parent_ = nullptr;
        }
        doomedObjects.insert(doomedObjects.end(), subtree.begin(), subtree.end());
        doomedComponents.insert(doomedComponents.end(), lone.begin(), lone.end());
    }
    // These lists hold plain pointers and the test reads the component, so they must be cleared
    // before the owners below free it.
    std::erase_if(components_, [](Component* c) { return c->destroyPending_; });
    std::erase_if(pendingWake_, [](Component* c) { return c->destroyPending_; });
    for (Component* c : doomedComponents) {
        auto& list = c->owner_->components_;
        // A later round may have doomed the owner after this component was collected on its own.
        if (c->owner_->destroyPending_) continue;  // freed with its object below
        std::erase_if(list, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    }
    std::erase_if(objects_, [](const std::unique_ptr<SceneObject>& o) { return o->destroyPending_; });
}

void Engine::DestroyEverything(bool keepKept) {
    for (Transform* root : std::vector<Transform*>(rootTransforms_)) {
        SceneObject& object = root->gameObject();
        if (keepKept && object.keepAcrossScenes_) continue;
        Destroy(object);
    }
    FlushDestroyed();
}

void Engine::LoadScene(std::string_view name) {
    const int index = sceneTable_.IndexOf(name);
    if (index < 0) {
        log::Writef("Scene \"{}\" is not in the scene table; staying on \"{}\"", name, sceneName_);
        return;
    }
    pendingScene_ = index;
}

// Only records the request; a later valid one before the frame ends replaces it, and an invalid
// index leaves it as it was.
void Engine::LoadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= sceneTable_.size()) {
        log::Writef("No scene has build index {}; staying on \"{}\"", buildIndex, sceneName_);
        return;
    }
    pendingScene_ = buildIndex;
}

bool Engine::LoadSceneNow(std::string_view name) {
    LoadScene(name);
    if (pendingScene_ < 0) return false;
    PerformSceneLoad(std::exchange(pendingScene_, -1));
    return true;
}

void Engine::PerformSceneLoad(int buildIndex) {
    DestroyEverything(true);
    for (auto& s : systems_) s->OnSceneUnloaded(*this);
    sceneName_ = sceneTable_.NameAt(buildIndex);
    sceneBuildIndex_ = buildIndex;
    ++sceneLoadCount_;
    // Grows to reach the index: with two entries, visiting scene 4 makes five.
    if (visited_.size() <= static_cast<std::size_t>(buildIndex)) visited_.resize(buildIndex + 1);
    visited_[buildIndex] = true;
    // Physics time left over from the old scene does not carry into the new one.
    fixedAccumulator_ = 0;
    for (auto& s : systems_) s->OnSceneLoading(*this);
    BeginBuild();
    sceneTable_.BuilderAt(buildIndex)(*this);
    EndBuild();
    // The new scene holds what it shares with the old one, so only the old scene's own pictures and
    // sounds go; without this every visited world would stay in memory.
    ReleaseUnusedResources();
    for (auto& s : systems_) s->OnSceneBuilt(*this);
}

void Engine::ReleaseUnusedResources() {
    for (auto& s : systems_) s->ReleaseUnusedResources();
}

// Compares once a frame, so going away and coming back between two frames is not reported.
void Engine::NoticeBackground() {
    const bool inBackground = app_.inBackground();
    if (inBackground == backgroundNoticed_) return;
    backgroundNoticed_ = inBackground;
    for (auto& s : systems_) s->OnApplicationPause(*this, inBackground);
    ForEachLiveComponent([inBackground](Component& c) { c.OnApplicationPause(inBackground); });
}

template <typename Hook>
void Engine::ForEachLiveComponent(Hook hook) {
    // Components added during the loop are appended; they are not started yet, so they are skipped.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (c->started_ && c->enabled_ && !c->destroyPending_ && c->owner_->activeInHierarchy_) hook(*c);
    }
}

// Zero means work is already waiting for the next frame; otherwise the earliest time named by the
// routines or a system. An Update hook alone does not make a frame due.
double Engine::SecondsUntilDue() {
    if (pendingScene_ >= 0 || !pendingWake_.empty() || !destroyQueue_.empty() ||
        !componentDestroyQueue_.empty()) {
        return 0;
    }
    for (const Component* c : components_) {
        if (c->awoken_ && !c->started_ && c->enabled_ && !c->destroyPending_ &&
            c->owner_->activeInHierarchy_) {
            return 0;
        }
    }
    double due = routines_.SecondsUntilDue(time_.timeScale());
    for (auto& s : systems_) due = std::min(due, s->SecondsUntilDue(*this));
    return due;
}

void Engine::RunFrame(float unscaledSeconds) {
    time_.unscaledDeltaTime_ = unscaledSeconds;
    // At time scale 0 the Update hooks still run, but no physics time is added.
    time_.frameDeltaTime_ = unscaledSeconds * time_.timeScale_;
    time_.unscaledTime_ += unscaledSeconds;
    time_.time_ += time_.frameDeltaTime_;
    routines_.SetFrame(time_.frameCount_);

    for (auto& s : systems_) s->BeginFrame(*this);
    NoticeBackground();

    // The size is read on each turn, so an active component added by a Start hook outside a build
    // is started in this same pass.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (c->awoken_ && !c->started_ && c->enabled_ && !c->destroyPending_ &&
            c->owner_->activeInHierarchy_) {
            c->started_ = true;
            c->Start();
        }
    }

    fixedAccumulator_ += time_.frameDeltaTime_;
    const double step = Time::kFixedDeltaTime;
    int steps = 0;
    // With a step of 0.02 s, a 0.05 s frame runs two steps and leaves 0.01 for the next. The small
    // tolerance keeps a sum that rounding left just short of a step from waiting another frame.
    while (fixedAccumulator_ + 1e-7 >= step && steps < kMaxPhysicsStepsPerFrame) {
        time_.inFixedStep_ = true;
        ForEachLiveComponent([](Component& c) { c.FixedUpdate(); });
        for (auto& s : systems_) s->FixedStep(*this, Time::kFixedDeltaTime);
        time_.inFixedStep_ = false;
        fixedAccumulator_ -= step;
        ++steps;
    }
    // After a long stall at most one step is carried over, so the backlog cannot grow from frame
    // to frame; physics falls behind the clock instead.
    if (steps == kMaxPhysicsStepsPerFrame) fixedAccumulator_ = std::min(fixedAccumulator_, step);

    ForEachLiveComponent([](Component& c) { c.Update(); });
    routines_.ResumeAll(time_.frameDeltaTime_);
    for (auto& s : systems_) s->AfterRoutines(*this, time_.frameDeltaTime_);
    ForEachLiveComponent([](Component& c) { c.LateUpdate(); });
    for (auto& s : systems_) s->AfterLateUpdate(*this, time_.frameDeltaTime_);
    for (auto& s : systems_) s->Draw(*this);

    FlushDestroyed();
    // The request is cleared before loading, so a scene asked for while this one is built stays
    // pending until the end of the next frame.
    if (pendingScene_ >= 0) PerformSceneLoad(std::exchange(pendingScene_, -1));
    for (auto& s : systems_) s->EndFrame(*this);
    // Counted last, so the whole frame, a scene load included, sees the number given to the
    // routines at its start.
    ++time_.frameCount_;
}

}  // namespace platform
