/*
 * Lets a doll's or figure's hand take, hold and give up items. An item enters through PutInVessel,
 * which picks the nearer arm, raises it and calls InVessel; that parents the item under a pose
 * object, pushes out an older one when the hand is over its limit, and sets the grip. The pose
 * object, itemCount and isHold are shared by these steps, and the child-added and child-removed
 * events keep isHold current. HoverToHold separately raises and lowers the arm while an item is
 * dragged over it.
 */
#include "game/dolls/CharaHandVessel.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/TransformTweens.h"
#include "game/dolls/Character.h"
#include "game/dolls/DollPart.h"
#include "game/interaction/ICharaVesselPar.h"
#include "game/framework/FindHelper.h"
#include "game/framework/MyConst.h"
#include "game/interaction/Goods.h"
#include "game/interaction/HitSth.h"
#include "game/interaction/MyGlobal.h"
#include "game/interaction/MyGroundLine.h"

namespace {
constexpr float kRaisedAngle = 15;
constexpr float kPoseTime = 0.2f;
constexpr float kPushedScaleTime = 0.3f;
constexpr int kHeldSorting = 50;
const eng::Vector3 kDefaultHold{0, -0.34f, -0.01f};
}  // namespace

CharaHandVessel::CharaHandVessel() {
    Mytitle = _MyTitleEnum::characters_hand;
    maxCount = 1;
    onlyInclude = true;
}

eng::Transform* CharaHandVessel::HitPointTf() {
    if (!hitArmPoint_) hitArmPoint_.Reset(FindHelper::FindChild(transform(), "HitArmPoint"));
    return hitArmPoint_ ? hitArmPoint_.get() : transform();
}

const std::string& CharaHandVessel::HandName() const { return gameObject()->name(); }

eng::Transform* CharaHandVessel::HandStuffParent() {
    // The pose object is looked up once, or created when the hand has none, but its parent and
    // position are set again on each call, so it follows a moved hit point.
    if (!handStuffParent_) {
        eng::Transform* found = FindHelper::FindChild(transform(), "HandStuffParent");
        handStuffParent_.Reset(found ? found : eng::GameObject::Create("HandStuffParent", transform())->transform());
    }
    eng::Transform* pose = handStuffParent_.get();
    // The search may find it deeper down; as a direct child, its local position is in the hand's
    // own frame.
    if (pose->parent() != transform()) pose->SetParent(transform(), false);
    // When the hit point is the hand itself, its localPosition would be in the parent's frame, so
    // zero stands for the hand's origin.
    const eng::Vector3 at = HitPointTf() == transform() ? eng::Vector3{0, 0, 0} : HitPointTf()->localPosition();
    pose->set_localPosition(at - eng::Vector3(0, 0, 0.01f));
    return pose;
}

void CharaHandVessel::Start() {
    Vessel::Start();
    onChildAdded.Add(this, [this](Goods*) { isHold = true; });
    onChildRemoved.Add(this, [this](Goods* g) {
        // A grip tween still running would go on changing the scale after this reset and distort
        // the next item.
        handStuffParent_ScaleTween.Kill();
        HandStuffParent()->set_localScale({1, 1, 1});
        // The hand's colliders are noted on the item only if the count is still at the limit.
        // SetEmpty lowers the count before its event, so with a limit of 1 and one item held this
        // is skipped.
        if (g && maxCount > 0 && itemCount >= maxCount)
            for (eng::Collider2D* c : gameObject()->GetComponents<eng::Collider2D>()) g->wasInVessels.emplace_back(c);
        isHold = false;
    });
    // An item already placed under the hand is taken at startup: the arm is set raised without a
    // tween, and isInit leaves out the smile.
    if (Goods* authored = gameObject()->GetComponentInChildren<Goods>()) {
        transform()->set_localEulerAngles({0, 0, SideSign() * kRaisedAngle});
        InVessel(authored, 0.8f, true);
    }
}

bool CharaHandVessel::CanInVessel(Goods* item) {
    return gameObject()->activeInHierarchy() && canHitVessel && DollPart::PointInItem(item, HitPointTf()->position());
}

CharaHandVessel* CharaHandVessel::NearerArm(const eng::Vector3& p) {
    const eng::Transform* parent = transform()->parent();
    const eng::Transform* other = parent ? parent->Find(HandName() == "LArm" ? "RArm" : "LArm") : nullptr;
    CharaHandVessel* sibling = other ? other->gameObject()->GetComponent<CharaHandVessel>() : nullptr;
    // A hand with no sibling arm has no choice to make and takes the item itself.
    if (!sibling) return this;
    const auto dist = [&p](const eng::Transform* t) {
        return glm::length(eng::Vector2(p.x - t->position().x, p.y - t->position().y));
    };
    // Depth is ignored, and at equal distances the sibling wins.
    return dist(transform()) < dist(sibling->transform()) ? this : sibling;
}

