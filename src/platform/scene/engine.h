#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/base/random.h"
#include "platform/scene/application.h"
#include "platform/scene/component.h"
#include "platform/scene/resources.h"
#include "platform/scene/routine.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scene_table.h"
#include "platform/scene/system.h"
#include "platform/scene/time.h"

namespace platform {

struct EngineConfig {
    std::filesystem::path dataDir{};   // empty: the default data folder
    std::filesystem::path assetDir{};  // empty: the build's asset folder
    std::uint64_t seed = 1;
};

// Owns the scene's objects and runs the frame (see Component for the order of hooks).
class Engine {
  public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // --- objects
    SceneObject& CreateObject(std::string name, Transform* parent = nullptr);
    // Removed, with its children, at the end of the frame.
    void Destroy(SceneObject& object);
    void Destroy(Component& component);
    // A root object kept when scenes load (a child is made a root first).
    void KeepAcrossScenes(SceneObject& object);
    // Copies a registered template; null (and one log line per path) when there is none. With a
    // parent, worldPositionStays keeps the template's world placement instead of its local one.
    SceneObject* Instantiate(std::string_view templatePath, Transform* parent = nullptr,
                             bool worldPositionStays = false);

    // Scene content is built between BeginBuild and EndBuild: Awake and OnEnable of everything
    // added run at EndBuild, once the builder has set the authored fields.
    void BeginBuild() { ++buildDepth_; }
    void EndBuild();

    // --- finding (active objects only unless asked)
    SceneObject* Find(std::string_view name) const;
    SceneObject* FindWithTag(std::string_view tag) const;
    std::vector<SceneObject*> FindAllWithTag(std::string_view tag) const;
    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (Component* c : components_) {
            if (c->destroyPending_ || (!includeInactive && !c->owner_->activeInHierarchy())) continue;
            if (auto* found = dynamic_cast<T*>(c)) return found;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        for (Component* c : components_) {
            if (c->destroyPending_ || (!includeInactive && !c->owner_->activeInHierarchy())) continue;
            if (auto* f = dynamic_cast<T*>(c)) found.push_back(f);
        }
        return found;
    }
    const std::vector<Transform*>& rootTransforms() const { return rootTransforms_; }
    std::size_t objectCount() const { return objects_.size(); }

    // --- scenes
    SceneTable& sceneTable() { return sceneTable_; }
    const SceneTable& sceneTable() const { return sceneTable_; }
    // Takes effect at the end of the current frame; a name or index not in the table logs one
    // line and changes nothing.
    void LoadScene(std::string_view name);
    void LoadScene(int buildIndex);
    // Replaces the scene at once; for start-up, outside a frame.
    bool LoadSceneNow(std::string_view name);
    const std::string& sceneName() const { return sceneName_; }
    int sceneBuildIndex() const { return sceneBuildIndex_; }
    // Scene loads since the engine started, and how many different scenes they were.
    int sceneLoadCount() const { return sceneLoadCount_; }
    int scenesVisited() const { return static_cast<int>(std::count(visited_.begin(), visited_.end(), true)); }
    bool visited(int buildIndex) const {
        return buildIndex >= 0 && buildIndex < static_cast<int>(visited_.size()) && visited_[buildIndex];
    }

    // --- the frame
    void RunFrame(float unscaledSeconds);
    // Real seconds until the game next changes by itself, as far as the engine can know: 0 when the
    // coming frame has work (components still to start, a scene to load, a routine waiting for frames
    // or for a condition, a system's SecondsUntilDue), the time until the routine waiting on time the
    // longest is due (held while the time scale is 0), else kNeverDue. A component's own Update is
    // not known here: a window watches its picture for those (StillFrames).
    double SecondsUntilDue();

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Random& random() { return random_; }
    RoutineScheduler& routines() { return routines_; }
    Resources& resources() { return resources_; }
    Application& app() { return app_; }
    // Asks every system to free what nothing references any more (textures, clips).
    void ReleaseUnusedResources();

    // --- systems (frame stages) and services (anything else the engine holds), by exact type
    template <typename T, typename... Args>
    T& AddSystem(Args&&... args) {
        auto system = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *system;
        services_[std::type_index(typeid(T))] = &added;
        systems_.push_back(std::move(system));
        return added;
    }
    template <typename T>
    T& Provide(std::unique_ptr<T> service) {
        T& provided = *service;
        services_[std::type_index(typeid(T))] = &provided;
        ownedServices_.push_back(std::shared_ptr<void>(std::move(service)));
        return provided;
    }
    template <typename T>
    T* TryGet() const {
        auto it = services_.find(std::type_index(typeid(T)));
        return it == services_.end() ? nullptr : static_cast<T*>(it->second);
    }
    // The system or service of this type; asking for one that was never added is a programming error.
    template <typename T>
    T& Get() const {
        T* found = TryGet<T>();
        if (!found) FailMissing(typeid(T).name());
        return *found;
    }

  private:
    friend class SceneObject;
    friend class Component;
    friend class Transform;
    static constexpr int kMaxPhysicsStepsPerFrame = 8;

    [[noreturn]] static void FailMissing(const char* type);
    void RegisterComponent(Component& component);
    void Wake(Component& component);
    void Sleep(Component& component);
    void RefreshActivity(SceneObject& object);
    void OnParentChanged(SceneObject& object) { RefreshActivity(object); }
    void CollectSubtree(SceneObject& object, std::vector<SceneObject*>& out);
    void FlushDestroyed();
    void DestroyEverything(bool keepKept);
    void PerformSceneLoad(int buildIndex);
    // Tells systems and components when the application went to the background or came back.
    void NoticeBackground();
    template <typename Hook>
    void ForEachLiveComponent(Hook hook);

    Time time_;
    Random random_;
    RoutineScheduler routines_;
    Resources resources_;
    Application app_;
    SceneTable sceneTable_;

    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<Transform*> rootTransforms_;
    std::vector<Component*> components_;
    std::vector<Component*> pendingWake_;
    std::vector<SceneObject*> destroyQueue_;
    std::vector<Component*> componentDestroyQueue_;
    int buildDepth_ = 0;
    double fixedAccumulator_ = 0;

    std::string sceneName_;
    int sceneBuildIndex_ = -1;
    int pendingScene_ = -1;
    bool backgroundNoticed_ = false;
    int sceneLoadCount_ = 0;
    std::vector<bool> visited_;  // by build index

    std::vector<std::unique_ptr<System>> systems_;
    std::vector<std::shared_ptr<void>> ownedServices_;
    std::unordered_map<std::type_index, void*> services_;
    std::vector<std::string> missingTemplatesLogged_;
};

}  // namespace platform
