/*
 * Enabling starts a timer on the shared routine host; when it runs out, Dispose raises onCollect
 * and removes the object as destroyType says. Disabling clears the listeners and, except for the
 * destroy kind, stops the timer.
 */
#include "game/framework/Effect.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "game/framework/CoroutineUtils.h"
#include "game/framework/DelayToInvoke.h"
#include "game/framework/GameObjectPool.h"

void Effect::OnEnable() { DelayDestroy(destroyType, delayTime); }

void Effect::OnDisable() {
    // A pending destruction still happens; the other kinds start afresh when enabled again.
    if (destroyType != DestroyType::destroy) CoroutineUtils::StopCorounine_z(hide_Coro);
    onCollect.Clear();
}

void Effect::DelayDestroy(DestroyType type, float delay) {
    destroyType = type;
    delayTime = delay;
    CoroutineUtils::StopCorounine_z(hide_Coro);
    // The host can outlive this effect, so the routine holds a Ref and does nothing once the
    // effect is gone.
    eng::Ref<Effect> self(this);
    hide_Coro = CoroutineUtils::StartCoroutine_z(DelayToInvoke::DelayToInvokeDo(
        [self] {
            if (self) self->Dispose();
        },
        delay));
}

void Effect::Dispose() {
    // Comes before the removal, because hiding the object leads to OnDisable, which clears the
    // listeners.
    onCollect.Invoke();
    switch (destroyType) {
        case DestroyType::gameobjectPoolCollect: GameObjectPool::Instance()->MyDestory(gameObject()); break;
        case DestroyType::destroy: eng::Destroy(gameObject()); break;
        case DestroyType::justHide: gameObject()->SetActive(false); break;
    }
}

void Effect::Reflect(eng::FieldTable<Effect>& t) {
    t.Field("destroyType", &Effect::destroyType);
    t.Field("delayTime", &Effect::delayTime);
}
