#pragma once
#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/time/RoutineHandle.h"

// How an effect object goes away when its time is up.
ENG_ENUM(EffectDestroyType, int, gameobjectPoolCollect, destroy, justHide)

// Timed self-disposal of effect objects: back to the pool, destroyed or hidden, delayTime after
// it was enabled. The timer runs on the shared host so it outlives the object's deactivation.
class Effect : public eng::MonoBehaviour {
public:
    using DestroyType = EffectDestroyType;

    DestroyType destroyType = DestroyType::gameobjectPoolCollect;
    float delayTime = 1;
    // Raised just before disposal; run-time listeners are dropped when the effect is disabled.
    eng::Event<> onCollect;
    eng::RoutineHandle hide_Coro;

    // Replaces the running timer.
    void DelayDestroy(DestroyType type, float delay);

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(eng::FieldTable<Effect>& t);

private:
    void Dispose();
};
