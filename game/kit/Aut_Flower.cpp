/*
 * Takes one plant from its grow animation to its picking. The patch stands it and calls
 * PlayGrowAnim; when that animation completes, OnAnimComplete starts the finishing one and unlocks
 * the spawner, whose onCreateSth then calls Pick. grownIn_ carries the completion over to Start,
 * so either may come first. Tools ask for the next stage through CreatFlower, which hands valid
 * requests to the patch.
 */
#include "game/kit/Aut_Flower.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/framework/CoroutineUtils.h"
#include "game/framework/DelayToInvoke.h"
#include "game/framework/GameObjectPool.h"
#include "game/interaction/MyGlobal.h"
#include "game/kit/Aut_FlowerLand.h"
#include "game/kit/DragToCreateSth.h"
#include "game/kit/FlowerFoodTag.h"

void Aut_Flower::Awake() {
    EnsureFoodTag(gameObject(), FoodEnum::flower);
    UAC.Reset(GetComponentInChildren<eng::Armature>(true));
    if (UAC)
        UAC->AddEventListener(eng::AnimationEvent::kComplete,
                              [this](const eng::AnimationEvent& e) { OnAnimComplete(e); }, this);
}

void Aut_Flower::Start() {
    flowerLand.Reset(GetComponentInParent<Aut_FlowerLand>());
    dragToCreate.Reset(GetComponent<DragToCreateSth>());
    if (!dragToCreate) return;
    dragToCreate->onCreateSth = [this] { Pick(); };
    // A grow animation that already ended (a zero-length one) must not leave the plant locked.
    dragToCreate->SetCanDrag(grownIn_);
}

void Aut_Flower::CreatFlower(FlowerStates nextStates) {
    if (!flowerLand) return;
    // The stage is read from the patch, not kept on the plant, so a repeated request fails: once
    // the patch is growing, another growing is dropped.
    const FlowerStates now = flowerLand->nowStates;
    if ((nextStates == FlowerStates::growing && now == FlowerStates::seeding) ||
        (nextStates == FlowerStates::grown && now == FlowerStates::growing))
        flowerLand->CreatFlower(nextStates);
}

void Aut_Flower::PlayGrowAnim() {
    if (UAC) UAC->FadeIn(growingAnimName, 0, 1);
}

void Aut_Flower::OnAnimComplete(const eng::AnimationEvent& e) {
    // The finishing animation reports completion too; without this test it would be faded in again
    // each time it ended.
    if (e.animationName != growingAnimName) return;
    UAC->FadeIn(finishAnimName, kFinishFade, isGrownPause ? 1 : 0);
    grownIn_ = true;
    if (dragToCreate) dragToCreate->SetCanDrag(true);
}

// Frees the patch at once but keeps the hidden plant for kPickedLifetime, 1 second, before
// destroying it. The star effect appears at the collider's centre, or at the plant's position when
// it has no box.
void Aut_Flower::Pick() {
    const auto* box = GetComponent<eng::BoxCollider>();
    const eng::Vector3 centre = box ? box->bounds().center : transform()->position();
    if (const eng::GameObject* star = MyGlobal::Instance()->StarColor_Effect())
        GameObjectPool::Instance()->CreateObject(star->name(), star, centre);
    if (flowerLand) flowerLand->ResetLand();
    gameObject()->SetActive(false);
    // The patch may already stand a new seedling by then; only this plant goes.
    eng::Ref<eng::GameObject> self(gameObject());
    // The wait runs through CoroutineUtils, not on this plant, which has just been switched off.
    CoroutineUtils::StartCoroutine_z(DelayToInvoke::DelayToInvokeDo(
        [self] {
            // The patch still refers to the picked plant and destroys it when a new one is stood,
            // so quick sowing may have removed it already.
            if (self) eng::Destroy(self.get());
        },
        kPickedLifetime));
}

void Aut_Flower::Reflect(eng::FieldTable<Aut_Flower>& t) {
    t.Field("growingAnimName", &Aut_Flower::growingAnimName)
        .Field("finishAnimName", &Aut_Flower::finishAnimName)
        .Field("isGrownPause", &Aut_Flower::isGrownPause);
}
