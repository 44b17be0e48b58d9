#include "game/services/LoadingCpManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

LoadingCpManager* LoadingCpManager::Instance() {
    if (LoadingCpManager* known = instance_.get()) return known;
    eng::GameObject* go = eng::GameObject::Create("LoadingCPManager");
    eng::World::Current().DontDestroyOnLoad(go);
    instance_.Reset(go->AddComponent<LoadingCpManager>());
    return instance_.get();
}

void LoadingCpManager::DoInit() {
    initRequested_ = true;
    eng::Debug::Log("LoadingCpManager: loading-screen promotion list /loadingcp/config requested");
}
