#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/core/EngineScene.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace eng {

class Behaviour;
class MonoBehaviour;
class RoutineScheduler;
class TweenManager;

enum class LoadSceneMode { Single, Additive };

// A scene load or unload in progress. Progress stops at 0.9 while activation is held back.
class AsyncOperation {
public:
    float progress = 0;
    bool isDone = false;
    bool allowSceneActivation = true;
    Event<> completed;
};

struct WorldSettings {
    std::filesystem::path assetsDir = "assets";
    // Game seconds a frame takes in a headless run.
    float fixedFrameStep = 1.0f / 60.0f;
};

// Owns every game object, engine scene and engine module, and runs the frame.
class World {
public:
    explicit World(WorldSettings settings = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static bool HasCurrent();

    const WorldSettings& settings() const { return settings_; }
    const std::filesystem::path& assetsDir() const { return settings_.assetsDir; }
    TimeState& time() { return time_; }
    const TimeState& time() const { return time_; }
    RoutineScheduler& routines() { return *routines_; }
    TweenManager& tweens() { return *tweens_; }

    // One frame of unscaledDt seconds, in the engine's frame order.
    void Step(float unscaledDt);
    void Step() { Step(settings_.fixedFrameStep); }
    // Runs OnDisable/OnDestroy of every object, then shuts the modules down. Idempotent.
    void Shutdown();
    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // Objects.
    GameObject* CreateGameObject(std::string name, Transform* parent = nullptr, bool rectTransform = false);
    // A new root object in a given scene (templates are built in the template scene).
    GameObject* CreateRootIn(EngineScene* scene, std::string name, bool rectTransform = false);
    void Destroy(Object* target, float delay = 0);
    void DestroyImmediate(Object* target);
    // The copy is placed (parent, then pose when given) before it wakes.
    GameObject* Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays,
                            const Vector3* position = nullptr, const Quaternion* rotation = nullptr);
    void DontDestroyOnLoad(GameObject* object);
    size_t objectCount() const { return objects_.size(); }
    // Brings every Transform::hierarchyIndex of the scenes (templates aside) up to date; a walk
    // only when the hierarchy changed since the last call.
    void NumberHierarchy();

    // Engine scenes.
    EngineScene* GetScene(std::string_view name) const;
    // The scene new objects go to (nullptr only between unloading everything and the next load).
    EngineScene* activeScene() const { return activeScene_; }
    bool SetActiveScene(EngineScene* scene);
    bool IsSceneLoaded(std::string_view name) const;
    std::vector<EngineScene*> loadedScenes() const;
    // Makes an empty loaded scene (tests, and scenes built by code).
    EngineScene* CreateScene(std::string name);
    // Loads assets/Scenes/<name>.json at the end of this frame.
    void LoadScene(std::string name, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string name, LoadSceneMode mode = LoadSceneMode::Additive);
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string name);
    EngineScene* dontDestroyScene() const { return dontDestroyScene_; }
    // Holds templates (loaded prefabs): never loaded, so nothing in it wakes or is found.
    EngineScene* templateScene() const { return templateScene_; }

    // Modules.
    template <class T>
    T* AddModule(std::unique_ptr<T> module) {
        T* raw = module.get();
        modules_.push_back(std::move(module));
        return raw;
    }
    template <class T>
    T* GetModule() const {
        for (const auto& m : modules_)
            if (auto* t = dynamic_cast<T*>(m.get())) return t;
        return nullptr;
    }

    // Finding across the loaded scenes (active objects only).
    template <class Fn>
    void ForEachActiveObject(Fn&& fn) const {
        for (const auto& scene : scenes_)
            if (scene->loaded_)
                for (size_t i = 0; i < scene->roots_.size(); ++i)
                    if (!VisitActive(scene->roots_[i], fn)) return;
    }

private:
    friend class GameObject;
    friend class Behaviour;
    friend class MonoBehaviour;

    template <class Fn>
    static bool VisitActive(Transform* t, Fn& fn) {
        GameObject* go = t->gameObject();
        if (!go->activeInHierarchy()) return true;
        if (!fn(go)) return false;
        for (Transform* c : t->children())
            if (!VisitActive(c, fn)) return false;
        return true;
    }

    struct PendingDestroy {
        Object* target;
        std::shared_ptr<LifeToken> life;
        double due;
    };
    struct PendingLoad {
        std::string name;
        LoadSceneMode mode;
        std::shared_ptr<AsyncOperation> op;
        bool isAsync;
    };
    struct PendingUnload {
        EngineScene* scene;
        std::shared_ptr<AsyncOperation> op;
    };

    // Lifecycle plumbing used by GameObject and Behaviour.
    void RegisterBehaviour(MonoBehaviour* b);
    void UnregisterBehaviour(MonoBehaviour* b);
    void QueueStart(MonoBehaviour* b);
    void InvokeHook(Behaviour* b, const char* hook, void (Behaviour::*fn)());

    void ForEachModule(void (EngineModule::*hook)());
    void RunFixedSteps();
    void RunStarts();
    template <class Fn>
    void RunBehaviourPass(const char* hook, Fn fn);
    static void MarkDestroyRequested(GameObject* go);
    void ProcessDestroys();
    void ProcessSceneOps();
    void CompactBehaviours();
    void FreeTree(GameObject* root);
    void DestroyTreeNow(GameObject* root);
    void DestroyComponentNow(Component* c);
    void UnloadSceneNow(EngineScene* scene);
    EngineScene* ActiveSceneForNewObjects();
    bool BuildScene(EngineScene* scene);
    EngineScene* FindOrMakeScene(const std::string& name);

    WorldSettings settings_;
    TimeState time_;
    std::vector<std::unique_ptr<EngineScene>> scenes_;
    EngineScene* activeScene_ = nullptr;
    EngineScene* dontDestroyScene_ = nullptr;
    EngineScene* templateScene_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<MonoBehaviour*> behaviours_;  // creation order; nullptr where one was removed
    bool behavioursHaveHoles_ = false;
    std::vector<MonoBehaviour*> startQueue_, startPass_;
    std::vector<PendingDestroy> destroys_, destroyPass_;
    std::vector<PendingLoad> loads_;
    std::vector<PendingLoad> asyncLoads_;
    std::vector<PendingUnload> unloads_;
    std::vector<std::unique_ptr<EngineModule>> modules_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<TweenManager> tweens_;
    uint64_t numberedHierarchy_ = 0;
    bool shutDown_ = false;
    bool quitRequested_ = false;
};

template <class T>
T* FindObjectOfType() {
    T* found = nullptr;
    World::Current().ForEachActiveObject([&](GameObject* go) {
        found = go->GetComponent<T>();
        return found == nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> FindObjectsOfType() {
    std::vector<T*> out;
    World::Current().ForEachActiveObject([&](GameObject* go) {
        go->GetComponents(out);
        return true;
    });
    return out;
}

}  // namespace eng
