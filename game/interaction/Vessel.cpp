/*
 * Carries an item through its stay in a receptor. InVessel notes the receptor in the item's
 * wasInVessels, has PutInSth count and adopt it, places it through HowDoInVessel, and only then
 * sends off an item that was pushed out. PutInSth and GetOutVessel raise the child events that
 * Start's listeners turn into masking and unmasking. Apart from this, HitSth_Drag keeps a hover
 * timer filled, and the two drag hooks mark the start and end of that hover.
 */
#include "game/interaction/Vessel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Waits.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/MyUtil.h"
#include "game/interaction/Goods.h"
#include "game/interaction/HitSth.h"
#include "game/interaction/MyGlobal.h"
#include "game/interaction/MyGroundLine.h"

namespace {
constexpr float kHoverSeconds = 0.5f;

bool HasDirectChild(const eng::Transform* t, std::string_view name) {
    if (!t) return false;
    for (const eng::Transform* c : t->children())
        if (c->gameObject()->name() == name) return true;
    return false;
}

void SetMasked(eng::Transform* t, bool inside) {
    for (eng::SpriteRenderer* sr : t->gameObject()->GetComponents<eng::SpriteRenderer>())
        sr->maskInteraction = inside ? eng::SpriteMaskInteraction::VisibleInsideMask : eng::SpriteMaskInteraction::None;
}

void SetMaskedTree(eng::Transform* t, bool inside) {
    SetMasked(t, inside);
    for (eng::Transform* c : t->children()) SetMaskedTree(c, inside);
}

// Unmasking leaves a photo and its leaf children as they are.
void UnmaskTree(eng::Transform* t) {
    const bool photo = t->gameObject()->name() == "photo(Clone)";
    if (!photo) SetMasked(t, false);
    for (eng::Transform* c : t->children()) {
        // Only leaves directly under the photo are skipped; a child with children of its own is
        // still unmasked, together with its subtree.
        if (photo && c->childCount() == 0) continue;
        UnmaskTree(c);
    }
}
}  // namespace

void Vessel::Start() {
    onChildAdded.Add(this, [this](Goods* g) {
        if (g && UnderSpriteMask()) Check(g->transform(), true);
    });
    onChildRemoved.Add(this, [this](Goods* g) {
        if (!g) return;
        Check(g->transform(), false);
        // An item may be let go with its box collider switched off; it is switched on again here
        // so the item can be hit once it is outside.
        if (eng::BoxCollider* coll = g->this_Coll(); coll && !coll->enabled()) coll->set_enabled(true);
    });
}

// Looks for the mask among the receptor's siblings, then among the children of its
// great-grandparent. The level between them is not searched.
bool Vessel::UnderSpriteMask() const {
    const eng::Transform* parent = transform()->parent();
    if (HasDirectChild(parent, "Sprite Mask")) return true;
    const eng::Transform* grand = parent ? parent->parent() : nullptr;
    return grand && HasDirectChild(grand->parent(), "Sprite Mask");
}

void Vessel::Check(eng::Transform* target, bool active) {
    if (!target) return;
    if (active) SetMaskedTree(target, true);
    else UnmaskTree(target);
}

eng::Collider2D* Vessel::this_Coll() {
    if (!coll_) coll_.Reset(GetComponent<eng::Collider2D>());
    return coll_.get();
}

Goods* Vessel::PutInSth(Goods* inGoods) {
    ++itemCount;
    inGoods->transform()->SetParent(transform());
    inGoods->transform()->SetAsLastSibling();
    Goods* pushed = nullptr;
    // Held items are the last children, so counting itemCount back from the end finds the oldest.
    // With one decoration, maxCount 2 and a third item just added, there are 4 children and
    // itemCount is 3: index 1 is the oldest item and child 0, the decoration, stays.
    if (maxCount != -1 && itemCount > maxCount) {
        // Data may leave a decoration or nothing at that index: then nothing is pushed out.
        const int index = transform()->childCount() - itemCount;
        if (index >= 0 && index < transform()->childCount()) {
            pushed = transform()->GetChild(index)->GetComponent<Goods>();
            if (pushed) GetOutVessel(pushed);
        }
    }
    inGoods->parentVessel.Reset(this);
    inGoods->onInVessel.Invoke(this);
    onChildAdded.Invoke(inGoods);
    return pushed;
}

// onOutVessel fires while the item is still a child with parentVessel set; onChildRemoved fires
// after both links are gone and the count is lowered. Listeners can rely on that difference.
void Vessel::GetOutVessel(Goods* outGoods) {
    outGoods->onOutVessel.Invoke(this);
    outGoods->transform()->SetParent(MyGlobal::Instance()->ActiveScene_Tf());
    outGoods->set_ThisSortingOrder(0);
    outGoods->parentVessel.Reset();
    outGoods->OutVesselAnim();
    itemCount = std::max(0, itemCount - 1);
    onChildRemoved.Invoke(outGoods);
}

