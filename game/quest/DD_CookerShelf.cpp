/*
 * Hangs items from a turning holder. PutInSth does the counting, ousting and parenting, while
 * HowDoInVessel starts the tweens that bring item and holder into place. Both reach the holder
 * through Holder(), which falls back to the shelf itself.
 */
#include "game/quest/DD_CookerShelf.h"

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/interaction/Goods.h"

DD_CookerShelf::DD_CookerShelf() {
    ObjInVessel = true;
    putInEase.reset();
    Mytitle = _MyTitleEnum::ddCooker;
}

void DD_CookerShelf::Start() {
    Vessel::Start();
    if (transform()->childCount() > 0) child.Reset(transform()->GetChild(0));
    else eng::Debug::LogError("DD_CookerShelf on " + gameObject()->name() + ": no holder child; items hang on the shelf itself");
}

eng::Transform* DD_CookerShelf::Holder() { return child ? child.get() : transform(); }

void DD_CookerShelf::ResetTilt() {
    childRotateTween.Kill();
    Holder()->set_localEulerAngles({0, 0, 0});
}

Goods* DD_CookerShelf::PutInSth(Goods* inGoods) {
    ++itemCount;
    eng::Transform* holder = Holder();
    Goods* ousted = nullptr;
    // A maxCount of -1 means no limit. With a maxCount of 1 and a count of 1, the new item makes
    // it 2 and the holder's first child is ousted.
    if (maxCount != -1 && itemCount > maxCount) {
        // An empty holder (or one holding only decoration first) has nothing to oust.
        if (holder->childCount() > 0) ousted = holder->GetChild(0)->GetComponent<Goods>();
        if (ousted) GetOutVessel(ousted);
    }
    // Stops a tilt still running for an earlier item and levels the holder before the new one is
    // attached.
    ResetTilt();
    inGoods->transform()->SetParent(holder);
    inGoods->parentVessel.Reset(this);
    inGoods->onInVessel.Invoke(this);
    onChildAdded.Invoke(inGoods);
    return ousted;
}

void DD_CookerShelf::HowDoInVessel(Goods* inGoods, const eng::Vector3&) {
    eng::Transform* t = inGoods->transform();
    t->SetParent(Holder());
    inGoods->set_ThisSortingOrder(0);
    const eng::Transform* point = t->Find("shelfPoint");
    // The opposite of the point's position brings the point to the holder's origin: for an
    // unscaled, unrotated item, a point at (0, 2, 0) gives the target (0, -2, 0).
    const eng::Vector3 target = point ? -point->localPosition() : eng::Vector3(0, 0, 0);
    inGoods->move_Tween.Kill();
    inGoods->move_Tween = eng::DOLocalMove(t, target, kHangSeconds);
    if (!point) return;
    inGoods->rotateTween.Kill();
    inGoods->rotateTween = eng::DOLocalRotate(t, {0, 0, 0}, kHangSeconds);
    childRotateTween.Kill();
    childRotateTween = eng::DOLocalRotate(Holder(), -point->localEulerAngles(), kHangSeconds);
}

void DD_CookerShelf::Reflect(eng::FieldTable<DD_CookerShelf>& t) { t.Inherit<Vessel>(); }
