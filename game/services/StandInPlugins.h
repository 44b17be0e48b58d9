#pragma once
#include <memory>

#include "engine/core/FieldTableFwd.h"
#include "game/framework/MonoSingleton.h"

class SdkWorker;

// The thread the desktop's stand-ins for the native plug-ins (utilities, alert view, user
// centre) call back on, one for the world, living across scene loads. What they report reaches
// the game through the main-thread queue, as a native callback handed to the main thread would.
class StandInPlugins : public MonoSingleton<StandInPlugins> {
public:
    // Null (logged) in a world without a main-thread queue.
    static SdkWorker* Thread();

    void Init() override;
    void OnDestroy() override;
    static void Reflect(eng::FieldTable<StandInPlugins>&) {}

private:
    std::unique_ptr<SdkWorker> worker_;
};
