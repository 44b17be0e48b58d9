#include "game/services/StandInPlugins.h"

#include "game/framework/SdkWorker.h"

void StandInPlugins::Init() {
    if (worker_) return;
    eng::World::Current().DontDestroyOnLoad(gameObject());
    if (eng::MainThreadQueue* queue = SdkWorker::MainThreadOfWorld("StandInPlugins"))
        worker_ = std::make_unique<SdkWorker>(*queue);
}

void StandInPlugins::OnDestroy() { worker_.reset(); }

SdkWorker* StandInPlugins::Thread() { return Instance()->worker_.get(); }
