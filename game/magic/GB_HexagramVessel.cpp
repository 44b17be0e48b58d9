/*
 * Runs a stand that takes one item to unlock a dimmed back room, and a rope that slides the front
 * wall between two heights. Start reads the saved tool state: if it is not WasUsed, the stand is
 * opened and the room frozen and darkened. The base's onChildAdded event leads to Placed, which
 * unlocks, restores the room and saves; onChildAddedFin leads to Settled, which sets the depth and
 * plays the burst. Rope and wall work whether or not the stand is unlocked. Freeze fills three
 * lists that Unfreeze plays back and empties, so a second Freeze must not come before an Unfreeze.
 */
#include "game/magic/GB_HexagramVessel.h"

#include "engine/anim/Armature.h"
#include "engine/core/FieldTable.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/CoroutineUtils.h"
#include "game/framework/DelayToInvoke.h"
#include "game/framework/GameObjectPool.h"
#include "game/framework/MyUtil.h"
#include "game/interaction/Goods.h"
#include "game/interaction/MyGlobal.h"
#include "game/kit/LToolStates.h"
#include "game/kit/ToyCollectInScene.h"

namespace {
constexpr float kMaskAlphaFactor = 0.5f;
constexpr float kMaskThreshold = 8;
}  // namespace

GB_HexagramVessel::GB_HexagramVessel() {
    putInEase = eng::Ease::OutQuad;
    onlyInclude = true;
    pointCount = 1;
    Mytitle = _MyTitleEnum::Hexagram;
    maxCount = 1;
}

void GB_HexagramVessel::Reflect(eng::FieldTable<GB_HexagramVessel>& t) {
    t.Inherit<Vessel>();
    t.Field("hexagramObj", &GB_HexagramVessel::hexagramObj)
        .Field("ropeBtn", &GB_HexagramVessel::ropeBtn)
        .Field("forwardTf", &GB_HexagramVessel::forwardTf)
        .Field("backTf", &GB_HexagramVessel::backTf)
        .Field("hintBubble", &GB_HexagramVessel::hintBubble);
}

void GB_HexagramVessel::Start() {
    Vessel::Start();
    onChildAdded.Add(this, [this](Goods* hexagram) { Placed(hexagram); });
    // The burst waits for the landing's own end, which also comes when the landing was cut short.
    onChildAddedFin.Add(this, [this](Goods* hexagram) { Settled(hexagram); });
    // Must be known before the lines below, which branch on it. With WasUsed saved, the hexagram
    // is shown, the stand is shut and the room is never frozen, so nothing has to be restored
    // later.
    isUnlock = LToolStates::Get(LToolsEnum::Hexagram) == LToolStatesEnum::WasUsed;
    if (ropeBtn) ropeBtn->OnPressClick.Add(this, [this] { RopeBtnClick(); });
    if (hexagramObj) hexagramObj->SetActive(isUnlock);
    if (forwardTf) forwardTf->gameObject()->SetActive(true);
    if (backTf) backTf->gameObject()->SetActive(false);
    bubble_.hintBubble = hintBubble;
    // Flat in x and y, so the bubble cannot be seen until something scales it up.
    if (hintBubble) hintBubble->set_localScale(eng::Vector3(0, 0, 1));
    SetVesselCanUse(!isUnlock);
    if (!isUnlock) SetBackObjsCanUse(false);
}

// Run on the shared host, so that leaving the place within those frames still starts the cycle.
void GB_HexagramVessel::OnEnable() {
    Vessel::OnEnable();
    eng::Ref<GB_HexagramVessel> self(this);
    CoroutineUtils::StartCoroutine_z(DelayToInvoke::DelayToInvokeFrame(
        [self] {
            // Both are tested when the frames have passed, not when the wait began: by then the
            // stand may be gone, or Start or a placed hexagram may have set isUnlock, and then no
            // hint is due.
            if (self && !self->isUnlock) self->ShowHint(0);
        },
        kEnableDelayFrames));
}

void GB_HexagramVessel::OnDisable() {
    Vessel::OnDisable();
    // Not the same as this class's own StopHint, which calls HideHint on the bubble.
    bubble_.StopHint();
}

void GB_HexagramVessel::ShowHint(float delay) { bubble_.ShowHint(delay); }

void GB_HexagramVessel::StopHint() { bubble_.HideHint(); }

void GB_HexagramVessel::RopeBtnClick() {
    if (!ropeBtn) return;
    // Stays off until the wall arrives, when SwitchWall's completion sets it again: 0.3 s of pull
    // plus 3 s of slide. A press in between would flip isMoveUp under a moving wall.
    ropeBtn->canClick = false;
    eng::Ref<GB_HexagramVessel> self(this);
    eng::Transform* rope = ropeBtn->transform();
    eng::DOMoveY(rope, kRopePulledY, kRopePullSeconds).OnComplete([self] {
        if (!self || !self->ropeBtn) return;
        self->SwitchWall();
        eng::DOMoveY(self->ropeBtn->transform(), kRopeRestY, kRopeBackSeconds).SetEase(eng::Ease::OutBack);
    });
}

