/*
 * Hands out prefab copies tap by tap, carried by an animated spider and dropped on a timer of
 * their own. MouseClick closes the hole, shows the spider, makes the copy at the current index and
 * moves the index on. Two paths then run side by side: the clip's end calls SetCanClick, which
 * hides the spider and reopens the hole, and the delayed DropCatch lets the copy go. The index and
 * the relic flag are static, so a tap at one hole changes what the next hole gives.
 */
#include "game/magic/RM_SpiderHole.h"

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/CoroutineUtils.h"
#include "game/framework/DelayToInvoke.h"
#include "game/framework/MyUtil.h"
#include "game/interaction/MyGlobal.h"
#include "game/interaction/TouchItem.h"
#include "game/kit/LToolStates.h"
#include "game/magic/BoneFollow.h"
#include "game/magic/PooledCopy.h"

void RM_SpiderHole::Reflect(eng::FieldTable<RM_SpiderHole>& t) {
    t.Inherit<MyCollButton>();
    t.Field("spiderObj", &RM_SpiderHole::spiderObj)
        .Field("eyeObj", &RM_SpiderHole::eyeObj)
        .Field("stuffs", &RM_SpiderHole::stuffs);
}

void RM_SpiderHole::Start() {
    MyCollButton::Start();
    const LToolStatesEnum oxHor = LToolStates::Get(LToolsEnum::OxHor);
    // A relic in use or used up must not come out again, so entry 0 is skipped; an index already
    // past it is kept, as another hole may have moved it on.
    isUnlockOxHor = oxHor == LToolStatesEnum::IsUsing || oxHor == LToolStatesEnum::WasUsed;
    if (isUnlockOxHor && nowStuffIndex == 0) nowStuffIndex = 1;
    OnPressClick.Add(this, [this] { MouseClick(); });
    if (spiderObj) {
        spiderUAC_.Reset(spiderObj->GetComponentInChildren<eng::Armature>(true));
        spiderObj->SetActive(false);
    }
    // The spider's return to its hole is the end of its clip.
    if (spiderUAC_)
        spiderUAC_->AddEventListener(
            eng::AnimationEvent::kComplete,
            [this](const eng::AnimationEvent& e) {
                if (e.animationName == kRunAnimation) SetCanClick(true);
            },
            this);
    if (stuffs.size() < 2)
        eng::Debug::LogError("RM_SpiderHole " + gameObject()->name() + ": " + std::to_string(stuffs.size()) +
                             " catches; the relic and at least one ordinary catch are needed");
}

void RM_SpiderHole::MouseClick() {
    // With no catch to hand out the spider stays in, and the hole stays tappable.
    if (static_cast<size_t>(nowStuffIndex) >= stuffs.size() || !spiderObj) return;
    // Set before AdvanceIndex reads it, so that the wrap goes to 1: three entries come out as 0,
    // 1, 2, 1, 2.
    if (nowStuffIndex == 0) isUnlockOxHor = true;
    canClick = false;
    if (eyeObj) eyeObj->SetActive(false);
    spiderObj->SetActive(true);
    eng::Transform* point = spiderObj->transform()->Find("point");
    if (!point) point = spiderObj->transform();
    if (spiderUAC_) {
        spiderUAC_->Play(kRunAnimation, 1);
        // The last follow is stopped first, so that two routines do not move the same point.
        StopCoroutine(follow_);
        follow_ = StartCoroutine(FollowBone(eng::Ref<eng::Transform>(point), spiderUAC_, kGripBone));
    } else {
        // A spider without its clip would hold the hole shut for good.
        SetCanClick(true);
    }
    eng::GameObject* caught = TakeCatch(point);
    AdvanceIndex();
    if (!caught) return;
    if (auto* item = caught->GetComponent<TouchItem>()) item->SetCanDrag(false);
    eng::Ref<eng::GameObject> catchRef(caught);
    eng::Ref<eng::Transform> spider(spiderObj->transform());
    // The fall starts 1.5 to 3.5 seconds after the tap, whether or not the clip has ended. The
    // lambda holds the catch and the spider, not the hole, so the drop does not need this
    // component to live on.
    CoroutineUtils::StartCoroutine_z(
        DelayToInvoke::DelayToInvokeDo([catchRef, spider] { DropCatch(catchRef, spider); }, eng::Random::Range(1.5f, 3.5f)));
}

eng::GameObject* RM_SpiderHole::TakeCatch(eng::Transform* point) {
    return PooledCopy("RM_SpiderHole " + gameObject()->name(), stuffs[static_cast<size_t>(nowStuffIndex)],
                      point->position(), point->rotation(), point);
}

// Entry 0, the relic, is handed out once; the others follow in a cycle.
void RM_SpiderHole::AdvanceIndex() {
    ++nowStuffIndex;
    if (static_cast<size_t>(nowStuffIndex) >= stuffs.size()) nowStuffIndex = isUnlockOxHor ? 1 : 0;
}

void RM_SpiderHole::DropCatch(eng::Ref<eng::GameObject> catchObj, eng::Ref<eng::Transform> spider) {
    if (!catchObj || !spider) return;
    eng::Transform* t = catchObj->transform();
    t->SetParent(MyGlobal::Instance()->ActiveScene_Tf(), true);
    // The floor is the spider's own height, which can be read from its transform even while the
    // spider is switched off.
    const float floorY = spider->position().y;
    MyUtil::SetZ(t, floorY);
    eng::DOMoveY(t, floorY, kDropSeconds).OnComplete([catchObj] {
        if (!catchObj) return;
        if (auto* item = catchObj->GetComponent<TouchItem>()) item->SetCanDrag(true);
    });
}

void RM_SpiderHole::SetCanClick(bool can) {
    canClick = can;
    if (!can) return;
    StopCoroutine(follow_);
    if (eyeObj) eyeObj->SetActive(true);
    if (spiderObj) spiderObj->SetActive(false);
}
