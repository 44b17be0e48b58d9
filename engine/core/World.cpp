/*
 * Drives one frame at a time and controls the lifetime of game objects, scenes, modules and the
 * update list. Step advances the clock, runs the behaviour passes, then applies queued destroys
 * and scene changes before rendering, so hooks can request either without pulling objects from
 * under a running pass. DestroyTreeNow runs the OnDisable and OnDestroy hooks and ends in
 * FreeTree, which releases memory. Removed behaviours leave null slots that CompactBehaviours
 * closes later in the frame. Pointers between objects, scenes and behaviours are raw; the
 * unique_ptr vectors scenes_, objects_ and modules_ hold the ownership.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <exception>

#include "engine/core/Debug.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/data/Clone.h"
#include "engine/data/SceneFile.h"
#include "engine/time/Routine.h"
#include "engine/tween/TweenManager.h"

namespace eng {

namespace {
World* current = nullptr;
}

World::World(WorldSettings settings)
    : settings_(std::move(settings)),
      routines_(std::make_unique<RoutineScheduler>()),
      tweens_(std::make_unique<TweenManager>()) {
    // A world built while another is current does not take over; Current() keeps returning the
    // earlier one.
    if (!current) current = this;
    dontDestroyScene_ = FindOrMakeScene("DontDestroyOnLoad");
    dontDestroyScene_->loaded_ = true;
    templateScene_ = FindOrMakeScene("<templates>");
    activeScene_ = CreateScene("Untitled");
}

World::~World() {
    World* previous = current;
    current = this;  // hooks running during the teardown see this world
    // Hooks run here while modules, tweens and routines still exist. Objects left afterwards, such
    // as ones a module creates in its own Shutdown, are freed below without OnDisable or
    // OnDestroy.
    Shutdown();
    for (auto& scene : scenes_) scene->loaded_ = false;
    while (!objects_.empty()) FreeTree(objects_.back()->transform()->root()->gameObject());
    while (!modules_.empty()) modules_.pop_back();  // last added goes first
    tweens_.reset();
    routines_.reset();
    // Another world that was current before this teardown gets its place back; if it was this one,
    // HasCurrent() turns false.
    current = previous == this ? nullptr : previous;
}

World& World::Current() { return *current; }
bool World::HasCurrent() { return current != nullptr; }

EngineScene* World::FindOrMakeScene(const std::string& name) {
    if (EngineScene* s = GetScene(name)) return s;
    scenes_.push_back(std::make_unique<EngineScene>(name));
    return scenes_.back().get();
}

// ---------------------------------------------------------------- the frame

void World::ForEachModule(void (EngineModule::*hook)()) {
    // By index: a hook may add a module (e.g. the resource cache on a first load).
    for (size_t i = 0; i < modules_.size(); ++i) (modules_[i].get()->*hook)();
}

// Fixed steps run before RunStarts, so a behaviour still waiting for Start gets its first
// FixedUpdate in a later frame, though Update and LateUpdate can follow Start at once. Compaction
// comes after destroys and scene operations because both can leave holes.
void World::Step(float unscaledDt) {
    if (shutDown_) return;
    time_.Advance(unscaledDt, unscaledDt);
    ForEachModule(&EngineModule::BeginFrame);
    RunFixedSteps();
    ForEachModule(&EngineModule::Input);
    RunStarts();
    RunBehaviourPass("Update", [](MonoBehaviour* b) { b->Update(); });
    routines_->ResumeFramePass();
    tweens_->Update();
    RunBehaviourPass("LateUpdate", [](MonoBehaviour* b) { b->LateUpdate(); });
    ProcessDestroys();
    ProcessSceneOps();
    CompactBehaviours();
    ForEachModule(&EngineModule::Render);
    routines_->ResumeEndOfFramePass();
    ForEachModule(&EngineModule::EndFrame);
}

// With fixedTime 0, a step of 0.02 and time at 0.05, this runs at 0.02 and 0.04 and leaves the
// remaining 0.01 for a later frame. The small tolerance keeps rounding from postponing a step that
// falls exactly on the frame time.
void World::RunFixedSteps() {
    // Catch up in fixed steps of game time; a window clamps its frame time, so this stays bounded.
    while (time_.fixedTime + time_.fixedDeltaTime <= time_.time + 1e-7) {
        time_.fixedTime += time_.fixedDeltaTime;
        time_.inFixedStep = true;
        RunBehaviourPass("FixedUpdate", [](MonoBehaviour* b) { b->FixedUpdate(); });
        ForEachModule(&EngineModule::FixedStep);
        time_.inFixedStep = false;
    }
}

void World::RunStarts() {
    // The swap leaves startQueue_ empty for behaviours queued by a Start hook; those wait for the
    // next frame. startPass_ therefore does not grow while it is iterated, and removals only null
    // its entries.
    startPass_.swap(startQueue_);
    for (MonoBehaviour* b : startPass_) {
        if (!b) continue;
        // Cleared before the checks, so a behaviour skipped because it is not running can be
        // queued again later.
        b->startQueued_ = false;
        if (b->started_ || !b->running_ || b->destroyRequested_ || b->gameObject()->destroyRequested_) continue;
        // Set before the call, so a Start that throws is logged once and not retried, and the
        // behaviour still receives updates.
        b->started_ = true;
        try {
            b->Start();
        } catch (const std::exception& e) {
            Debug::LogError(std::string("Start of ") + std::string(b->typeName()) + " on " +
                            b->gameObject()->name() + " failed: " + e.what());
        }
    }
    startPass_.clear();
}

// Walks by index because a hook may register behaviours and reallocate the vector. Removal nulls a
// slot instead of erasing it, so the remaining indices stay valid during the pass. A
// std::exception from one behaviour is logged and the pass goes on with the next.
template <class Fn>
void World::RunBehaviourPass(const char* hook, Fn fn) {
    // Behaviours added during the pass run from the next frame.
    const size_t count = behaviours_.size();
    for (size_t i = 0; i < count; ++i) {
        MonoBehaviour* b = behaviours_[i];
        // The destroyRequested_ tests silence an object as soon as Destroy is called without a
        // delay, although its memory stays until ProcessDestroys.
        if (!b || !b->running_ || !b->started_ || b->destroyRequested_ || b->gameObject()->destroyRequested_) continue;
        try {
            fn(b);
        } catch (const std::exception& e) {
            Debug::LogError(std::string(hook) + " of " + std::string(b->typeName()) + " on " + b->gameObject()->name() +
                            " failed: " + e.what());
        }
    }
}

void World::InvokeHook(Behaviour* b, const char* hook, void (Behaviour::*fn)()) {
    try {
        (b->*fn)();
    } catch (const std::exception& e) {
        Debug::LogError(std::string(hook) + " of " + std::string(b->typeName()) + " on " + b->gameObject()->name() +
                        " failed: " + e.what());
    }
}

void World::RegisterBehaviour(MonoBehaviour* b) {
    b->updateSlot_ = behaviours_.size();
    behaviours_.push_back(b);
}

void World::UnregisterBehaviour(MonoBehaviour* b) {
    // The slot must still hold this behaviour: after an earlier removal and a compaction the index
    // may belong to another one, which must not be cleared.
    if (b->updateSlot_ < behaviours_.size() && behaviours_[b->updateSlot_] == b) {
        behaviours_[b->updateSlot_] = nullptr;
        behavioursHaveHoles_ = true;
    }
    // Both lists are searched because the removal may happen inside RunStarts, when the entry has
    // already moved to startPass_.
    if (b->startQueued_) {
        std::replace(startQueue_.begin(), startQueue_.end(), b, static_cast<MonoBehaviour*>(nullptr));
        std::replace(startPass_.begin(), startPass_.end(), b, static_cast<MonoBehaviour*>(nullptr));
    }
}

void World::QueueStart(MonoBehaviour* b) {
    if (b->started_ || b->startQueued_) return;
    b->startQueued_ = true;
    startQueue_.push_back(b);
}

// Closes the gaps while keeping creation order: A, null, C becomes A, C, and the slot of C changes
// from 2 to 1. Writing in place works because out never passes the element being read. It must not
// run during a behaviour pass, whose index and count rely on fixed slots.
void World::CompactBehaviours() {
    if (!behavioursHaveHoles_) return;
    size_t out = 0;
    for (MonoBehaviour* b : behaviours_) {
        if (!b) continue;
        b->updateSlot_ = out;
        behaviours_[out++] = b;
    }
    behaviours_.resize(out);
    behavioursHaveHoles_ = false;
}

// ---------------------------------------------------------------- objects

void World::NumberHierarchy() {
    if (numberedHierarchy_ == Transform::hierarchyVersion()) return;
    numberedHierarchy_ = Transform::hierarchyVersion();
    uint32_t next = 0;
    // Numbers depth first with one counter across scenes, so a parent comes before its children:
    // root A with children B and C, followed by root D, gives 0, 1, 2, 3.
    auto number = [&next](auto& self, Transform* t) -> void {
        t->hierarchyIndex_ = next++;
        for (Transform* c : t->children_) self(self, c);
    };
    for (const auto& scene : scenes_)
        if (scene.get() != templateScene_)
            for (Transform* root : scene->roots_) number(number, root);
}

GameObject* World::CreateGameObject(std::string name, Transform* parent, bool rectTransform) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name), rectTransform));
    GameObject* go = owned.get();
    // Remembers the position in objects_ so FreeTree can remove the object without a search.
    go->worldIndex_ = objects_.size();
    objects_.push_back(std::move(owned));
    if (parent) {
        go->transform_->parent_ = parent;
        parent->AddChild(go->transform_);
        go->scene_ = parent->gameObject()->scene_;
    } else {
        go->AttachAsRoot(ActiveSceneForNewObjects());
    }
    go->RefreshActiveInHierarchy();
    return go;
}

// CreateGameObject places parentless objects in the active scene, so the target scene is made
// active just for that call and the previous one is restored.
GameObject* World::CreateRootIn(EngineScene* scene, std::string name, bool rectTransform) {
    EngineScene* previous = activeScene_;
    activeScene_ = scene;
    GameObject* go = CreateGameObject(std::move(name), nullptr, rectTransform);
    activeScene_ = previous;
    return go;
}

void World::MarkDestroyRequested(GameObject* go) {
    go->destroyRequested_ = true;
    for (Transform* c : go->transform()->children()) MarkDestroyRequested(c->gameObject());
}

// A delayed request leaves the flags alone, so the object keeps running until it is due: a delay
// of 2 requested at time 10 falls due at 12. The shared life token is stored beside the raw
// pointer because the target may be gone by then.
void World::Destroy(Object* target, float delay) {
    if (!IsAlive(target)) return;
    if (delay <= 0) {
        if (auto* go = dynamic_cast<GameObject*>(target))
            MarkDestroyRequested(go);
        else
            target->destroyRequested_ = true;
    }
    destroys_.push_back({target, target->lifeToken(), time_.time + std::max(0.0f, delay)});
}

void World::ProcessDestroys() {
    if (destroys_.empty()) return;
    destroyPass_.clear();
    // Hooks run by the destroys below may call Destroy again; those requests land in the emptied
    // destroys_ and wait for the next frame, as do entries not yet due.
    std::swap(destroyPass_, destroys_);
    for (auto& d : destroyPass_) {
        // Checked before the target is touched, since an earlier entry may have destroyed it,
        // either as a duplicate request or as part of its parent's tree.
        if (!d.life->alive) continue;
        if (d.due > time_.time + 1e-9) {
            destroys_.push_back(d);
            continue;
        }
        DestroyImmediate(d.target);
    }
    destroyPass_.clear();
}

namespace {

// Only gathers the tree into out, each parent before its children; DestroyTreeNow sets the flags
// itself.
void MarkTree(GameObject* go, bool pending, std::vector<GameObject*>& out) {
    out.push_back(go);
    for (Transform* c : go->transform()->children()) MarkTree(c->gameObject(), pending, out);
}

}  // namespace

void World::DestroyImmediate(Object* target) {
    if (!IsAlive(target)) return;
    if (auto* go = dynamic_cast<GameObject*>(target)) {
        DestroyTreeNow(go);
    } else if (auto* c = dynamic_cast<Component*>(target)) {
        if (dynamic_cast<Transform*>(c)) {
            Debug::LogError("A Transform cannot be destroyed; destroy its object instead");
            return;
        }
        DestroyComponentNow(c);
    }
}

// Hooks run while the component is still attached and can reach its object. OnDisable is called
// only if it was running and OnDestroy only if it had awoken; erasing the owning pointer comes
// last and frees the component.
void World::DestroyComponentNow(Component* c) {
    GameObject* go = c->gameObject();
    c->pendingDestroy_ = true;
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
        if (auto* mb = dynamic_cast<MonoBehaviour*>(b)) routines_->StopAllOwnedBy(mb);
        if (b->running_) {
            b->running_ = false;
            InvokeHook(b, "OnDisable", &Behaviour::OnDisable);
        }
        if (b->awoken_) InvokeHook(b, "OnDestroy", &Behaviour::OnDestroy);
        if (auto* mb = dynamic_cast<MonoBehaviour*>(b)) UnregisterBehaviour(mb);
    }
    c->OnDetached();
    c->Kill();
    auto& comps = go->components_;
    auto it = std::find_if(comps.begin(), comps.end(), [c](const auto& p) { return p.get() == c; });
    if (it != comps.end()) comps.erase(it);
}

void World::DestroyTreeNow(GameObject* root) {
    std::vector<GameObject*> tree;
    MarkTree(root, true, tree);
    // OnDisable first (the whole tree switches off), then OnDestroy, as the objects go.
    root->pendingDestroy_ = true;
    root->RefreshActiveInHierarchy();
    for (GameObject* go : tree) {
        go->pendingDestroy_ = true;
        for (auto& c : go->components_) c->pendingDestroy_ = true;
    }
    for (GameObject* go : tree)
        for (auto& c : go->components_)
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
                if (auto* mb = dynamic_cast<MonoBehaviour*>(b)) routines_->StopAllOwnedBy(mb);
                if (b->running_) {
                    b->running_ = false;
                    InvokeHook(b, "OnDisable", &Behaviour::OnDisable);
                }
            }
    for (GameObject* go : tree)
        for (auto& c : go->components_)
            if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->awoken_)
                InvokeHook(b, "OnDestroy", &Behaviour::OnDestroy);
    FreeTree(root);
}

// Releases a tree without calling OnDisable or OnDestroy; DestroyTreeNow has run them by this
// point. Each call detaches its root, which is what makes the loop over children end.
void World::FreeTree(GameObject* root) {
    // Children first, so every parent still exists while its children detach.
    while (!root->transform_->children_.empty()) FreeTree(root->transform_->children_.back()->gameObject());
    root->DetachFromParentOrScene();
    for (auto& c : root->components_) {
        if (auto* mb = dynamic_cast<MonoBehaviour*>(c.get())) UnregisterBehaviour(mb);
        c->OnDetached();
        c->Kill();
    }
    root->Kill();
    const size_t index = root->worldIndex_;
    if (index < objects_.size() && objects_[index].get() == root) {
        // Swapping with the last entry avoids shifting the vector: freeing index 1 of 4 moves the
        // object at 3 into slot 1 and updates its worldIndex_. The pop then deletes root, so it
        // must not be used afterwards.
        std::swap(objects_[index], objects_.back());
        objects_[index]->worldIndex_ = index;
        objects_.pop_back();
    }
}

GameObject* World::Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays,
                               const Vector3* position, const Quaternion* rotation) {
    if (!IsAlive(original)) {
        Debug::LogError("Instantiate: the original is missing or destroyed");
        return nullptr;
    }
    // Cloning into the template scene, which is not loaded, keeps the copy asleep until the
    // RefreshActiveInHierarchy call at the end.
    GameObject* copy = CloneHierarchy(*original, templateScene_);
    if (!copy) return nullptr;
    copy->set_name(original->name() + "(Clone)");
    // Put in its place and pose before it wakes (attaching alone runs no hook).
    copy->DetachFromParentOrScene();
    Transform* t = copy->transform_;
    if (parent) {
        t->parent_ = parent;
        parent->AddChild(t);
        copy->MoveToScene(parent->gameObject()->scene_);
    } else {
        EngineScene* scene = ActiveSceneForNewObjects();
        copy->AttachAsRoot(scene);
        copy->MoveToScene(scene);
    }
    t->dirty_ = false;
    t->MarkDirty();
    // For a root original at x 5 and an unrotated, unscaled parent at x 2, keeping the world
    // position leaves the copy at 5, while otherwise its local 5 puts it at 7. An explicit
    // position or rotation is applied afterwards and wins.
    if (parent && worldPositionStays) {
        t->set_position(original->transform()->position());
        t->set_rotation(original->transform()->rotation());
    }
    if (position) t->set_position(*position);
    if (rotation) t->set_rotation(*rotation);
    copy->RefreshActiveInHierarchy();
    return copy;
}

void World::DontDestroyOnLoad(GameObject* object) {
    if (!IsAlive(object)) return;
    if (object->transform()->parent()) {
        Debug::LogWarning("DontDestroyOnLoad only works for root objects: " + object->name());
        return;
    }
    object->DetachFromParentOrScene();
    object->AttachAsRoot(dontDestroyScene_);
    object->MoveToScene(dontDestroyScene_);
}

// ---------------------------------------------------------------- scenes

EngineScene* World::GetScene(std::string_view name) const {
    for (const auto& s : scenes_)
        if (s->name_ == name) return s.get();
    return nullptr;
}

bool World::SetActiveScene(EngineScene* scene) {
    // The survivor scene is refused because Single loads skip it, so new objects placed there
    // would outlive level changes. The template scene is refused through its loaded_ flag.
    if (!scene || !scene->loaded_ || scene == dontDestroyScene_) return false;
    activeScene_ = scene;
    return true;
}

bool World::IsSceneLoaded(std::string_view name) const {
    const EngineScene* s = GetScene(name);
    return s && s->loaded_;
}

std::vector<EngineScene*> World::loadedScenes() const {
    std::vector<EngineScene*> out;
    for (const auto& s : scenes_)
        if (s->loaded_) out.push_back(s.get());
    return out;
}

EngineScene* World::CreateScene(std::string name) {
    EngineScene* scene = FindOrMakeScene(name);
    scene->loaded_ = true;
    scene->unloading_ = false;
    return scene;
}

void World::LoadScene(std::string name, LoadSceneMode mode) {
    loads_.push_back({std::move(name), mode, std::make_shared<AsyncOperation>(), false});
}

std::shared_ptr<AsyncOperation> World::LoadSceneAsync(std::string name, LoadSceneMode mode) {
    auto op = std::make_shared<AsyncOperation>();
    asyncLoads_.push_back({std::move(name), mode, op, true});
    return op;
}

std::shared_ptr<AsyncOperation> World::UnloadSceneAsync(std::string name) {
    auto op = std::make_shared<AsyncOperation>();
    EngineScene* scene = GetScene(name);
    if (!scene || !scene->loaded_ || scene == dontDestroyScene_) {
        Debug::LogError("UnloadSceneAsync: scene \"" + name + "\" is not loaded");
        // The operation comes back already finished, and completed is not invoked, so callers
        // should look at isDone before waiting for the event.
        op->isDone = true;
        op->progress = 1;
        return op;
    }
    unloads_.push_back({scene, op});
    return op;
}

bool World::BuildScene(EngineScene* scene) {
    const std::filesystem::path file = settings_.assetsDir / "Scenes" / (scene->name_ + ".json");
    EngineScene* previousActive = activeScene_;
    scene->loaded_ = true;
    scene->unloading_ = false;
    // Objects made while the file builds go to the new scene.
    activeScene_ = scene;
    const bool ok = LoadSceneFile(*scene, file);
    activeScene_ = previousActive;
    // A failed load that still produced root objects leaves the scene loaded, so those objects
    // remain reachable and can be unloaded.
    if (!ok && scene->roots_.empty()) scene->loaded_ = false;
    return ok;
}

void World::UnloadSceneNow(EngineScene* scene) {
    scene->unloading_ = true;
    while (!scene->roots_.empty()) DestroyTreeNow(scene->roots_.back()->gameObject());
    scene->loaded_ = false;
    scene->unloading_ = false;
    // Falls back to the first loaded scene in creation order. If none is left the pointer stays
    // null until ActiveSceneForNewObjects makes one.
    if (activeScene_ == scene) {
        activeScene_ = nullptr;
        for (const auto& s : scenes_)
            if (s->loaded_ && s.get() != dontDestroyScene_) {
                activeScene_ = s.get();
                break;
            }
    }
}

EngineScene* World::ActiveSceneForNewObjects() {
    // After every scene was unloaded, new objects still need a home.
    if (!activeScene_) activeScene_ = CreateScene("Untitled");
    return activeScene_;
}

namespace {

// The state is final before listeners run, so they see a finished operation.
void Complete(AsyncOperation& op) {
    op.progress = 1;
    op.isDone = true;
    op.completed.Invoke();
}

}  // namespace

void World::ProcessSceneOps() {
    // Single loads replace every scene but the one for survivors.
    const auto unloadAllButSurvivors = [this] {
        for (const auto& s : scenes_)
            if (s->loaded_ && s.get() != dontDestroyScene_) UnloadSceneNow(s.get());
    };
    // A scene loaded Single becomes the active one and restarts the level clock.
    const auto buildAndComplete = [this](EngineScene* scene, const PendingLoad& load) {
        if (BuildScene(scene) && load.mode == LoadSceneMode::Single) {
            activeScene_ = scene;
            time_.levelLoadTime = time_.time;
        }
        Complete(*load.op);
    };
    std::vector<PendingLoad> loads;
    // Taking the list first means a LoadScene call made by a hook during these loads is handled
    // next frame.
    loads.swap(loads_);
    for (auto& load : loads) {
        EngineScene* scene = FindOrMakeScene(load.name);
        // An additive load from this queue replaces a loaded scene of the same name instead of
        // adding its objects twice.
        if (load.mode == LoadSceneMode::Single) unloadAllButSurvivors();
        else if (scene->loaded_) UnloadSceneNow(scene);
        buildAndComplete(scene, load);
    }

    // Asynchronous loads creep to 0.9 over a few frames, then wait to be allowed to activate.
    for (size_t i = 0; i < asyncLoads_.size();) {
        PendingLoad& load = asyncLoads_[i];
        AsyncOperation& op = *load.op;
        // Progress goes 0.3, 0.6, 0.9 over three frames, so the earliest activation is in the
        // third. While allowSceneActivation is false the entry stays queued at 0.9.
        op.progress = std::min(0.9f, op.progress + 0.3f);
        if (op.progress < 0.9f || !op.allowSceneActivation) {
            ++i;
            continue;
        }
        // Moved out and erased before building, because hooks may queue another asynchronous load
        // and reallocate the vector under the reference. The index stays put since the next entry
        // slides into it.
        PendingLoad done = std::move(load);
        asyncLoads_.erase(asyncLoads_.begin() + static_cast<long>(i));
        EngineScene* scene = FindOrMakeScene(done.name);
        if (done.mode == LoadSceneMode::Single) unloadAllButSurvivors();
        buildAndComplete(scene, done);
    }

    std::vector<PendingUnload> unloads;
    unloads.swap(unloads_);
    for (auto& u : unloads) {
        // A Single load processed above may already have unloaded this scene; the operation
        // completes either way.
        if (u.scene->loaded_) UnloadSceneNow(u.scene);
        Complete(*u.op);
    }
    if (!activeScene_) ActiveSceneForNewObjects();
}

void World::Shutdown() {
    if (shutDown_) return;
    // Set before any hook runs, so a nested Shutdown returns at once and Step does nothing from
    // here on. Modules shut down after the objects, which lets OnDestroy hooks still use them.
    shutDown_ = true;
    // Quitting switches everything off and destroys it, so what saves on the way out is saved.
    for (const auto& s : scenes_)
        while (!s->roots_.empty()) DestroyTreeNow(s->roots_.back()->gameObject());
    ForEachModule(&EngineModule::Shutdown);
}

}  // namespace eng
