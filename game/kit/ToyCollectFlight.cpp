/*
 * Takes a collected object into the tool bar in three timed stages. Fly wraps the object, starts
 * the sparkle and the growth, and schedules StartFlight. StartFlight swaps the sparkle for a trail
 * and adds a Move_Star aimed at the bar, whose onMoveFinished calls Arrive. The later stages hold
 * eng::Ref handles and test them before use, since the objects may be gone by then.
 */
#include "game/kit/ToyCollectFlight.h"

#include "engine/data/Resources.h"
#include "engine/render/SortingGroup.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/CoroutineUtils.h"
#include "game/framework/DelayToInvoke.h"
#include "game/framework/GameObjectPool.h"
#include "game/interaction/MyGlobal.h"
#include "game/kit/Move_Star.h"
#include "game/kit/LToolStates.h"
#include "game/kit/LToolsBar.h"

namespace {

// The handles are tested one by one: the trail is empty when its template did not load, and the
// item must reach the bar all the same.
void Arrive(const eng::Ref<eng::GameObject>& wrapper, const eng::Ref<eng::GameObject>& trail, LToolsEnum tool) {
    if (trail) GameObjectPool::Instance()->MyDestory(trail.get(), ToyCollectFlight::kTrailLinger);
    // A puzzle may have used the item up during the flight; then it has no slot to go to.
    if (LToolStates::Get(tool) == LToolStatesEnum::IsUsing) LToolsBar::Instance()->PutInBar(tool);
    if (wrapper) wrapper->SetActive(false);
}

void StartFlight(const eng::Ref<eng::GameObject>& wrapper, const eng::Ref<eng::GameObject>& sparkle, LToolsEnum tool) {
    // This comes before the wrapper test, so that the sparkle is released even when the wrapper is
    // gone.
    if (sparkle) GameObjectPool::Instance()->MyDestory(sparkle.get());
    if (!wrapper) return;
    eng::Transform* w = wrapper->transform();
    eng::Ref<eng::GameObject> trail;
    if (const auto* trailTemplate = eng::Resources::Load<eng::GameObject>(ToyCollectFlight::kTrailTemplate))
        trail.Reset(GameObjectPool::Instance()->CreateObject(trailTemplate, w->position(), w));
    Move_Star* mover = wrapper->AddComponent<Move_Star>();
    mover->target_Tf.Reset(LToolsBar::Instance()->FlyTarget());
    mover->onMoveFinished.Add(mover, [wrapper, trail, tool] { Arrive(wrapper, trail, tool); });
}

}  // namespace

eng::GameObject* ToyCollectFlight::Fly(eng::GameObject* object, const eng::Vector3& centre, LToolsEnum tool) {
    eng::GameObject* wrapper = eng::GameObject::Create(eng::EnumName(tool), MyGlobal::Instance()->ActiveScene_Tf());
    // The wrapper is placed before the object is parented to it, so that the growth spreads from
    // the given centre and not from the object's own origin.
    wrapper->transform()->set_position(centre);
    wrapper->AddComponent<eng::SortingGroup>()->sortingOrder = kWrapperOrder;
    object->transform()->SetParent(wrapper->transform(), true);
    eng::Ref<eng::GameObject> sparkle;
    if (eng::GameObject* effect = MyGlobal::Instance()->ShowSpecial_Effect())
        sparkle.Reset(GameObjectPool::Instance()->CreateObject(effect, centre, wrapper->transform()));
    // The growth ends after 0.4 s and the flight starts after 1 s, so the object rests at full
    // size for about 0.6 s.
    eng::DOScale(wrapper->transform(), kGrowScale, kGrowSeconds);
    eng::Ref<eng::GameObject> held(wrapper);
    // On the shared host: the flight starts even when the room was left meanwhile.
    CoroutineUtils::StartCoroutine_z(DelayToInvoke::DelayToInvokeDo([held, sparkle, tool] { StartFlight(held, sparkle, tool); },
                                                                    kFlightDelay));
    return wrapper;
}
