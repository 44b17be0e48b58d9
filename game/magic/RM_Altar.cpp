/*
 * Swaps an item that has landed here for a ball, and after kBallSeconds brings the item back.
 * ChildAdd makes the ball, hides the item and leaves the undoing to a delayed lambda on the shared
 * routine host. The lambda holds Refs to what it restores and nothing of the altar, so it does not
 * need the altar to still exist.
 */
#include "game/magic/RM_Altar.h"

#include <vector>

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "game/framework/CoroutineUtils.h"
#include "game/framework/DelayToInvoke.h"
#include "game/framework/GameObjectPool.h"
#include "game/interaction/Goods.h"
#include "game/interaction/IChara.h"
#include "game/interaction/MyGlobal.h"
#include "game/magic/PooledCopy.h"

namespace {
// World centre of the item's box, or its pivot when it has no box.
eng::Vector3 ColliderCentre(Goods* goods) {
    if (const eng::BoxCollider* box = goods->this_Coll()) return box->bounds().center;
    return goods->transform()->position();
}

// The item stays active while it is a ball: a pooled item switched off would count as free and could
// be handed out again meanwhile. It is drawn by nothing and takes no touch instead.
std::vector<eng::Ref<eng::Renderer>> Hide(Goods* goods) {
    std::vector<eng::Ref<eng::Renderer>> hidden;
    for (eng::Renderer* r : goods->gameObject()->GetComponentsInChildren<eng::Renderer>()) {
        // Renderers already off are not listed, so they stay off when the item returns.
        if (!r->enabled()) continue;
        r->set_enabled(false);
        hidden.emplace_back(r);
    }
    goods->SetCanDrag(false);
    return hidden;
}

void Smoke(const eng::Vector3& at) {
    if (eng::GameObject* smoke = MyGlobal::Instance()->Smoke_Food()) GameObjectPool::Instance()->CreateObject(smoke, at);
}
}  // namespace

void RM_Altar::Reflect(eng::FieldTable<RM_Altar>& t) {
    t.Inherit<Vessel>();
    t.Field("blackBallObj", &RM_Altar::blackBallObj);
}

void RM_Altar::Start() {
    Vessel::Start();
    onChildAddedFin.Add(this, [this](Goods* goods) { ChildAdd(goods); });
}

void RM_Altar::ChildAdd(Goods* goods) {
    if (!goods || goods->GetComponent<IChara>()) return;
    eng::GameObject* ball = PooledCopy("RM_Altar " + gameObject()->name(), blackBallObj, goods->transform()->position(),
                                       eng::Quaternion(1, 0, 0, 0), goods->transform()->parent());
    // The ball is made before the item is touched: if there is no template, the item stays visible
    // and can still be dragged.
    if (!ball) return;
    // Measured once, so both puffs come at the same spot even if the item moves meanwhile.
    const eng::Vector3 centre = ColliderCentre(goods);
    std::vector<eng::Ref<eng::Renderer>> hidden = Hide(goods);
    Smoke(centre);
    eng::Ref<Goods> item(goods);
    eng::Ref<eng::GameObject> ballRef(ball);
    CoroutineUtils::StartCoroutine_z(DelayToInvoke::DelayToInvokeDo(
        [item, ballRef, centre, hidden] {
            Smoke(centre);
            // Each Ref is tested by itself, so a ball that is already gone does not keep the item
            // hidden.
            if (ballRef) GameObjectPool::Instance()->MyDestory(ballRef.get());
            for (const eng::Ref<eng::Renderer>& r : hidden)
                if (r) r->set_enabled(true);
            if (item) item->SetCanDrag(true);
        },
        kBallSeconds));
}
