#pragma once
#include <string>
#include <typeinfo>

#include "engine/core/Debug.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/World.h"

std::string SingletonTypeName(const std::type_info& type);

// Base of the game's managers. Instance is the remembered object, else an active object of the
// class in the loaded scenes, else a new object "Singleton of <class>" in the active scene; Init
// runs after each such resolution. Whether the object survives scene loads is each class's choice.
template <class T>
class MonoSingleton : public eng::MonoBehaviour {
public:
    static T* Instance() {
        if (T* known = instance_.get()) return known;
        T* found = eng::FindObjectOfType<T>();
        if (!found) {
            eng::Debug::LogError("Instance----------->");
            eng::GameObject* go = eng::GameObject::Create("Singleton of " + SingletonTypeName(typeid(T)));
            found = go->AddComponent<T>();
        }
        instance_.Reset(found);
        found->Init();
        return found;
    }
    // True while a live instance is remembered (asking for Instance would not create one).
    static bool HasInstance() { return static_cast<bool>(instance_); }

    virtual void Init() {}

private:
    static inline eng::Ref<T> instance_;
};
