#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

// The component T on its own object `name`, which survives scene loads: made on first use and
// remembered in `known`, which goes dead with the world so the next world makes its own.
template <class T>
T* PersistentInstance(const char* name, eng::Ref<T>& known) {
    if (T* found = known.get()) return found;
    eng::GameObject* go = eng::GameObject::Create(name);
    eng::World::Current().DontDestroyOnLoad(go);
    known.Reset(go->AddComponent<T>());
    return known.get();
}
