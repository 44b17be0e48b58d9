#pragma once
#include "engine/time/Routine.h"
#include "game/framework/CoroutineHelper.h"

// Starts and stops routines on the shared host (CoroutineHelper), so that they keep running when
// the caller is switched off or destroyed. Such a routine must test its targets for life (Ref).
class CoroutineUtils {
public:
    static eng::RoutineHandle StartCoroutine_z(eng::Routine routine) {
        return CoroutineHelper::StartCoroutineStatic(std::move(routine));
    }
    static void StopCorounine_z(const eng::RoutineHandle& handle) { CoroutineHelper::StopCoroutineStatic(handle); }
};