void GB_HexagramVessel::SwitchWall() {
    if (!forwardTf) return;
    // isMoveUp starts false, so the first pull makes it true: the back is shown, the wall goes to
    // 5.91 and the front is hidden on arrival. The second pull shows the front, lowers the wall to
    // -0.799 and then hides the back.
    isMoveUp = !isMoveUp;
    const bool goUp = isMoveUp;
    // The side that will be seen is shown before the wall moves; the other goes when it arrives.
    eng::Transform* hideOnArrival = goUp ? forwardTf.get() : backTf.get();
    if (eng::Transform* reveal = goUp ? backTf.get() : forwardTf.get()) reveal->gameObject()->SetActive(true);
    eng::Ref<GB_HexagramVessel> self(this);
    // Held by a Ref of its own, so the hiding does not depend on the stand still being there.
    eng::Ref<eng::Transform> hidden(hideOnArrival);
    eng::DOMoveY(forwardTf.get(), goUp ? kWallUpY : kWallDownY, kWallSeconds)
        .SetEase(eng::Ease::Linear)
        .OnComplete([self, hidden] {
            if (hidden) hidden->gameObject()->SetActive(false);
            if (self && self->ropeBtn) self->ropeBtn->canClick = true;
        });
}

void GB_HexagramVessel::SetBackObjsCanUse(bool canUse) {
    if (canUse) Unfreeze();
    else Freeze();
    SetDarkWhite(!canUse);
}

// The searches pass true to take in inactive children: Start has already switched backTf off when
// it calls this. Each setting is read before it is overwritten. Run twice in a row, this would
// append the switched-off values after the real ones, and the later entries would win in Unfreeze.
void GB_HexagramVessel::Freeze() {
    if (!backTf) return;
    eng::GameObject* back = backTf->gameObject();
    for (Goods* g : back->GetComponentsInChildren<Goods>(true)) {
        frozenGoods_.emplace_back(g, g->canTouch);
        g->SetCanDrag(false);
    }
    for (Vessel* v : back->GetComponentsInChildren<Vessel>(true)) {
        const eng::Collider2D* coll = v->this_Coll();
        // A vessel without a collider is noted as not usable, so it stays off after Unfreeze too.
        frozenVessels_.emplace_back(v, coll && coll->enabled());
        v->SetVesselCanUse(false);
    }
    for (ToyCollectInScene* quest : back->GetComponentsInChildren<ToyCollectInScene>(true))
        if (eng::BoxCollider* box = quest->this_Coll()) {
            frozenQuestColls_.emplace_back(box, box->enabled());
            box->set_enabled(false);
        }
}

void GB_HexagramVessel::Unfreeze() {
    for (const auto& [goods, couldTouch] : frozenGoods_)
        if (goods) goods->SetCanDrag(couldTouch);
    for (const auto& [vessel, couldUse] : frozenVessels_)
        if (vessel) vessel->SetVesselCanUse(couldUse);
    for (const auto& [box, wasOn] : frozenQuestColls_)
        if (box) box->set_enabled(wasOn);
    // Emptied so that a further call changes nothing and a later Freeze starts from fresh entries.
    frozenGoods_.clear();
    frozenVessels_.clear();
    frozenQuestColls_.clear();
}

// Unlike the freeze, this remembers nothing: lit sprites are set to plain white, whatever tint
// they had before.
void GB_HexagramVessel::SetDarkWhite(bool isDark) {
    if (!backTf) return;
    eng::GameObject* back = backTf->gameObject();
    for (eng::SpriteRenderer* sr : back->GetComponentsInChildren<eng::SpriteRenderer>(true))
        sr->color = isDark ? kDarkColor : eng::Color::White();
    // Left empty when the room is lit, so the meshes are given none of the dark values.
    eng::MaterialPropertyBlock block;
    if (isDark) {
        block.SetFloat("_IfMask", 1);
        block.SetColor("_MaskColor", kDarkColor);
        block.SetFloat("_AlphaFactor", kMaskAlphaFactor);
        block.SetFloat("_MaskThreshold", kMaskThreshold);
    }
    for (eng::MeshRenderer* mr : back->GetComponentsInChildren<eng::MeshRenderer>(true)) mr->SetPropertyBlock(block);
    SetIdlePlaying(!isDark);
}

// Uses backTf unchecked; SetDarkWhite, its caller, has already returned if it is null. Only the
// first armature found is driven, and in the dark it is held at progress 0.
void GB_HexagramVessel::SetIdlePlaying(bool playing) {
    auto* armature = backTf->gameObject()->GetComponentInChildren<eng::Armature>(true);
    if (!armature) return;
    if (playing) armature->Play(kIdleAnimation);
    else armature->GotoAndStopByProgress(kIdleAnimation, 0);
}

// The stand and the hexagram are shut at once, so it cannot be picked up or brought again while
// it settles.
void GB_HexagramVessel::Placed(Goods* hexagram) {
    if (isUnlock) return;
    isUnlock = true;
    if (hexagram) hexagram->SetCanDrag(false);
    SetVesselCanUse(false);
    SetBackObjsCanUse(true);
    StopHint();
    // Saved at placement rather than at landing, so a landing that is never finished still leaves
    // the next Start unlocked.
    LToolStates::Set(LToolsEnum::Hexagram, LToolStatesEnum::WasUsed);
}

void GB_HexagramVessel::Settled(Goods* hexagram) {
    // The proxy is carried out of the tool bar at the camera's own depth; at rest it lies on the
    // receptor's plane, where it is drawn.
    if (hexagram) MyUtil::SetLocalZ(hexagram->transform(), 0);
    eng::GameObject* effect = MyGlobal::Instance()->StarColor_Effect();
    if (!effect || transform()->childCount() == 0) return;
    eng::Vector3 at = transform()->GetChild(0)->position();
    // Extents are half the box's size: a box 1.2 high lifts the burst by 0.6 above the first
    // child's position.
    if (const eng::BoxCollider* box = hexagram ? hexagram->this_Coll() : nullptr) at.y += box->bounds().extents().y;
    GameObjectPool::Instance()->CreateObject(effect, at);
}