void CharaHandVessel::PutInVessel(Goods* item) {
    // The arm is chosen before the item moves, and it may be the other one, so the next steps go
    // through taker.
    CharaHandVessel* taker = NearerArm(item->transform()->position());
    taker->RaiseArm();
    taker->InVessel(item, 0.7f, false);
}

bool CharaHandVessel::IsArm() const { return HandName() == "LArm" || HandName() == "RArm"; }

// The local z angle read in [0, 360).
float CharaHandVessel::ArmAngle() const {
    // The first fmod keeps the sign, so 360 is added and the remainder taken again: -15 becomes
    // 345, and 375 becomes 15.
    return std::fmod(std::fmod(transform()->localEulerAngles().z, 360.0f) + 360.0f, 360.0f);
}

void CharaHandVessel::RaiseArm() {
    // Raising starts only from rest. At any larger angle the arm is already up or on its way, and
    // repeated hover calls must not restart the tween.
    if (!IsArm() || !canHold || ArmAngle() > 0.01f) return;
    armTween_.Kill();
    armTween_ = eng::DOLocalRotate(transform(), {0, 0, SideSign() * kRaisedAngle}, kPoseTime);
    sinking_ = false;
}

void CharaHandVessel::SinkArm() {
    if (!IsArm() || !canHold || isHold) return;
    // Lifted reads 345 on the left arm and 15 on the right.
    const float lifted = HandName() == "LArm" ? 344.99f : 14.99f;
    // The right arm must have reached 15 before it sinks. On the left, part-way angles such as 350
    // pass as well, so sinking_ keeps each hover call from restarting a sink in progress.
    if (ArmAngle() < lifted || (sinking_ && armTween_.IsActive())) return;
    armTween_.Kill();
    armTween_ = eng::DOLocalRotate(transform(), {0, 0, 0}, kPoseTime);
    sinking_ = true;
}

void CharaHandVessel::InVessel(Goods* item, float inHandScale, bool isInit) {
    if (!isInit) DollPart::SmileBriefly(DollPart::DollOf(this));
    // The older item leaves before the new one is posed, so the grip's scale changes don't touch
    // it.
    if (Goods* pushed = PutInSth(item)) PushAside(pushed);
    TakePose(item, inHandScale);
    item->set_ThisSortingOrder(kHeldSorting);
}

// Moves the pushed item one unit to the hand's side, from x 3 to 2 or 4, at the height of the
// owner, or of the hand if there is no owner. Its scale is restored because TakePose may have
// shrunk it. What follows depends on howDoWenSetFull; a value other than these two leaves it where
// it is.
void CharaHandVessel::PushAside(Goods* pushed) {
    ICharaVesselPar* owner = gameObject()->GetComponentInParent<ICharaVesselPar>(true);
    const eng::Vector3 base = owner ? owner->This_Tran()->position() : transform()->position();
    const float x = pushed->transform()->position().x + SideSign();
    pushed->scaleTween.Kill();
    pushed->scaleTween = eng::DOScale(pushed->transform(), pushed->startScale, kPushedScaleTime);
    if (howDoWenSetFull == SetFull::useGroundLine)
        MyGroundLine::Instance()->DropDown(pushed, {x, base.y, base.z});
    else if (howDoWenSetFull == SetFull::toOtherBox)
        pushed->hitSth()->LastTfReInVessel(pushed, {x, base.y});
}

void CharaHandVessel::TakePose(Goods* item, float inHandScale) {
    eng::Transform* t = item->transform();
    eng::Transform* pose = HandStuffParent();
    item->rotateTween.Kill();
    item->move_Tween.Kill();
    if (eng::Transform* p = t->Find("HandPoint")) {
        // The rotation is set at once, since the HandPoint position read next depends on it.
        t->set_localEulerAngles(p->localEulerAngles());
        // Moves the item back by its HandPoint offset, so the grip point comes to the pose's
        // origin. If the offset were 0.6 and dragScale 1.2, the target would be -0.5.
        item->move_Tween = eng::DOLocalMove(t, -(p->position() - t->position()) / MyConst::dragScale, kPoseTime);
        const float mirror = SideSign() < 0 ? 1.0f : -1.0f;  // the right hand holds the pose mirrored
        const eng::Vector3 ps = p->localScale();
        // The sign is set at once so the tween never passes through zero width. On the right hand
        // a HandPoint x scale of 0.8 starts at -1 and ends at -0.8.
        pose->set_localScale({(ps.x < 0 ? -1.0f : 1.0f) * mirror, 1, 1});
        handStuffParent_ScaleTween = eng::DOScale(pose, {ps.x * mirror, ps.y, 1}, kPoseTime);
        return;
    }
    item->move_Tween = eng::DOLocalMove(t, kDefaultHold, kPoseTime);
    if (const eng::BoxCollider* box = item->this_Coll()) {
        const eng::Vector3 size = box->bounds().size;
        // Only an item larger than 1 both ways is shrunk to inHandScale; one of 2 by 0.5 keeps its
        // size.
        if (size.x > 1 && size.y > 1) {
            item->scaleTween.Kill();
            item->scaleTween = eng::DOScale(t, {inHandScale, inHandScale, 1}, kPoseTime);
        }
    }
    item->rotateTween = eng::DORotate(t, {0, 0, 0}, kPoseTime);
}

