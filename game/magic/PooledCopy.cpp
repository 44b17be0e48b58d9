/*
 * Joins the resource loader to the object pool for callers that hold only a path.
 */
#include "game/magic/PooledCopy.h"

#include "engine/core/Debug.h"
#include "engine/data/Resources.h"
#include "game/framework/GameObjectPool.h"

eng::GameObject* PooledCopy(const std::string& owner, const std::string& path, const eng::Vector3& position,
                            const eng::Quaternion& rotation, eng::Transform* parent) {
    const eng::GameObject* prefab = eng::Resources::Load<eng::GameObject>(path);
    if (!prefab) {
        eng::Debug::LogError(owner + ": no template \"" + path + "\"");
        return nullptr;
    }
    // The key is the prefab's name, not its path, so two paths whose prefabs share a name ask
    // under the same key.
    eng::GameObject* copy = GameObjectPool::Instance()->CreateObject(prefab->name(), prefab, position, rotation, parent);
    copy->SetActive(true);
    return copy;
}
