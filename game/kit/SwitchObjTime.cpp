/*
 * Runs an endless coroutine, started on enable, that hides the whole list, shows one entry,
 * advances nowIndex and waits.
 */
#include "game/kit/SwitchObjTime.h"

#include "engine/time/Waits.h"

void SwitchObjTime::OnEnable() {
    // An empty list must not start the cycle, which takes nowIndex modulo the list's size.
    if (!objs.empty()) StartCoroutine(Cycle());
}

void SwitchObjTime::HideAllObjs() {
    for (auto& o : objs)
        if (o) o->SetActive(false);
}

eng::Routine SwitchObjTime::Cycle() {
    for (;;) {
        HideAllObjs();
        // The list is scene data; a resumed cycle never indexes past a shorter one.
        if (nowIndex < 0 || nowIndex >= static_cast<int>(objs.size())) nowIndex = 0;
        // A null entry still takes its turn, with nothing shown.
        if (auto& shown = objs[static_cast<size_t>(nowIndex)]) shown->SetActive(true);
        nowIndex = (nowIndex + 1) % static_cast<int>(objs.size());
        co_await eng::WaitForSeconds(duration);
    }
}

void SwitchObjTime::Reflect(eng::FieldTable<SwitchObjTime>& t) {
    t.Field("objs", &SwitchObjTime::objs).Field("duration", &SwitchObjTime::duration);
}
