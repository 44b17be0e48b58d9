/*
 * Takes one relic into a statue's stand and turns the statue golden. Take locks the relic and the
 * stand on arrival; ChildAddedFin then records the relic as used, shows the golden look, sends a
 * glow up the plain one and asks the pan whether all relics are in. The state kept in LToolStates
 * is what Start reads to show a finished statue again.
 */
#include "game/magic/RM_Pan_LToolVessel.h"

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/GameObjectPool.h"
#include "game/interaction/Goods.h"
#include "game/kit/LToolStates.h"
#include "game/magic/PooledCopy.h"

void RM_Pan_LToolVessel::Reflect(eng::FieldTable<RM_Pan_LToolVessel>& t) {
    t.Inherit<Vessel_PRS>();
    t.Field("pan", &RM_Pan_LToolVessel::pan)
        .Field("toolsEnum", &RM_Pan_LToolVessel::toolsEnum)
        .Field("tarStatue", &RM_Pan_LToolVessel::tarStatue);
}

void RM_Pan_LToolVessel::Start() {
    Vessel_PRS::Start();
    onChildAdded.Add(this, [this](Goods* g) { Take(g); });
    onChildAddedFin.Add(this, [this](Goods* g) { ChildAddedFin(g); });
    // Children 1 and 2 are read, so at least three are needed. Without them both references stay
    // empty, and later uses test for that.
    if (tarStatue && tarStatue->childCount() > 2) {
        goldenStatue.Reset(tarStatue->GetChild(1)->gameObject());
        defStatueSR.Reset(tarStatue->GetChild(2)->gameObject()->GetComponent<eng::SpriteRenderer>());
    } else {
        eng::Debug::LogError("RM_Pan_LToolVessel " + gameObject()->name() + ": the statue needs a golden (child 1) and a plain (child 2) look");
    }
    // A used relic leaves the golden look on, the plain one off and the stand shut; otherwise it
    // is the other way round.
    const bool used = LToolStates::Get(toolsEnum) == LToolStatesEnum::WasUsed;
    if (goldenStatue) goldenStatue->SetActive(used);
    if (defStatueSR) defStatueSR->gameObject()->SetActive(!used);
    SetVesselCanUse(!used);
    // The stand's first child carries a picture of the relic, drawn from the start only when the
    // relic was used earlier.
    if (transform()->childCount() > 0)
        if (auto* relic = transform()->GetChild(0)->gameObject()->GetComponent<eng::SpriteRenderer>()) relic->set_enabled(used);
}

// The relic is held fast and the stand shut as soon as it is taken in, so it cannot be picked up
// again or dropped a second time while it settles.
void RM_Pan_LToolVessel::Take(Goods* goods) {
    if (goods) goods->SetCanDrag(false);
    SetVesselCanUse(false);
}

void RM_Pan_LToolVessel::ChildAddedFin(Goods* goods) {
    // The stored state guards against a second run, which would repeat the glow and ask the pan
    // again.
    if (LToolStates::Get(toolsEnum) == LToolStatesEnum::WasUsed) return;
    if (goods) goods->SetCanDrag(false);
    SetVesselCanUse(false);
    // Must come before DecideAllUnlock, which reads this state through AllRelicsUsed; in the other
    // order the last relic would not be counted.
    LToolStates::Set(toolsEnum, LToolStatesEnum::WasUsed);
    // The golden look comes on while the plain one is still there; Glow hides the plain one when
    // its sweep ends.
    if (goldenStatue) goldenStatue->SetActive(true);
    Glow();
    if (pan) pan->DecideAllUnlock(kUnlockDelay);
}

void RM_Pan_LToolVessel::Glow() {
    if (!pan || !defStatueSR) return;
    eng::Transform* plain = defStatueSR->transform();
    eng::GameObject* glow = PooledCopy("RM_Pan " + pan->gameObject()->name(), pan->statueShowEffect, plain->position(),
                                       eng::Quaternion(1, 0, 0, 0), plain);
    // With no glow there is no completion callback to hide the plain look, so it is hidden right
    // away.
    if (!glow) {
        plain->gameObject()->SetActive(false);
        return;
    }
    // Extents are half the size, so an extent of 0.8 gives a sweep of 1.6.
    const float height = defStatueSR->bounds().extents().y * 2;
    // Either object may be gone before the tween ends, so the callback holds references and tests
    // each by itself.
    eng::Ref<eng::GameObject> glowRef(glow);
    eng::Ref<eng::GameObject> plainRef(plain->gameObject());
    eng::DOLocalMoveY(glow->transform(), height, kGlowSeconds).SetEase(eng::Ease::Linear).OnComplete([glowRef, plainRef] {
        if (plainRef) plainRef->SetActive(false);
        // The glow goes back through the pool it is shared from.
        if (glowRef) GameObjectPool::Instance()->MyDestory(glowRef.get());
    });
}