// maxCount -1 means no limit. With canOverride a full receptor still accepts, and PutInSth then
// makes room.
bool Vessel::CanInVessel(Goods*) { return canOverride || maxCount == -1 || itemCount < maxCount; }

void Vessel::InVessel(Goods* inGoods) { InVessel(inGoods, inGoods->transform()->position()); }

void Vessel::InVessel(Goods* inGoods, const eng::Vector3& dropPos) {
    inGoods->wasInVessels.emplace_back(this_Coll());
    Goods* pushed = PutInSth(inGoods);
    HowDoInVessel(inGoods, dropPos);
    if (pushed) OutGoodsMove(pushed);
}

// Skips HowDoInVessel, so the item keeps the position it already has instead of being moved to a
// landing point.
void Vessel::InVessel_Rebuild(Goods* inGoods) {
    inGoods->wasInVessels.emplace_back(this_Coll());
    if (Goods* pushed = PutInSth(inGoods)) OutGoodsMove(pushed);
}

void Vessel::OutGoodsMove(Goods* goods) {
    switch (howDoWenSetFull) {
        case SetFull::noMove: break;
        case SetFull::useGroundLine: MyGroundLine::Instance()->DropDown(goods); break;
        case SetFull::useEndPos: SendToEndPos(goods); break;
        case SetFull::toOtherBox: goods->HitVessel(); break;
        case SetFull::endPosOtherBox: goods->HitVessel(eng::Vector2(endPos)); break;
    }
    onVesselFull.Invoke(goods->transform());
}

// The fall time grows with the square root of the height: from y 4 to endPos.y 0 it is sqrt(4) *
// 0.5 = 1 s, and FallDown gets 0.3. An end point at the same height or above is reached by a
// straight 0.2 s move instead. The depth z is set from endPos.y in both cases.
void Vessel::SendToEndPos(Goods* goods) {
    eng::Transform* t = goods->transform();
    MyUtil::SetZ(t, endPos.y);
    const float y = t->position().y;
    if (endPos.y < y) {
        const float d = std::sqrt(y - endPos.y) * 0.5f;
        goods->moveX_Tween.Kill();
        goods->moveY_Tween.Kill();
        goods->moveX_Tween = eng::DOMoveX(t, endPos.x, 0.3f);
        goods->moveY_Tween = eng::DOMoveY(t, endPos.y, d).SetEase(eng::Ease::OutBounce);
        goods->FallDown(d * 0.3f);
    } else {
        goods->move_Tween.Kill();
        goods->move_Tween = eng::DOMove(t, {endPos.x, endPos.y, endPos.y}, 0.2f);
    }
}

void Vessel::HowDoInVessel(Goods* inGoods, const eng::Vector3& dropPos) {
    eng::Vector3 endLocalPos;
    HitSth::Instance()->_HitRock(inGoods, dropPos, this, endLocalPos);
    HitSth::SortingGoods(this, endLocalPos, inGoods);
}

// putInEase is empty only while _HitRock runs and is put back afterwards, so asking for a landing
// point does not change how later drops ease.
eng::Vector3 Vessel::GetEndPosInVessel(Goods* inGoods, const eng::Vector3& dropPos) {
    const auto ease = putInEase;
    putInEase.reset();
    eng::Vector3 endLocalPos;
    HitSth::Instance()->_HitRock(inGoods, dropPos, this, endLocalPos);
    putInEase = ease;
    return endLocalPos;
}

void Vessel::SetVesselCanUse(bool canUse) {
    if (eng::Collider2D* coll = this_Coll()) coll->set_enabled(canUse);
}

void Vessel::OnEnable() { EndHover(); }

void Vessel::OnDisable() { EndHover(); }

// leftTime is cleared even when no hover runs, but the closing hook is called only for a hover
// that was opened, which keeps the two hooks paired.
void Vessel::EndHover() {
    leftTime = 0;
    if (!counting) return;
    counting = false;
    RemoveHitSth_Drag();
}

// Meant to be called repeatedly: each call refills the time, while the opening hook and the
// coroutine start only once per hover.
void Vessel::HitSth_Drag() {
    leftTime = kHoverSeconds;
    if (counting) return;
    InHitSth_Drag();
    counting = true;
    StartCoroutine(HitCountDown());
}

eng::Routine Vessel::HitCountDown() {
    while (true) {
        leftTime -= eng::Time::deltaTime();
        co_await eng::NextFrame();
        // Tested after the wait, so a HitSth_Drag call made during that frame still keeps the
        // hover alive.
        if (leftTime <= 0) {
            RemoveHitSth_Drag();
            counting = false;
            co_return;
        }
    }
}

void Vessel::Reflect(eng::FieldTable<Vessel>& t) { t.Inherit<MyTitle>(); }
