#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "game/framework/MonoSingleton.h"

// Reuse of objects made from templates, by key (as a rule the template's name). An inactive entry
// (its own flag) that is not being destroyed is free; giving an object back only deactivates it.
// Every kPurgePeriod seconds the free entries are destroyed, so bursts do not keep memory;
// references others still hold to them then test dead. Survives engine-scene loads.
class GameObjectPool : public MonoSingleton<GameObjectPool> {
public:
    static constexpr float kPurgePeriod = 30;

    static void Reflect(eng::FieldTable<GameObjectPool>&) {}

    // A free object of the key moved to the pose and parent (keeping that world pose) and activated,
    // else a new copy of the template there, registered under the key.
    eng::GameObject* CreateObject(const std::string& key, const eng::GameObject* prefab, const eng::Vector3& position,
                                  const eng::Quaternion& rotation, eng::Transform* parent);
    eng::GameObject* CreateObject(const std::string& key, const eng::GameObject* prefab, const eng::Vector3& position,
                                  const eng::Quaternion& rotation);
    eng::GameObject* CreateObject(const std::string& key, const eng::GameObject* prefab, const eng::Vector3& position);
    eng::GameObject* CreateObject(const eng::GameObject* prefab, const eng::Vector3& position, eng::Transform* parent);
    eng::GameObject* CreateObject(const eng::GameObject* prefab, const eng::Vector3& position);
    eng::GameObject* CreateObjectScale(const std::string& key, const eng::GameObject* prefab,
                                       const eng::Vector3& position, const eng::Quaternion& rotation,
                                       eng::Transform* parent, const eng::Vector3& scale);

    // The first free entry of the key; entries destroyed elsewhere are dropped on the way.
    eng::GameObject* FindUsable(const std::string& key);
    void Add(const std::string& key, eng::GameObject* object);

    // Gives the object back (deactivates it).
    void MyDestory(eng::GameObject* object);
    // Gives it back after delay seconds of game time, unless by then it died or was handed out again.
    void MyDestory(eng::GameObject* object, float delay);
    void MyDestory_Key(const std::string& key);

    void Awake() override;
    void Start() override;

private:
    struct Entry {
        eng::Ref<eng::GameObject> object;
        uint64_t id = 0;
    };

    void Reuse(eng::GameObject* o, const eng::Vector3& position, const eng::Quaternion& rotation,
               eng::Transform* parent);
    eng::Routine ReleaseLater(eng::Ref<eng::GameObject> object, float delay);
    eng::Routine PurgeForever();
    void Purge();

    std::unordered_map<std::string, std::vector<Entry>> cache_;
    // How often each pooled object (by instance id) has been handed out; a delayed release acts
    // only on the use it was asked for.
    std::unordered_map<uint64_t, uint32_t> uses_;
};
