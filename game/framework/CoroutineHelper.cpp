/*
 * Starting goes through Instance(), while stopping checks HasInstance() first, so a late stop does
 * not ask for a missing host.
 */
#include "game/framework/CoroutineHelper.h"

eng::RoutineHandle CoroutineHelper::StartCoroutineStatic(eng::Routine routine) {
    return Instance()->StartCoroutine(std::move(routine));
}

void CoroutineHelper::StopCoroutineStatic(const eng::RoutineHandle& handle) {
    if (HasInstance()) Instance()->StopCoroutine(handle);
}

void CoroutineHelper::Init() {
    eng::DontDestroyOnLoad(gameObject());
}
