/*
 * Holds one item inside a block. PutInIce makes the item a child of the block, shrinks it and
 * stops it being dragged; it leaves either through Break, which hands it back to the scene, or
 * through ThrowAwayFrozen, which passes the block's own OnInTrash on to it. Both ways clear
 * icedGoods_.
 */
#include "game/quest/DD_Ice.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/DelayToInvoke.h"
#include "game/framework/GameObjectPool.h"
#include "game/interaction/MyGlobal.h"
#include "game/quest/DD_ColdVessel.h"
#include "game/quest/SmokePuff.h"

namespace {
// The largest uniform scale at which an item of size (w, h) fits a room of size (W, H), never above
// 1; an item without size keeps scale 1.
float FitScale(const eng::Vector2& room, const eng::Vector2& item) {
    if (item.x <= 0 || item.y <= 0) return 1;
    // A room of 2 by 1 and an item of 4 by 1 give min(0.5, 1) = 0.5; an item of 1 by 0.5 gives 2,
    // which is cut to 1.
    return std::clamp(std::min(room.x / item.x, room.y / item.y), 0.0f, 1.0f);
}

eng::Vector2 SizeOf(eng::BoxCollider* c) { return c ? eng::Vector2(c->bounds().size) : eng::Vector2(0, 0); }
}  // namespace

void DD_Ice::Start() {
    Toys::Start();
    if (childPoint) rangeColl.Reset(childPoint->gameObject()->GetComponent<eng::BoxCollider2D>());
    if (!rangeColl) eng::Debug::LogError("DD_Ice on " + gameObject()->name() + ": childPoint needs a 2D box collider");
    MyOnTouchClick.Add(this, [this] {
        eng::Ref<DD_Ice> self(this);
        // The cold place is checked one frame after the tap, against the receptor the block is in
        // by then.
        StartCoroutine(DelayToInvoke::DelayToInvokeFrame(
            [self] {
                if (self && !self->InColdPlace()) self->Break();
            },
            1));
    });
    OnInTrash.Add(this, [this] { ThrowAwayFrozen(); });
}

bool DD_Ice::InColdPlace() const { return parentVessel && dynamic_cast<DD_ColdVessel*>(parentVessel.get()); }

void DD_Ice::PutInIce(Goods* g) {
    icedGoods_.Reset(g);
    const eng::Vector2 room = rangeColl ? rangeColl->bounds().size() : eng::Vector2(0, 0);
    const float s = rangeColl ? FitScale(room, SizeOf(g->this_Coll())) : 1;
    // A tween still running would overwrite the scale and position set below.
    g->KillTweens();
    g->set_ThisSortingOrder(0);
    eng::Transform* t = g->transform();
    t->SetParent(transform());
    t->set_localScale({s, s, 1});
    t->set_localPosition(childPoint ? childPoint->localPosition() : eng::Vector3(0, 0, 0));
    g->SetCanDrag(false);
}

void DD_Ice::Break() {
    eng::BoxCollider* coll = this_Coll();
    const eng::Vector3 centre = coll ? coll->bounds().center : transform()->position();
    PlaySmokePuff(centre);
    if (Goods* g = icedGoods_.get()) {
        g->scaleTween.Kill();
        g->scaleTween = eng::DOScale(g->transform(), g->startScale, kFreeSeconds);
        // The item must leave the block before CollectThis, or it would go into the pool as the
        // block's child.
        g->transform()->SetParent(MyGlobal::Instance()->ActiveScene_Tf());
        g->SetCanDrag(true);
        g->HitVessel();
    }
    icedGoods_.Reset();
    CollectThis();
}

void DD_Ice::ThrowAwayFrozen() {
    Goods* g = icedGoods_.get();
    // Cleared before the event runs, so its handlers already find the block empty.
    icedGoods_.Reset();
    if (g) g->OnInTrash.Invoke();
}

void DD_Ice::CollectThis() {
    OutVessel(true);
    GameObjectPool::Instance()->MyDestory(gameObject());
}

void DD_Ice::Reflect(eng::FieldTable<DD_Ice>& t) {
    t.Inherit<Toys>();
    t.Field("childPoint", &DD_Ice::childPoint);
}
