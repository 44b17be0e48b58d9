/*
 * Lands a dropped item and then burns it. HowDoInVessel moves it to its end point and raises
 * onChildAddedFin when the move is over; the listener from Start answers with Burn, which makes
 * the bat and the smoke and then invokes the item's OnInTrash.
 */
#include "game/quest/DD_MagmaVessel.h"

#include <algorithm>

#include "engine/core/FieldTable.h"
#include "engine/data/Resources.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/GameObjectPool.h"
#include "game/interaction/Goods.h"
#include "game/interaction/HitSth.h"
#include "game/interaction/MyGlobal.h"
#include "game/quest/DD_FireBat.h"
#include "game/quest/SmokePuff.h"

void DD_MagmaVessel::Reflect(eng::FieldTable<DD_MagmaVessel>& t) {
    t.Inherit<Vessel>();
    t.Field("fireBat", &DD_MagmaVessel::fireBat);
}

void DD_MagmaVessel::Start() {
    Vessel::Start();
    onChildAddedFin.Add(this, [this](Goods* g) {
        if (g) Burn(g);
    });
}

void DD_MagmaVessel::HowDoInVessel(Goods* inGoods, const eng::Vector3& dropPos) {
    const eng::Vector3 end = GetEndPosInVessel(inGoods, dropPos);
    HitSth::SortingGoods(this, end, inGoods);
    eng::Transform* t = inGoods->transform();
    // Only the distance in x and y counts: 0.5 units take 0.1 s, while 3 units would take 0.6 s
    // and are cut to 0.2 s.
    const float seconds = std::min(glm::length(eng::Vector2(end - t->localPosition())) / kLandSpeed, kMaxLandSeconds);
    eng::Ref<DD_MagmaVessel> self(this);
    eng::Ref<Goods> item(inGoods);
    inGoods->move_Tween.Kill();
    inGoods->move_Tween = eng::DOLocalMove(t, end, seconds).OnComplete([self, item] {
        if (self && item) self->onChildAddedFin.Invoke(item.get());
    });
}

void DD_MagmaVessel::Burn(Goods* g) {
    const eng::Vector3 at = g->transform()->position();
    if (const eng::GameObject* prefab = fireBat.empty() ? nullptr : eng::Resources::Load<eng::GameObject>(fireBat)) {
        // The bat rises at the item's x and y but at the pool's own depth.
        eng::GameObject* bat = GameObjectPool::Instance()->CreateObject(
            prefab->name(), prefab, {at.x, at.y, transform()->position().z}, eng::Quaternion(1, 0, 0, 0),
            MyGlobal::Instance()->ActiveScene_Tf());
        if (DD_FireBat* b = bat ? bat->GetComponent<DD_FireBat>() : nullptr) b->PlayAnim();
    }
    eng::BoxCollider* box = g->this_Coll();
    PlaySmokePuff(box ? box->bounds().center : at);
    // Comes last, since its handlers may move or hide the item whose place the effects above use.
    g->OnInTrash.Invoke();
}