// PutInSth appends each new item as the last child, so the first match has been held longest. The
// pose object must already exist, which PutInSth ensures by calling HandStuffParent.
Goods* CharaHandVessel::OldestHeld(const Goods* except) const {
    for (eng::Transform* c : handStuffParent_->children())
        if (Goods* g = c->gameObject()->GetComponent<Goods>(); g && g != except) return g;
    return nullptr;
}

Goods* CharaHandVessel::PutInSth(Goods* item) {
    ++itemCount;
    eng::Transform* pose = HandStuffParent();
    // The scale is reset before parenting, because the item keeps its world placement and its
    // local values are worked out against this scale.
    pose->set_localScale({1, 1, 1});
    item->transform()->SetParent(pose, true);
    item->transform()->SetAsLastSibling();
    Goods* pushed = nullptr;
    // A maxCount of -1 means no limit. The count already includes the new item: with 2 children
    // and a count of 2 the index is 0, the older one. With 1 child it is -1, and OldestHeld
    // searches instead.
    if (maxCount != -1 && itemCount > maxCount) {
        // Counts and children can drift apart: take the indexed child only when it is a held item.
        const int index = pose->childCount() - itemCount;
        if (index >= 0 && index < pose->childCount()) pushed = pose->GetChild(index)->gameObject()->GetComponent<Goods>();
        if (!pushed || pushed == item) pushed = OldestHeld(item);
        if (pushed) GetOutVessel(pushed);
    }
    item->onInVessel.Invoke(this);
    item->parentVessel.Reset(this);
    // Announced after the older item is out, so isHold ends true even if that removal cleared it.
    onChildAdded.Invoke(item);
    return pushed;
}

// Held items are locked or freed together with the hand, so a disabled hand doesn't let its item
// be dragged off.
void CharaHandVessel::SetVesselCanUse(bool canUse) {
    canHitVessel = canUse;
    if (itemCount <= 0) return;
    for (eng::Transform* c : HandStuffParent()->children())
        if (Goods* g = c->gameObject()->GetComponent<Goods>()) g->SetCanDrag(canUse);
}

void CharaHandVessel::SetEmpty() {
    eng::Transform* pose = HandStuffParent();
    pose->set_localScale({1, 1, 1});
    Goods* held = pose->gameObject()->GetComponentInChildren<Goods>();
    if (!held) return;
    // Leaving the pose first means its later scale changes no longer reach the item.
    held->transform()->SetParent(MyGlobal::Instance()->ActiveScene_Tf(), true);
    itemCount = std::max(0, itemCount - 1);
    held->set_ThisSortingOrder(0);
    // Listeners see the lowered count while the item's parentVessel is still set; it is cleared
    // just after.
    onChildRemoved.Invoke(held);
    held->parentVessel.Reset();
    held->scaleTween.Kill();
    held->scaleTween = eng::DOScale(held->transform(), held->startScale, kPushedScaleTime);
    const eng::Transform* doll = transform()->parent();
    // The item is sent on from one unit to the hand's side, at the height of the hand's parent if
    // it has one.
    held->hitSth()->LastTfReInVessel(
        held, {held->transform()->position().x + SideSign(), doll ? doll->position().y : transform()->position().y});
}

// The doll's own hand of that side decides; a hand on no doll (a figure) is never passed over.
bool CharaHandVessel::DollArmMayHold() const {
    if (!IsArm()) return true;
    const Character* doll = DollPart::DollOf(this);
    if (!doll) return true;
    const CharaHandVessel* side = (HandName() == "LArm" ? doll->lArm_Hand : doll->rArm_Hand).get();
    // A doll with no hand recorded on that side doesn't block the arm.
    return !side || side->canHold;
}

// The result tells the caller whether this arm claims the item. An uncovered arm sinks, unless it
// is holding something, and claims nothing.
bool CharaHandVessel::HoverToHold(bool covered) {
    if (!covered) {
        SinkArm();
        return false;
    }
    // A doll's arm that may not hold is passed over, so a doll behind may still reach.
    if (!DollArmMayHold()) return false;
    RaiseArm();
    return true;
}

void CharaHandVessel::TakeOnArm(Goods* item, const eng::Vector3& from) { NearerArm(from)->PutInVessel(item); }

void CharaHandVessel::Reflect(eng::FieldTable<CharaHandVessel>& t) {
    t.Inherit<CharaVessel>();
    t.Field("canHold", &CharaHandVessel::canHold);
}
