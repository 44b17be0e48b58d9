#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/time/Routine.h"
#include "game/framework/MonoSingleton.h"

// The shared routine host: routines started here run on regardless of the object that asked for
// them. The host survives engine-scene loads, so work started during start-up is not dropped when
// "Loading" or "Start" is unloaded.
class CoroutineHelper : public MonoSingleton<CoroutineHelper> {
public:
    static void Reflect(eng::FieldTable<CoroutineHelper>&) {}

    static eng::RoutineHandle StartCoroutineStatic(eng::Routine routine);
    static void StopCoroutineStatic(const eng::RoutineHandle& handle);

    void Init() override;
};
