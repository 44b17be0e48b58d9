/*
 * Hands out objects by key, preferring a deactivated one over a new copy. CreateObject asks
 * FindUsable first, then either Reuse moves and activates the hit or a fresh copy goes through
 * Add. The MyDestory calls return objects by switching them off, which is the state FindUsable
 * looks for. The use counts in uses_ link Reuse to ReleaseLater, and the routine begun in Start
 * runs Purge at a fixed period.
 */
#include "game/framework/GameObjectPool.h"

#include "engine/core/Debug.h"

eng::GameObject* GameObjectPool::CreateObject(const std::string& key, const eng::GameObject* prefab,
                                              const eng::Vector3& position, const eng::Quaternion& rotation,
                                              eng::Transform* parent) {
    if (eng::GameObject* o = FindUsable(key)) {
        Reuse(o, position, rotation, parent);
        return o;
    }
    // A template is needed just for a new copy, so a null one is accepted while the key still has
    // a free object.
    if (!prefab) {
        eng::Debug::LogError("GameObjectPool: no template for the key \"" + key + "\"");
        return nullptr;
    }
    eng::GameObject* o = eng::Instantiate(prefab, position, rotation, parent);
    if (o) Add(key, o);
    return o;
}

eng::GameObject* GameObjectPool::CreateObject(const std::string& key, const eng::GameObject* prefab,
                                              const eng::Vector3& position, const eng::Quaternion& rotation) {
    return CreateObject(key, prefab, position, rotation, nullptr);
}

eng::GameObject* GameObjectPool::CreateObject(const std::string& key, const eng::GameObject* prefab,
                                              const eng::Vector3& position) {
    return CreateObject(key, prefab, position, eng::Quaternion(1, 0, 0, 0), nullptr);
}

// The template's name becomes the key, so two templates with the same name share one list and may
// be handed each other's copies.
eng::GameObject* GameObjectPool::CreateObject(const eng::GameObject* prefab, const eng::Vector3& position,
                                              eng::Transform* parent) {
    return CreateObject(prefab ? prefab->name() : std::string(), prefab, position, eng::Quaternion(1, 0, 0, 0),
                        parent);
}

eng::GameObject* GameObjectPool::CreateObject(const eng::GameObject* prefab, const eng::Vector3& position) {
    return CreateObject(prefab, position, nullptr);
}

eng::GameObject* GameObjectPool::CreateObjectScale(const std::string& key, const eng::GameObject* prefab,
                                                   const eng::Vector3& position, const eng::Quaternion& rotation,
                                                   eng::Transform* parent, const eng::Vector3& scale) {
    eng::GameObject* o = CreateObject(key, prefab, position, rotation, parent);
    // Set after the parent is in place, since the scale is local to it. Plain CreateObject sets no
    // scale, so a reused object is not reset to its template's scale there.
    if (o) o->transform()->set_localScale(scale);
    return o;
}

eng::GameObject* GameObjectPool::FindUsable(const std::string& key) {
    auto it = cache_.find(key);
    if (it == cache_.end()) return nullptr;
    std::vector<Entry>& list = it->second;
    for (size_t i = 0; i < list.size();) {
        eng::GameObject* o = list[i].object.get();
        if (!o) {
            uses_.erase(list[i].id);
            // The next entry slides into slot i, so i must not advance here.
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // One given back and destroyed in the same frame is gone at its end: handed out, it would
        // take along whatever its new user put on it, such as the food a new slice was cut from.
        if (!o->activeSelf() && !o->destroyRequested()) return o;
        ++i;
    }
    return nullptr;
}

void GameObjectPool::Add(const std::string& key, eng::GameObject* object) {
    if (!eng::IsAlive(object)) return;
    cache_[key].push_back(Entry{eng::Ref<eng::GameObject>(object), object->GetInstanceID()});
    // A new object starts at count 0; if its id is already known, the existing count is kept.
    uses_.try_emplace(object->GetInstanceID(), 0);
}

void GameObjectPool::MyDestory(eng::GameObject* object) {
    if (eng::IsAlive(object)) object->SetActive(false);
}

void GameObjectPool::MyDestory(eng::GameObject* object, float delay) {
    if (eng::IsAlive(object)) StartCoroutine(ReleaseLater(eng::Ref<eng::GameObject>(object), delay));
}

void GameObjectPool::MyDestory_Key(const std::string& key) {
    auto it = cache_.find(key);
    if (it == cache_.end()) return;
    // The entries stay in the list, so the whole key becomes reusable at once; dead references are
    // passed over by the check in MyDestory.
    for (const Entry& e : it->second) MyDestory(e.object.get());
}

void GameObjectPool::Awake() {
    // At once rather than on the first frame: a pool made while a start-up scene is active must not
    // go down with it before it has run.
    eng::DontDestroyOnLoad(gameObject());
}

void GameObjectPool::Start() { StartCoroutine(PurgeForever()); }

void GameObjectPool::Reuse(eng::GameObject* o, const eng::Vector3& position, const eng::Quaternion& rotation,
                           eng::Transform* parent) {
    // Raising the count cancels any delayed release still waiting from the previous use.
    ++uses_[o->GetInstanceID()];
    eng::Transform* t = o->transform();
    t->set_position(position);
    t->set_rotation(rotation);
    // The world pose is set before this call, and true keeps it through the change of parent.
    // Activation comes last, so the object wakes at its new place.
    t->SetParent(parent, true);
    o->SetActive(true);
}

eng::Routine GameObjectPool::ReleaseLater(eng::Ref<eng::GameObject> object, float delay) {
    const uint64_t id = object->GetInstanceID();
    auto pooled = uses_.find(id);
    // The count is sampled before the wait. For example, a release asked for at count 0 does
    // nothing if the object was reused meanwhile and now stands at 1.
    const uint32_t use = pooled == uses_.end() ? 0 : pooled->second;
    co_await eng::WaitForSeconds(delay);
    if (!object) co_return;
    pooled = uses_.find(id);
    // An object with no count, such as one that was never pooled, has no later use to protect and
    // is simply deactivated.
    if (pooled == uses_.end() || pooled->second == use) object->SetActive(false);
}

eng::Routine GameObjectPool::PurgeForever() {
    for (;;) {
        co_await eng::WaitForSeconds(kPurgePeriod);
        Purge();
    }
}

void GameObjectPool::Purge() {
    for (auto& [key, list] : cache_)
        std::erase_if(list, [this](const Entry& e) {
            eng::GameObject* o = e.object.get();
            // Dead entries are left for FindUsable to drop; active ones are in use and must stay
            // listed to be found again later.
            if (!o || o->activeSelf()) return false;
            uses_.erase(e.id);
            eng::Destroy(o);
            return true;
        });
}
