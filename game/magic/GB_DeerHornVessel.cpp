#include "game/magic/GB_DeerHornVessel.h"

#include "engine/core/FieldTable.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/FindHelper.h"
#include "game/framework/GameObjectPool.h"
#include "game/framework/MyUtil.h"
#include "game/interaction/Goods.h"
#include "game/interaction/MyGlobal.h"
#include "game/kit/LToolStates.h"

namespace {
// The receptor an item lies in; before its own set-up has run, the nearest one above it.
Vessel* HolderOf(const Goods* g) {
    if (g->isInit) return g->parentVessel.get();
    const eng::Transform* parent = g->transform()->parent();
    return parent ? parent->gameObject()->GetComponentInParent<Vessel>() : nullptr;
}
}  // namespace

GB_DeerHornVessel::GB_DeerHornVessel() {
    putInEase = eng::Ease::OutQuad;
    onlyInclude = true;
    Mytitle = _MyTitleEnum::DeerHorn;
    maxCount = 1;
}

void GB_DeerHornVessel::Reflect(eng::FieldTable<GB_DeerHornVessel>& t) {
    t.Inherit<Vessel>();
    t.Field("deerHornObj", &GB_DeerHornVessel::deerHornObj)
        .Field("foodList", &GB_DeerHornVessel::foodList)
        .Field("forwardTf", &GB_DeerHornVessel::forwardTf)
        .Field("backTf", &GB_DeerHornVessel::backTf)
        .Field("downVessel", &GB_DeerHornVessel::downVessel);
}

void GB_DeerHornVessel::Start() {
    Vessel::Start();
    onChildAdded.Add(this, [this](Goods* horn) { Placed(horn); });
    // The opening waits for the landing's own end, which also comes when the landing was cut short.
    onChildAddedFin.Add(this, [this](Goods* horn) { Settled(horn); });
    const bool used = LToolStates::Get(LToolsEnum::DeerHorn) == LToolStatesEnum::WasUsed;
    if (deerHornObj) deerHornObj->SetActive(used);
    if (!used) {
        for (const eng::Ref<Goods>& g : foodList)
            if (g) g->startInVessel = true;
        return;
    }
    StepItemsDown();
    if (forwardTf) forwardTf->gameObject()->SetActive(false);
    if (backTf) backTf->gameObject()->SetActive(true);
    SetVesselCanUse(false);
}

void GB_DeerHornVessel::Placed(Goods* horn) {
    if (horn) horn->SetCanDrag(false);
    SetVesselCanUse(false);
    LToolStates::Set(LToolsEnum::DeerHorn, LToolStatesEnum::WasUsed);
}

void GB_DeerHornVessel::Settled(Goods* horn) {
    // The proxy is carried out of the tool bar at the camera's own depth; at rest it lies on the
    // receptor's plane, where it is drawn.
    if (horn) MyUtil::SetLocalZ(horn->transform(), 0);
    if (eng::GameObject* effect = MyGlobal::Instance()->StarColor_Effect()) {
        eng::Vector3 at = transform()->position();
        if (const eng::BoxCollider* box = horn ? horn->this_Coll() : nullptr) at.y += box->bounds().extents().y;
        GameObjectPool::Instance()->CreateObject(effect, at);
    }
    if (forwardTf) {
        eng::Ref<eng::GameObject> wall(forwardTf->gameObject());
        eng::DOLocalMoveY(forwardTf.get(), kWallOpenLocalY, kWallSeconds)
            .SetEase(eng::Ease::Linear)
            .SetDelay(kWallDelay)
            .OnComplete([wall] {
                if (wall) wall->SetActive(false);
            });
    }
    StepItemsDown();
    if (backTf) backTf->gameObject()->SetActive(true);
}

// Only what the step itself holds goes down: an item in a doll's hand or on another item goes
// with its holder. Each is counted out of the step before the lower receptor takes it.
void GB_DeerHornVessel::StepItemsDown() {
    if (!forwardTf || !downVessel) return;
    eng::Transform* stepTf = FindHelper::FindChild(forwardTf.get(), kStepName);
    Vessel* step = stepTf ? stepTf->gameObject()->GetComponent<Vessel>() : nullptr;
    if (!step) return;
    std::vector<eng::Ref<Goods>> lying;
    for (Goods* g : step->gameObject()->GetComponentsInChildren<Goods>())
        if (HolderOf(g) == step) lying.emplace_back(g);
    for (const eng::Ref<Goods>& g : lying) {
        if (!g) continue;
        if (g->parentVessel) g->OutVessel(true);
        downVessel->InVessel(g.get());
    }
}
