/*
 * Respawns a food where it belongs and animates its growth. Start works out the growth's start
 * point once; RebuildAndInVessel resets the food, hands it to the nearest vessel above it and then
 * calls RebuildAnim. That chains grow and optional drop tweens, and the last of them makes food
 * and vessel usable again.
 */
#include "game/kit/Food_CustomGrow.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/GameObjectPool.h"
#include "game/interaction/MyGroundLine.h"
#include "game/interaction/Vessel.h"

void Food_CustomGrow::Start() {
    Food::Start();
    eng::Transform* t = transform();
    const eng::BoxCollider* box = this_Coll();
    const eng::Vector3 c = box ? box->bounds().center : t->position();
    const auto toParent = [t](const eng::Vector3& w) { return t->parent() ? t->parent()->InverseTransformPoint(w) : w; };
    switch (rebPointType) {
        // Mirrors the pivot through the collider's centre: a pivot at y 1 with the centre at y 1.5
        // gives 2 * 1.5 - 1 = 2, the top when the pivot is at the bottom. Without a collider the
        // centre is the pivot, and all three choices coincide.
        case RebuildPointType::top: rebuildAnimPosL = toParent(2.0f * c - t->position()); break;
        case RebuildPointType::center: rebuildAnimPosL = toParent(c); break;
        case RebuildPointType::down: rebuildAnimPosL = t->localPosition(); break;
    }
}

Vessel* Food_CustomGrow::NearestReceptor() const {
    // The search starts at the food's own object and climbs to the root; null means no vessel on
    // the way.
    for (eng::Transform* p = transform(); p; p = p->parent())
        if (Vessel* v = p->gameObject()->GetComponent<Vessel>()) return v;
    return nullptr;
}

void Food_CustomGrow::RebuildAndInVessel() {
    // A food that may not grow back is restored to full size and made draggable before it goes to
    // the pool.
    if (!canRebuild) {
        Goods::RebuildReset();
        transform()->set_localScale({1, 1, 1});
        SetCanDrag(true);
        GameObjectPool::Instance()->MyDestory(gameObject());
        return;
    }
    LeaveParentVessel();
    RebuildReset();
    Vessel* receptor = NearestReceptor();
    parentVessel.Reset(receptor);
    eng::Debug::Log(gameObject()->name() + " grows back in " + (receptor ? receptor->gameObject()->name() : "no receptor"));
    if (receptor) {
        // A trash vessel is told through its rebuild event and skips the CanInVessel test; any
        // other vessel either takes the food or has it dropped to the ground line.
        if (receptor->Mytitle == _MyTitleEnum::trash) {
            HitVessel();
            receptor->onGoodsRebuildInVessel.Invoke(this);
        } else if (receptor->CanInVessel(this)) {
            receptor->InVessel(this);
        } else {
            MyGroundLine::Instance()->DropDown(this);
        }
    }
    // RebuildAnim takes the current position and scale as its goals and starts its own tweens, so
    // earlier ones must not keep writing to the transform.
    KillTweens();
    RebuildAnim(this, receptor);
}

void Food_CustomGrow::SetUsable(Goods* item, Vessel* receptor, bool usable) {
    item->SetCanDrag(usable);
    // A food that grows back on its own, with no receptor, has none to switch.
    if (receptor) receptor->SetVesselCanUse(usable);
}

void Food_CustomGrow::RebuildAnim(Goods* rebGoods, Vessel* receptor) {
    eng::Transform* t = rebGoods->transform();
    SetUsable(rebGoods, receptor, false);
    // The lift comes before the place is read, so growth ends above the rest position: a food
    // resting at y 2 grows to 2.5 and the later drop of 0.5 brings it back to 2.
    if (isDropAnim) t->set_position(t->position() + eng::Vector3(0, kDropHeight, 0));
    const eng::Vector3 scale = t->localScale();
    const eng::Vector3 place = t->localPosition();
    t->set_localScale({0, 0, 0});
    t->set_localPosition(rebuildAnimPosL);
    eng::Ref<Goods> item(rebGoods);
    eng::Ref<Vessel> holder(receptor);
    // Copied so that the ending matches the lift already made, even if the field changes during
    // the growth.
    const bool drop = isDropAnim;
    rebGoods->move_Tween = eng::DOLocalMove(t, place, kGrowSeconds).SetDelay(kGrowDelay);
    // Move and scale share delay and duration, so this completion marks the end of both. With the
    // drop, the food is usable after 1 + 0.5 + 0.3 = 1.8 s.
    rebGoods->scaleTween = eng::DOScale(t, scale, kGrowSeconds).SetDelay(kGrowDelay).OnComplete([item, holder, drop] {
        if (!item) return;
        if (!drop) {
            SetUsable(item.get(), holder.get(), true);
            return;
        }
        eng::Transform* grown = item->transform();
        item->moveY_Tween = eng::DOMoveY(grown, grown->position().y - kDropHeight, kDropSeconds)
                                .SetEase(eng::Ease::OutBounce)
                                .OnComplete([item, holder] {
                                    if (item) SetUsable(item.get(), holder.get(), true);
                                });
    });
}

void Food_CustomGrow::Reflect(eng::FieldTable<Food_CustomGrow>& t) {
    t.Inherit<Food>();
    t.Field("rebPointType", &Food_CustomGrow::rebPointType).Field("isDropAnim", &Food_CustomGrow::isDropAnim);
}
